#include "tools/freshen/ui/frmFreshenMain.h"

#include "common/ui/VXActions.h"
#include "common/ui/controls/VXMetroButton.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QPainter>
#include <QProgressBar>

namespace harbane::freshen {
namespace {

/// The heading, with a silver shadow two pixels down and to the right.
class TShadowTitle : public QWidget
{
public:
    explicit TShadowTitle(const QString& text) : FText(text)
    {
        QFont heading = font();
        heading.setPixelSize(30);
        heading.setBold(true);
        setFont(heading);
        setAccessibleName(text);
    }

    QSize sizeHint() const override
    {
        const QSize text = fontMetrics().size(0, FText);
        return {text.width() + 2, text.height() + 2};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect area = rect().adjusted(0, 0, -2, -2);
        painter.setPen(QColor(192, 192, 192));
        painter.drawText(area.translated(2, 2), Qt::AlignCenter, FText);
        painter.setPen(Qt::black);
        painter.drawText(area, Qt::AlignCenter, FText);
    }

private:
    QString FText;
};

QLabel* CentredLabel(const QString& objectName, const QString& text = {})
{
    QLabel* label = PlainLabel(text);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

/// The colours of the update button, given as the old form stored them: blue, green, red from the high byte down.
QColor FromBgr(unsigned value)
{
    return {int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)};
}

TVXMetroButton* ActionButton()
{
    auto* button = Named<TVXMetroButton>("btnDoCheck", TFreshenMainForm::tr("Download Now"));
    button->SetColors({
        {TColorRole::Face, FromBgr(0xEC7527)},
        {TColorRole::Over, FromBgr(0x824F28)},
        {TColorRole::Down, FromBgr(0x9B5F31)},
        {TColorRole::Border, FromBgr(0x9B5F31)},
        {TColorRole::Text, Qt::white},
        {TColorRole::Disabled, FromBgr(0x6E6E6E)},
        {TColorRole::DisabledText, FromBgr(0x9F9F9F)},
        {TColorRole::DisabledBorder, FromBgr(0x6E6E6E)},
        {TColorRole::FocusBorder, FromBgr(0x0080FF)},
    });
    QFont caption = button->font();
    caption.setFamilies({"Segoe UI", "Open Sans"});
    caption.setPixelSize(17);
    caption.setBold(true);
    button->setFont(caption);
    button->SetSpacing(6);
    button->SetPreferredSize({260, 56});
    return button;
}

} // namespace

TFreshenMainForm::TFreshenMainForm(QWidget* owner)
    : TVXForm(owner),
      FMessage(CentredLabel("lbmsg", tr("Click \"Check for Update\" to start."))),
      FInstalledVersion(CentredLabel("lblver")),
      FAvailableVersion(CentredLabel("lbuver")),
      FProgress(Named<QProgressBar>("ProgressBar")),
      FAction(ActionButton())
{
    setWindowTitle(tr("Web Update Utility"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    SetCenterForm(true);

    FProgress->setRange(0, 100);
    FProgress->setVisible(false);
    FMessage->setMinimumHeight(FMessage->fontMetrics().lineSpacing() * 4);

    SetContent(Column{
        new TShadowTitle(tr("Check-In Update")),
        Grow(FMessage),
        FInstalledVersion,
        FAvailableVersion,
        FProgress,
        Align(FAction, Qt::AlignHCenter),
    }
                   .Spacing(10)
                   .Margins({24, 8, 24, 20}));
    setFixedSize(QLayout::closestAcceptableSize(this, {552, 326}));
    OnClick(FAction, [this] {
        if (FActionHandler)
            FActionHandler();
    });
}

void TFreshenMainForm::OnAction(std::function<void()> action)
{
    FActionHandler = std::move(action);
}

void TFreshenMainForm::SetMessage(const QString& text)
{
    FMessage->setText(text);
}

void TFreshenMainForm::SetInstalledVersion(const QString& text)
{
    FInstalledVersion->setText(text);
}

void TFreshenMainForm::SetAvailableVersion(const QString& text, bool standsOut)
{
    FAvailableVersion->setText(text);
    QPalette colours = FAvailableVersion->palette();
    colours.setColor(QPalette::WindowText, standsOut ? QColor(0, 128, 0) : QColor(Qt::black));
    FAvailableVersion->setPalette(colours);
}

void TFreshenMainForm::SetAction(const QString& caption, bool enabled)
{
    FAction->SetCaption(caption);
    FAction->setEnabled(enabled);
}

void TFreshenMainForm::SetActionEnabled(bool enabled)
{
    FAction->setEnabled(enabled);
}

void TFreshenMainForm::ShowProgress(std::optional<int> percent)
{
    FProgress->setVisible(true);
    if (percent)
        FProgress->setValue(*percent);
}

void TFreshenMainForm::HideProgress()
{
    FProgress->setVisible(false);
}

void TFreshenMainForm::ShowModal()
{
    if (!isVisible())
        TVXForm::ShowModal();
}

void TFreshenMainForm::Close()
{
    if (isVisible())
        done(mrOk);
}

void TFreshenMainForm::Message(const QString& title, const QString& instruction, const QString& content,
                               TMessageKind kind)
{
    const TTaskDialogIcon icon = kind == TMessageKind::Error ? TTaskDialogIcon::tiError : TTaskDialogIcon::tiWarning;
    TaskMessage(title, instruction, content, {}, icon, isVisible() ? this : nullptr);
}

} // namespace harbane::freshen
