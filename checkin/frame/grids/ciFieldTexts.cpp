/*
 * Turns the stored value of a dictionary field into the text that a list shows and, for grades and
 * dates, into a number to sort by. FieldText goes by the column type first, then by the field's
 * function if it has one, and otherwise by the field's number; a value that no rule covers is
 * returned as it is stored. Nothing here reads the database or keeps state.
 */
#include "checkin/frame/grids/ciFieldTexts.h"

#include "checkin/frame/ciListValue.h"
#include "common/text/VXAges.h"
#include "common/text/VXDates.h"
#include "common/text/VXStrings.h"

namespace harbane::checkin {
namespace {

constexpr int GraduationYearField = 23;
constexpr int UnlistedPhotoField = 128;

constexpr std::array AddressFields{28, 70, 97, 119};
/// Of the fields with the function "number", those that hold one; the others are flags.
constexpr std::array NumberFields{46, 581, 582, 583, 584};
/// Flags that a blank beside the "1" unsets.
constexpr std::array ExactFlagFields{30, 62, 118, 400, 407};
constexpr std::array DateFields{21,  47,  52,  53,  54,  55,  56,  57,  58,  59,  60,  104, 105,
                                106, 107, 108, 109, 126, 127, 179, 201, 285, 286, 310, 322, 323,
                                328, 410, 411, 439, 456, 457, 528, 529, 530, 531, 538, 541, 570};

bool IsOneOf(int fieldID, std::span<const int> fields)
{
    return std::ranges::find(fields, fieldID) != fields.end();
}

QString ListedText(const QString& value, bool unlisted)
{
    return unlisted ? QObject::tr("Unlisted") : Trim(value);
}

/// A column of moments holds "yyyy-mm-dd hh:nn:ss", which is none of the membership tables' own forms.
QString AsDBDate(const QString& value)
{
    // A dash at position 4 marks the dashed form. "2024-03-09 10:15:00" gives 20240309101500,
    // while a moment without seconds has only 12 digits and is cut to its date, 20240309. Other
    // forms are merely trimmed.
    const QString digits = value.indexOf('-') == 4 ? DigitsOnly(value) : QString();
    return digits.isEmpty() ? Trim(value) : digits.left(digits.size() < 14 ? 8 : 14);
}

QString NumberText(int fieldID, const QString& value)
{
    if (IsOneOf(fieldID, NumberFields))
        return value;
    return IsOneOf(fieldID, ExactFlagFields) ? BoolToYN(value == "1", true) : FlagToYesNo(value);
}

QString FunctionText(const TFieldInfo& field, const QString& value, bool unlisted)
{
    using enum TFieldType;
    if (field.functions == "number")
        return NumberText(field.lbl_id, value);
    // The parts of an address are divided by "|", and empty ones are dropped: "12 Elm St||Apt 4"
    // becomes "12 Elm St, Apt 4".
    if (field.functions == "upper" && IsOneOf(field.lbl_id, AddressFields))
        return value.split('|', Qt::SkipEmptyParts).join(", ");

    switch (field.fielddatatype) {
    case ftAge:
        return DBDateToAgeText(value);
    case ftDate:
    case ftDateTime:
        return FormatDBDate(AsDBDate(value));
    case ftMonth:
        return DBDateToMonthName(value);
    case ftMthDay:
        return DBDateToMonthDay(value);
    case ftYear:
        return DBDateToYearText(value);
    case ftPhone:
        // A blank number stays blank even when the row is flagged, so that "Unlisted" does not
        // suggest a number where there is none.
        return Trim(value).isEmpty() ? QString() : ListedText(value, unlisted);
    default:
        return value;
    }
}

QString CharacterText(const TFieldInfo& field, const QString& value, bool unlisted)
{
    switch (field.lbl_id) {
    case GenderField:
        return GenderText(value);
    case GradeField:
        return GradeCodeToText(value);
    case UnlistedPhotoField:
        return FlagToYesNo(value);
    default:
        return field.unlst_field.isEmpty() ? value : ListedText(value, unlisted);
    }
}

} // namespace

// The pointers lead into the dictionary's own storage, so they must not be kept beyond its next
// Load. Fields with equal captions, apart from case, stay in the dictionary's order.
QList<const TFieldInfo*> DisplayFields(const TDataDictionary& dictionary, TSelectFieldsType type)
{
    const QString tableType = type == TSelectFieldsType::ftfamily ? "FAM" : "IND";
    QList<const TFieldInfo*> fields;
    for (const TFieldInfo& field : dictionary.Fields()) {
        if (field.display && field.tbl_type == tableType)
            fields += &field;
    }
    std::ranges::stable_sort(fields, {}, [](const TFieldInfo* field) { return field->userdesc.toCaseFolded(); });
    return fields;
}

QString FieldText(const TFieldInfo& field, const QString& value, bool unlisted)
{
    const bool character = field.field_type == "C";
    // Other column types, such as P for pictures and B for booleans, have no text here; their grid
    // columns read the value in another way.
    if (!character && field.field_type != "N" && field.field_type != "D")
        return {};
    if (!field.functions.isEmpty())
        return FunctionText(field, value, unlisted);
    if (character)
        return CharacterText(field, value, unlisted);
    return field.field_type == "D" && field.lbl_id == GraduationYearField ? GradeCodeToGraduationYear(value) : value;
}

bool SortsByStoredValue(const TFieldInfo& field)
{
    // DateFields catches dates by their number, whatever type the dictionary derived from their
    // function.
    return field.lbl_id == GradeField || field.fielddatatype == TFieldType::ftDate
           || field.fielddatatype == TFieldType::ftDateTime || IsOneOf(field.lbl_id, DateFields);
}

qint64 StoredValueRank(const TFieldInfo& field, const QString& value)
{
    // A grade ranks by the character code of its first character, so "9" (57) comes before "A"
    // (65).
    if (field.lbl_id == GradeField)
        return value.isEmpty() ? 0 : value[0].unicode();

    // As YYYYMMDDhhmmss, in which a date without a year comes before all others.
    constexpr qint64 midnight = 1'000'000;
    // A value with slashes keeps only its date. A date of up to 8 digits is then stretched to the
    // length of a moment: 20240309 becomes 20240309000000, just ahead of 20240309101500, and 0309
    // becomes 309000000, ahead of every full date. Empty text converts to 0.
    const QString date = value.contains('/') ? ToDBDate(SafeStrToDateTime(value).date()) : AsDBDate(value);
    return date.toLongLong() * (date.size() > 8 ? 1 : midnight);
}

} // namespace harbane::checkin
