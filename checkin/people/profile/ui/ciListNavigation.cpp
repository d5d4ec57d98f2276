/*
 * Turns a click or a Ctrl+arrow key into the index to move to and emits it as MoveRequested.
 * FIndex and FLength change only in SetPosition, so the owner has to call it after each move, or
 * the next step starts from the old place.
 */
#include "checkin/people/profile/ui/ciListNavigation.h"

#include "common/ui/VXIcons.h"
#include "common/ui/VXLayout.h"

#include <QKeyEvent>
#include <QToolButton>

namespace harbane::checkin {

TListNavigation::TListNavigation(QWidget* parent)
    : QGroupBox(tr("List Navigation"), parent), FCount(Named<QLabel>("lblCount"))
{
    const auto button = [this](TStep step, const QString& name, const QString& caption, const QString& icon) {
        auto* made = FButtons[step] = Named<QToolButton>(name);
        made->setText(caption);
        made->setIcon(Icon(icon));
        made->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        made->setAutoRaise(true);
        // A click leaves the keyboard focus where it was.
        made->setFocusPolicy(Qt::NoFocus);
        made->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        connect(made, &QToolButton::clicked, this, [this, step] { emit MoveRequested(Target(step)); });
        return Grow(made);
    };
    FCount->setAlignment(Qt::AlignCenter);
    SetContent(this,
               Column{
                   Row{
                       button(First, "btnFirst", tr("First"), "chevron-bar-left"),
                       button(Prev, "btnPrev", tr("Prev"), "chevron-left"),
                       button(Next, "btnNext", tr("Next"), "chevron-right"),
                       button(Last, "btnLast", tr("Last"), "chevron-bar-right"),
                   }
                       .Spacing(0),
                   FCount,
               }
                   .Margins(4));
}

int TListNavigation::Target(TStep step) const
{
    // The order must match TStep. At index 4 of 5, Next gives 5, which is clamped to 4. The list
    // must not be empty, since clamp needs an upper bound of at least 0.
    const std::array targets{0, FIndex - 1, FIndex + 1, FLength - 1};
    return std::clamp(targets[step], 0, FLength - 1);
}

void TListNavigation::SetPosition(int index, int count)
{
    FIndex = index;
    FLength = count;
    setVisible(count > 0);
    // The index counts from 0: 2 of 5 items reads "3 of 5". A negative index means no position and
    // reads "0 of 0", while Next still leads to the first item.
    FCount->setText(tr("%1 of %2").arg(index < 0 ? 0 : index + 1).arg(index < 0 ? 0 : count));
    for (const TStep step : {First, Prev, Next, Last})
        FButtons[step]->setEnabled(count > 0 && (step <= Prev ? index > 0 : index < count - 1));
}

bool TListNavigation::HandleKey(const QKeyEvent& key)
{
    static const QHash<int, TStep> steps{
        {Qt::Key_Left, First}, {Qt::Key_Up, Prev}, {Qt::Key_Down, Next}, {Qt::Key_Right, Last}};
    // Arrow keys may carry the keypad modifier, so it is ignored; Ctrl+Shift is refused.
    if (FLength == 0 || (key.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier || !steps.contains(key.key()))
        return false;
    // click() does nothing on a disabled button, yet the key counts as taken.
    FButtons[steps[key.key()]]->click();
    return true;
}

} // namespace harbane::checkin
