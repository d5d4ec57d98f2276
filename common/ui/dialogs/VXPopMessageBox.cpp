/*
 * Shows a help panel as a Qt popup, which closes by itself on a click outside. Each
 * TVXPopMessageBox is listed in Boxes while it lives, and ShowPopMessage hands its call to the
 * last of them. The panel deletes itself once closed, so the box follows it with a QPointer that
 * then turns null.
 */
#include "common/ui/dialogs/VXPopMessageBox.h"

#include "common/ui/dialogs/VXMessageIcon.h"
#include "common/ui/dialogs/VXPaper.h"
#include "common/ui/forms/VXFormSize.h"
#include "common/ui/forms/VXPanel.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace harbane {

namespace {

constexpr int PanelWidth = 380;

// Oldest first, and not owned; when the newest goes, the one before it takes over.
QList<TVXPopMessageBox*> Boxes;

class TFormPopMessageBoxBase : public TVXPanel
{
public:
    TFormPopMessageBoxBase(QWidget* owner, const QString& caption, const QString& text, TIconImageType iconType)
        : TVXPanel(owner)
    {
        setObjectName("FormPopMessageBox");
        setWindowFlags(Qt::Popup);
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_NoMouseReplay); // or a click on the help picture would close and reopen it
        paper::Apply(*this);
        SetShowBorder(true);

        auto* head = new QHBoxLayout;
        head->addWidget(paper::Heading("lbTitle", caption), 1);
        if (iconType != TIconImageType::iconBlank) {
            const bool help = iconType == TIconImageType::iconHelp;
            head->addWidget(new TMessageIcon(help ? TTaskDialogIcon::tiQuestion : TTaskDialogIcon::tiInformation, 18));
        }
        auto* line = new TVXPanel;
        line->SetColor(QColor(223, 223, 223));
        line->setFixedHeight(1);

        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(16, 12, 16, 16);
        column->setSpacing(10);
        column->addLayout(head);
        column->addWidget(line);
        column->addWidget(paper::Text("lbMessage", text));

        ensurePolished();
        const int width = std::max(PanelWidth, column->minimumSize().width());
        resize(width, heightForWidth(width));
    }

protected:
    // The key is used up here: it closes the panel and does not reach the control below.
    void keyPressEvent(QKeyEvent*) override { close(); }
};

} // namespace

TVXPopMessageBox::TVXPopMessageBox()
{
    Boxes.append(this);
}

TVXPopMessageBox::~TVXPopMessageBox()
{
    Boxes.removeOne(this);
    // Null if the panel is already gone, through closing or with its owner window, and then delete
    // does nothing.
    delete FPopMessageForm;
}

void TVXPopMessageBox::ShowPopMessageBox(QWidget* sender, const QString& caption, const QString& text,
                                         TIconImageType iconType)
{
    // close() only schedules the deletion, so the pointer can take the new panel at once.
    if (FPopMessageForm)
        FPopMessageForm->close();
    FPopMessageForm = new TFormPopMessageBoxBase(sender->window(), caption, text, iconType);

    QRect bounds(sender->mapToGlobal(QPoint()), FPopMessageForm->size());
    // Keeps the sender's height free at the bottom. With the last usable row at 1079 and a sender
    // 30 high, lowest is 1049; a panel 200 high at 1000 would end at 1199, so it moves up to start
    // at 850.
    const int lowest = sender->screen()->availableGeometry().bottom() - sender->height();
    bounds.moveBottom(std::min(bounds.bottom(), lowest));
    FPopMessageForm->setGeometry(FitOnScreen(bounds));
    FPopMessageForm->show();
}

void ShowPopMessage(QWidget* sender, TIconImageType iconType, const QString& caption, const QString& text)
{
    if (!Boxes.isEmpty())
        Boxes.last()->ShowPopMessageBox(sender, caption, text, iconType);
}

} // namespace harbane
