/*
 * Shows a borderless tooltip window with a title and a text, and holds the one instance that
 * others share. The owner creates it up front and keeps it in a guarded pointer, which turns null
 * when the balloon is deleted, by whichever side.
 */
#include "common/ui/controls/VXPopHint.h"

#include "common/ui/VXLayout.h"

#include <QCursor>
#include <QLabel>

namespace harbane {

TBalloonHint::TBalloonHint()
    : QFrame(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), FTitle(new QLabel), FText(new QLabel)
{
    setObjectName("PopHint");
    setFrameShape(QFrame::Box);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    for (QLabel* label : {FTitle, FText}) {
        label->setTextFormat(Qt::PlainText);
        label->setForegroundRole(QPalette::ToolTipText);
    }
    QFont bold = FTitle->font();
    bold.setBold(true);
    FTitle->setFont(bold);
    FText->setWordWrap(true);
    FText->setMaximumWidth(360);
    SetContent(this, Column{FTitle, FText}.Spacing(4));
}

void TBalloonHint::ShowHint(const QString& title, const QString& text, const QWidget* control)
{
    FTitle->setText(title);
    FTitle->setVisible(!title.isEmpty());
    FText->setText(text);
    // Resized after the texts are set and before showing, so that the balloon fits its new content
    // from the start.
    adjustSize();
    // The balloon's top left corner goes to the middle of the control's lower edge: for one of 100
    // × 24, the point (50, 24).
    move(control ? control->mapToGlobal(QPoint(control->width() / 2, control->height())) : QCursor::pos());
    show();
    raise();
}

TVXPopHintSystem::TVXPopHintSystem() : FPopHint(new TBalloonHint) {}

TVXPopHintSystem::~TVXPopHintSystem()
{
    HideHint();
    delete FPopHint;
}

bool TVXPopHintSystem::HintShowing() const
{
    return FPopHint && FPopHint->isVisible();
}

void TVXPopHintSystem::HideHint()
{
    if (FPopHint)
        FPopHint->hide();
}

void TVXPopHintSystem::HintClose()
{
    HideHint();
    // The guarded pointer is now null, so later calls of HideHint, HintShowing or the destructor
    // find nothing to do.
    delete FPopHint;
}

} // namespace harbane
