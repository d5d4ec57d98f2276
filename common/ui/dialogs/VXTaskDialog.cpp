/*
 * Turns a TTaskDialogContent into a finished dialog. The constructor makes the buttons first, then
 * the body, then the strips, since the body may hold the buttons as links and the details toggle
 * needs the FDetails that MakeBody sets. Each button from MakeButtons ends the dialog with its
 * number. FitToContent sets the size, both before a showing and when the details are folded or
 * unfolded. FInput, FVerify and FDetails stay null when the content does not ask for them.
 */
#include "common/ui/dialogs/VXTaskDialog.h"

#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/dialogs/VXPaper.h"
#include "common/ui/forms/VXFormSize.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>

namespace harbane {

namespace {

constexpr int NarrowWidth = 460;
constexpr int WideWidth = 620;
/// A dialog that would be taller than this when narrow is made wide.
constexpr int TallHeight = 380;

QWidget* MakeFooter(const TTaskDialogContent& content)
{
    auto* row = new QHBoxLayout;
    if (content.FooterIcon != TTaskDialogFooterIcon::tfiBlank) {
        const bool shield = content.FooterIcon == TTaskDialogFooterIcon::tfiShield;
        // The two enums agree in value only from 0 (blank) to 4 (information). tfiShield is 5,
        // which as a TTaskDialogIcon would be tiNotUsed and draw nothing, so the shield is mapped
        // by name.
        row->addWidget(new TMessageIcon(shield ? TTaskDialogIcon::tiShield : TTaskDialogIcon(content.FooterIcon), 18),
                       0, Qt::AlignTop);
    }
    row->addWidget(paper::Text("lbFooter", content.Footer), 1);
    return paper::Strip(row);
}

} // namespace

TTaskDialog::TTaskDialog(const TTaskDialogContent& content, QWidget* owner)
    : TVXForm(OwnerOrActiveWindow(owner)), FBody(new QScrollArea)
{
    setObjectName("TaskDialog");
    setWindowTitle(content.Title);
    setAccessibleDescription(content.Instruction + '\n' + content.Content);
    SetCloseOnEscape(content.CommonButtons);
    // Has to precede the making of the links and the toggle, whose icons take their colour from
    // palette().
    paper::Apply(*this);

    const QList<QPushButton*> buttons = MakeButtons(content);
    const QList<QPushButton*> none;
    FBody->setFrameShape(QFrame::NoFrame);
    FBody->setFocusPolicy(Qt::NoFocus);
    FBody->setWidgetResizable(true);
    FBody->setWidget(MakeBody(content, content.CommandLinks ? buttons : none));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(FBody, 1);
    // Command links already stand in the body, so a strip is then needed only for the details
    // toggle.
    if (!content.CommandLinks || FDetails)
        column->addWidget(paper::ButtonStrip(content.CommandLinks ? none : buttons, MakeDetailsToggle()));
    if (!content.Footer.isEmpty())
        column->addWidget(MakeFooter(content));

    // Not before the buttons are in the layout, as setDefault registers the button with the dialog
    // it lies in.
    FDefaultButton->setDefault(true);
    if (FInput) {
        FInput->selectAll();
        FInput->setFocus();
    } else {
        FDefaultButton->setFocus();
    }
}

QString TTaskDialog::InputText() const
{
    return FInput ? FInput->text() : QString();
}

bool TTaskDialog::VerifyChecked() const
{
    return FVerify && FVerify->isChecked();
}

void TTaskDialog::setVisible(bool visible)
{
    // Measured before the window appears, so that it opens at its final size.
    if (visible)
        FitToContent();
    TVXForm::setVisible(visible);
}

QList<QPushButton*> TTaskDialog::MakeButtons(const TTaskDialogContent& content)
{
    QList<QPushButton*> buttons;
    const auto add = [&](const QString& caption, int number) {
        QPushButton* button = paper::Button(*this, QString("btn%1").arg(number), caption);
        OnClick(button, [this, number] { done(number); });
        // The first button is the default until one with the wanted number comes, so
        // FDefaultButton is set even when DefaultButton names none.
        if (buttons.isEmpty() || number == content.DefaultButton)
            FDefaultButton = button;
        buttons.append(button);
    };

    if (content.CommonButtons) {
        add(tr("OK"), mrOk);
        add(tr("Cancel"), mrCancel);
        return buttons;
    }
    for (const QString& caption : content.Buttons) {
        // Counts only the buttons made so far: the captions "A", "" and "C" give A 100 and C 101.
        if (!caption.isEmpty())
            add(caption, FirstButton + int(buttons.size()));
    }
    // The list is never returned empty, and the constructor relies on that when it uses
    // FDefaultButton without a test.
    if (buttons.isEmpty())
        add(tr("OK"), FirstButton);
    return buttons;
}

QWidget* TTaskDialog::MakeBody(const TTaskDialogContent& content, const QList<QPushButton*>& links)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    column->addStretch();
    if (!content.Instruction.isEmpty())
        column->addWidget(paper::Heading("lbInstruction", content.Instruction));
    if (!content.Content.isEmpty())
        column->addWidget(paper::Text("lbContent", content.Content));
    if (content.InputText) {
        FInput = Named<QLineEdit>("edInput", *content.InputText);
        // The field has no label of its own, so the instruction names it to a screen reader.
        FInput->setAccessibleName(content.Instruction);
        column->addWidget(FInput);
    }
    if (!content.DetailsText.isEmpty()) {
        auto* details = Named<QPlainTextEdit>("edDetails", content.DetailsText);
        details->setReadOnly(true);
        details->setTabChangesFocus(true);
        // A fixed height keeps long details scrolling in their own box instead of stretching the
        // dialog.
        details->setFixedHeight(140);
        details->hide();
        column->addWidget(FDetails = details);
    }
    if (!links.isEmpty())
        column->addSpacing(6);
    for (QPushButton* link : links) {
        link->setMinimumHeight(48);
        link->setIcon(Icon("arrow-right", palette().color(QPalette::ButtonText)));
        column->addWidget(link);
    }
    if (!content.VerifyText.isEmpty()) {
        FVerify = Named<QCheckBox>("cbxVerify", content.VerifyText);
        column->addSpacing(4);
        column->addWidget(FVerify);
    }
    column->addStretch();

    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(paper::Margin, paper::Margin, paper::Margin, paper::Margin);
    row->setSpacing(18);
    if (content.Icon != TTaskDialogIcon::tiBlank && content.Icon != TTaskDialogIcon::tiNotUsed)
        row->addWidget(new TMessageIcon(content.Icon, 40), 0, Qt::AlignTop);
    row->addLayout(column, 1);
    return body;
}

QWidget* TTaskDialog::MakeDetailsToggle()
{
    if (!FDetails)
        return nullptr;

    auto* toggle = Named<QToolButton>("btnDetails");
    toggle->setAutoRaise(true);
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const auto describe = [this, toggle] {
        // isHidden, not isVisible: the first call comes while the dialog is still being built,
        // when nothing in it is visible yet.
        const bool folded = FDetails->isHidden();
        toggle->setText(folded ? tr("Show details") : tr("Hide details"));
        toggle->setIcon(Icon(folded ? "chevron-down" : "chevron-up", palette().color(QPalette::ButtonText)));
    };
    describe();
    OnClick(toggle, [this, describe] {
        FDetails->setVisible(FDetails->isHidden());
        describe();
        FitToContent();
        setGeometry(FitOnScreen(geometry(), FrameMargins(*this)));
    });
    return toggle;
}

/// The text scrolls only when the screen is too small for it; the buttons never do.
void TTaskDialog::FitToContent()
{
    ensurePolished();
    QLayout* body = FBody->widget()->layout();
    body->activate();
    const auto heightAt = [&](int width) {
        const auto of = [width](const QLayoutItem* item) {
            return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
        };
        int height = of(body);
        // Item 0 is the scroll area, whose own size hint is no measure of the full text; the
        // layout inside it was measured instead.
        for (int strip = 1; strip < layout()->count(); ++strip)
            height += of(layout()->itemAt(strip));
        return height;
    };

    int width = std::max({NarrowWidth, body->minimumSize().width(), layout()->minimumSize().width()});
    // A dialog 400 high at width 460 passes TallHeight, so it becomes 620 wide and its height is
    // measured again.
    if (heightAt(width) > TallHeight)
        width = std::max(width, WideWidth);
    const QSize room = screen()->availableGeometry().marginsRemoved(FrameMargins(*this)).size();
    setFixedSize(QSize(width, heightAt(width)).boundedTo(room));
}

} // namespace harbane
