/*
 * Edits a date as masked text, with a drop-down calendar and keys that step, clear or fill in the
 * day. TDateEntry turns the text into a date and back, so the field's text is the one record of
 * the value. Show writes an entry silently for the program, while Enter also marks it as the
 * user's own edit. Leaving the field first completes what was typed; a required date that is still
 * not valid then brings the focus back and shows an error.
 */
#include "common/ui/controls/VXSingleDatePicker.h"

#include "common/system/VXClock.h"
#include "common/ui/controls/VXFormCalendar.h"
#include "common/ui/controls/VXSymbols.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QStyleOptionFrame>
#include <QTimer>

namespace harbane {

namespace {

/// What stepping starts from when the field holds no date.
const QDate DayZero(1899, 12, 30);

/// While it lives, no control hears of a mouse press.
class TPressBlocker : public QObject
{
public:
    // Installed on the application, the filter sees the events of every object in this thread. Qt
    // drops it when the blocker is deleted.
    explicit TPressBlocker(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::MouseButtonPress; }
};

} // namespace

TVXSingleDatePicker::TVXSingleDatePicker(QWidget* parent)
    : QLineEdit(parent), FButton(new QAction(tr("Calendar (F4)"), this))
{
    addAction(FButton, TrailingPosition);
    connect(FButton, &QAction::triggered, this, &TVXSingleDatePicker::ShowCalendar);
    UpdateButton();
    SetDateFormat(FDateFormat);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// The date is read before the format changes, as the text can be understood only in the old one. A
// format of MM/DD/YYYY gives the mask 00/00/0000, where each 0 takes an optional digit. The blank
// entry is shown first and stays if there was no date to put back.
void TVXSingleDatePicker::SetDateFormat(const QString& format)
{
    const QString shown = AsYYYYMMDD();
    FDateFormat = format.toUpper();
    setInputMask(QString(FDateFormat).replace('Y', '0').replace('M', '0').replace('D', '0'));
    Show(TDateEntry({}, FDateFormat));
    SetAsYYYYMMDD(shown);
}

QDateTime TVXSingleDatePicker::AsDateTime() const
{
    return Entry().ToDate().startOfDay();
}

void TVXSingleDatePicker::SetAsDateTime(const QDateTime& value)
{
    Show(TDateEntry::FromDate(value.date(), FDateFormat));
}

// A value that cannot be read leaves the field as it is.
void TVXSingleDatePicker::SetAsYYYYMMDD(const QString& value)
{
    if (const auto entry = TDateEntry::FromStored(value, FDateFormat))
        Show(*entry);
}

QString TVXSingleDatePicker::AsString() const
{
    // A space in the completed text means that some digit is still missing, and such a date is
    // given as empty.
    const QString completed = Entry().Completed().Text();
    return completed.contains(' ') ? QString() : completed;
}

bool TVXSingleDatePicker::HasValidDate() const
{
    // An empty field is valid unless a date is required; a filled one must make a real date.
    return GetDateStr().isEmpty() ? !FDateRequired : Entry().ToDate(FOptionalYear).isValid();
}

void TVXSingleDatePicker::ShowCalendar()
{
    if (isReadOnly())
        return;
    setFocus();
    const QDate shown = Entry().ToDate(true);
    auto* calendar = new TFormCalendar(shown.isValid() ? shown : Today(), this);
    connect(calendar, &TFormCalendar::DaySelected, this, &TVXSingleDatePicker::EnterDate);
    calendar->DropDownFrom(*this);
}

void TVXSingleDatePicker::Show(const TDateEntry& entry)
{
    setText(entry.Text());
    // At the end of a mask, typing would do nothing.
    setCursorPosition(0);
}

// setText clears the modified flag and sends no textEdited, so both are supplied here. Complete
// relies on the flag, and listeners hear of the change as if it had been typed.
void TVXSingleDatePicker::Enter(const TDateEntry& entry)
{
    Show(entry);
    setModified(true);
    emit textEdited(text());
}

// From an empty field, one step up gives December 31, 1899.
void TVXSingleDatePicker::StepDays(int days)
{
    const QDate shown = Entry().ToDate();
    EnterDate((shown.isValid() ? shown : DayZero).addDays(days));
}

// Text that the program set is left alone, and so is text that is complete already, which spares
// listeners a needless textEdited.
void TVXSingleDatePicker::Complete()
{
    if (const TDateEntry completed = Entry().Completed(); isModified() && completed.Text() != displayText())
        Enter(completed);
}

void TVXSingleDatePicker::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool onPad = event->modifiers().testFlag(Qt::KeypadModifier);
    // Plus and minus step only on the number pad; those of the main keys go on to the line edit.
    if (key == Qt::Key_Up || (key == Qt::Key_Plus && onPad)) {
        StepDays(1);
    } else if (key == Qt::Key_Down || (key == Qt::Key_Minus && onPad)) {
        StepDays(-1);
    } else if ((key == Qt::Key_F2 || key == Qt::Key_F3) && !isReadOnly()) {
        // F3 enters today and F2 a null date, which clears the field.
        EnterDate(key == Qt::Key_F3 ? Today() : QDate());
    } else if (key == Qt::Key_F4) {
        ShowCalendar();
    } else {
        // Enter may save the form without the field ever being left.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            Complete();
        QLineEdit::keyPressEvent(event);
    }
}

void TVXSingleDatePicker::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // The base class puts the cursor where the click fell; in a blank field that could be the
    // middle of the mask, so it goes back to the start.
    if (GetDateStr().isEmpty())
        setCursorPosition(0);
}

void TVXSingleDatePicker::focusInEvent(QFocusEvent* event)
{
    FEntered = true;
    QLineEdit::focusInEvent(event);
    if (GetDateStr().isEmpty())
        setCursorPosition(0);
}

void TVXSingleDatePicker::focusOutEvent(QFocusEvent* event)
{
    // A picker that was only offered the focus, which another one then refused to give up, was never entered.
    const bool leaving = std::exchange(FEntered, false) && event->reason() != Qt::PopupFocusReason
                         && event->reason() != Qt::ActiveWindowFocusReason;
    // Copied before Complete and the base class can change the text, so the error can still quote
    // it when the field turns out empty.
    const QString typed = displayText();
    if (leaving)
        Complete();
    QLineEdit::focusOutEvent(event);
    // A field also loses the focus when it is hidden or disabled, and then it must not call the
    // focus back.
    if (leaving && FDateRequired && !HasValidDate() && isVisible() && isEnabled() && !isReadOnly())
        RefuseToLeave(GetDateStr().isEmpty() ? typed : displayText());
}

void TVXSingleDatePicker::RefuseToLeave(const QString& typed)
{
    setFocus();
    // The press that moved the focus is still on its way, perhaps to Save.
    auto* blocker = new TPressBlocker(this);
    // Runs once control is back in the event loop. With the picker as context the call is dropped
    // if the picker dies first, and the blocker, its child, goes with it.
    QTimer::singleShot(0, this, [this, blocker, typed] {
        // Must go before the message opens, or no press would reach the message's buttons.
        delete blocker;
        ShowDateError(typed);
    });
}

void TVXSingleDatePicker::ShowDateError(const QString& typed)
{
    TaskMessage(tr("Date Entry Error"), tr("%1 is not a valid date.").arg(typed),
                tr("Press <F2> to clear the invalid date and enter a valid date."), {}, TTaskDialogIcon::tiError, this);
}

void TVXSingleDatePicker::UpdateButton()
{
    FButton->setIcon(CalendarIcon(palette().color(QPalette::Active, QPalette::Text)));
}

// The calendar icon is drawn in the palette's text colour and has to be made again when that
// changes.
void TVXSingleDatePicker::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        UpdateButton();
    QLineEdit::changeEvent(event);
}

QSize TVXSingleDatePicker::sizeHint() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int button = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this) + 12;
    // Room for eleven characters, one more than a full date, and the button: with 16 pixel icons
    // that is 16 + 12 + 6 = 34 pixels beyond the text. The height is left to the base class.
    const QSize contents(fontMetrics().horizontalAdvance("00/00/00000") + button + 6, 0);
    return {style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, this).width(),
            QLineEdit::sizeHint().height()};
}

} // namespace harbane
