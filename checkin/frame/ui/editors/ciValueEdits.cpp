/*
 * Turns stored values into what the controls show, and back. The check box may show the opposite
 * of its column, and the date control converts date forms that its picker does not take. The
 * number box keeps its value as text, so that it can also be empty, and the picture control tracks
 * changes with a flag of its own.
 */
#include "checkin/frame/ui/editors/ciValueEdits.h"

#include "common/text/VXDates.h"
#include "common/text/VXStrings.h"

#include <QRegularExpression>
#include <QWheelEvent>

namespace harbane::checkin {
namespace {

// The columns that say "no", behind boxes that say "yes".
constexpr int NoDirectoryField = 62;
constexpr int OwnStatementField = 118;
constexpr int InactiveField = 407;

constexpr qint64 LargestNumber = 999'999'999;

} // namespace

bool TCheckEdit::Inverted() const
{
    return DBFieldID == NoDirectoryField || DBFieldID == OwnStatementField || DBFieldID == InactiveField;
}

QString TCheckEdit::EditValue() const
{
    // For an inverted field a checked box gives "0" and an unchecked one "1". AsString ignores
    // this and tells what the box shows.
    return BoolToOneZero(isChecked() != Inverted());
}

void TCheckEdit::SetEditValue(const QString& value)
{
    setChecked(Inverted() ? IsActiveFlag(value) : TextToBool(value));
}

void TCheckEdit::ClearValue()
{
    setChecked(false);
    AcceptValue();
}

QString TCheckEdit::AsString() const
{
    return BoolToOneZero(isChecked());
}

TDateEdit::TDateEdit(QWidget* parent) : TVXSingleDatePicker(parent)
{
    SetOptionalYear(true);
}

void TDateEdit::SetEditValue(const QString& value)
{
    // The picker would ignore any other form, and go on showing the last date.
    const QString stored = value.trimmed();
    SetAsYYYYMMDD(stored.size() == 4 || stored.size() == 8 ? stored : ToDBDate(ParseDBDate(stored)));
}

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    // Leaves out the wheel, which could otherwise give the box focus and so defeat the test in
    // wheelEvent.
    setFocusPolicy(Qt::StrongFocus);
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
}

QString TSpinEdit::EditValue() const
{
    // A lone minus sign may be typed on the way to a number, but is no value yet.
    return text() == "-" ? QString() : text();
}

void TSpinEdit::SetEditValue(const QString& value)
{
    lineEdit()->setText(value);
}

void TSpinEdit::stepBy(int steps)
{
    // Empty text counts as 0, so a first step up gives 1. The limit matches the nine digits that
    // validate lets through: 999999999 stays as it is on a step up.
    SetEditValue(SafeIntToStr(std::clamp(text().toLongLong() + steps, -LargestNumber, LargestNumber)));
}

QValidator::State TSpinEdit::validate(QString& input, int&) const
{
    static const QRegularExpression number("^-?[0-9]{0,9}$");
    return input.contains(number) ? QValidator::Acceptable : QValidator::Invalid;
}

QSize TSpinEdit::sizeHint() const
{
    return QAbstractSpinBox::sizeHint() + QSize(fontMetrics().horizontalAdvance("0000000"), 0);
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    return isReadOnly() ? StepNone : StepUpEnabled | StepDownEnabled;
}

void TSpinEdit::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QAbstractSpinBox::wheelEvent(event);
    else
        event->ignore();
}

void TImageEdit::LoadValue(const QByteArray& data)
{
    SetPicture({});
    FModified = false;
    LoadPictureFromBlobField(data);
}

void TImageEdit::SetEditValue(const QByteArray& data)
{
    // Loaded before the flag is set: if this throws, the flag keeps its old state.
    LoadPictureFromBlobField(data);
    FModified = true;
}

} // namespace harbane::checkin
