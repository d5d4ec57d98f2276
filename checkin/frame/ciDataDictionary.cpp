/*
 * Builds one list of field descriptions from two database tables and answers questions about a
 * field by its ID or its position. Load empties the list and the index, then turns each row into a
 * TFieldInfo through MembershipField or CheckInField, and Add appends it and records its position.
 * Raw columns are copied first, and the column name, data type and similar values are derived from
 * them. Lookups by ID go through the index to GetFieldData, whose pointers refer into the list and
 * do not survive another Load.
 */
#include "checkin/frame/ciDataDictionary.h"

#include "checkin/frame/ciListValue.h"
#include "common/data/VXData.h"
#include "common/text/VXStrings.h"

#include <QRegularExpression>

namespace harbane::checkin {
namespace {

using enum TFieldType;

// Besides being displayed regardless of its table type and state, this field counts as an
// attribute when it has a lookup table.
constexpr int MultiValueLookupField = 7;
constexpr int NumberKeptAsTextField = 46;
constexpr int WideCheckInField = 112;
// A lower limit for the membership fields, but the exact width given to date fields of the
// check-in table.
constexpr int MinimumWidth = 10;

// Without a '>' indexOf gives -1, so mid(0) returns the whole name: "people->lname" becomes
// "lname" and "lname" stays as it is. A blank name gives an empty column.
QString ColumnOf(const QString& fieldName)
{
    return Trim(fieldName).isEmpty() ? QString() : fieldName.mid(fieldName.indexOf('>') + 1);
}

// Removes shortcut markers but keeps real ampersands: "&First && Last" becomes "First & Last". A
// single ampersand before a space or at the end does not match and stays.
QString WithoutAccelerator(QString caption)
{
    static const QRegularExpression marker("&(&|(?=\\S))");
    return Trim(caption.replace(marker, "\\1"));
}

// The order of the tests is the precedence: a picture wins over an attribute, and an attribute
// over a lookup, so an attribute with a lookup table is still "ATTR".
QString DataTypeOf(const TFieldInfo& field, bool isAttribute)
{
    if (field.functions == "pict")
        return "PIC";
    if (isAttribute)
        return "ATTR";
    return field.lk_table.isEmpty() ? "TEXT" : "REF";
}

TFieldInfo MembershipField(const TRecord& row)
{
    // The query's names cross over here: its descs, the caption in use, goes to userdesc, and
    // defaultdescs goes to descs. Names are lowercased for the prefix test below, and a width of 4
    // is raised to 10 while 25 stays.
    TFieldInfo field{
        .rec_id = row.FieldAsString("rec_id"),
        .tbl_type = row.FieldAsString("type"),
        .file_name = row.FieldAsString("file_name"),
        .field_id = row.FieldAsString("field_id"),
        .field_name = row.FieldAsString("field_name").toLower(),
        .field_type = row.FieldAsString("field_type"),
        .descs = row.FieldAsString("defaultdescs"),
        .functions = row.FieldAsString("functions"),
        .value = row.FieldAsString("value"),
        .category = row.FieldAsString("category"),
        .col_state = row.FieldAsString("col_state"),
        .lk_table = row.FieldAsString("lk_table"),
        .lk_key = row.FieldAsString("lk_key"),
        .udf2 = row.FieldAsString("udf2"),
        .unlst_field = row.FieldAsString("unlst_field"),
        .userdesc = WithoutAccelerator(row.FieldAsString("descs")),
        .lbl_id = row.FieldAsInteger("lbl_id"),
        .width = std::max(row.FieldAsInteger("width"), MinimumWidth),
    };
    // Zero-padded to five characters, so ID 46 gives "00046".
    field.GridFieldName = PadLeft('0', SafeIntToStr(field.lbl_id), 5);
    field.dbfieldname = ColumnOf(field.field_name);
    field.fielddatatype = GetFieldDataType(field.functions, field.lbl_id, !field.lk_key.isEmpty());
    // An attribute is recognized by its file, by its name prefix or by the special ID. The last
    // counts only with a lookup table; without one the field falls through to "TEXT" unless it is
    // a picture.
    field.datatype = DataTypeOf(field, field.file_name == "attribute" || field.field_name.startsWith("csattr-")
                                           || (field.lbl_id == MultiValueLookupField && !field.lk_table.isEmpty()));
    field.display = IsDisplayField(field.lbl_id, field.tbl_type, field.col_state, field.category);
    return field;
}

TFieldInfo CheckInField(const TRecord& row)
{
    const auto text = [&](const QString& column) { return Trim(row.FieldAsString(column)); };
    // Both descs and userdesc come from the same column, so the default and the current caption
    // agree until SetDescription changes the latter. The value column may go by either of two
    // names, so the row is asked which one it has.
    TFieldInfo field{
        .tbl_type = text("type"),
        .file_name = text("file_name").toLower(),
        .field_id = text("field_id"),
        .field_name = text("field_name"),
        .field_type = text("field_type"),
        .descs = text("userdesc"),
        .functions = text("fieldfunc"),
        .value = text(row.HasField("value") ? "value" : "avalue"),
        .category = text("category"),
        .col_state = text("col_state"),
        .lk_table = text("lk_table"),
        .lk_key = text("lk_key"),
        .userdesc = text("userdesc"),
        .ckfield = true,
        .lbl_id = row.FieldAsInteger("lbl_id"),
        .width = row.FieldAsInteger("width"),
    };
    // Splits a qualified name: in "people->lname" the '>' is at 7, so first(6) gives "people" and
    // sliced(8) gives "lname". The prefix replaces the file name read above and keeps its case.
    // The lower bound of 0 covers a name that begins with '>', where arrow - 1 would be negative.
    if (const qsizetype arrow = field.field_name.indexOf('>'); arrow >= 0) {
        field.file_name = field.field_name.first(std::max<qsizetype>(arrow - 1, 0));
        field.field_name = field.field_name.sliced(arrow + 1);
    }
    field.dbfieldname = Trim(ColumnOf(field.field_name));
    field.fielddatatype = GetFieldDataType(field.functions, field.lbl_id, !field.lk_key.isEmpty());
    field.datatype = DataTypeOf(field, field.file_name == "ATTRIBUTE" || field.field_name.startsWith("CSATTR-"));
    // The special field is tested first, so it gets 15 even if it is a date. Other widths stay as
    // stored, without the minimum that membership fields have.
    if (field.lbl_id == WideCheckInField)
        field.width = 15;
    else if (field.fielddatatype == ftDate)
        field.width = MinimumWidth;
    return field;
}

} // namespace

// The list and the index are cleared together, since old positions would point at the wrong
// fields. Membership fields load first and therefore win when both tables use the same ID.
// Captions set through SetDescription are replaced by those from the database.
void TDataDictionary::Load(TVXData& data)
{
    FFields.clear();
    FIndexByID.clear();
    LoadMembershipFields(data);
    LoadCheckInFields(data);
}

void TDataDictionary::LoadMembershipFields(TVXData& data)
{
    // The left join keeps fields that have no label of the user's own, and ifnull then supplies
    // the standard caption.
    const THBQuery rows = data.Query(R"(
        select ifnull(u.descs, t.descs) as descs, t.descs as defaultdescs, t.rec_id, t.lbl_id, t.type, t.file_name,
               t.field_id, t.field_name, t.field_type, t.width, t.functions, t.value, t.category, t.col_state,
               t.lk_table, t.unlst_field, t.lk_key, t.udf2
        from cstable t left join csudflbl u on u.label_id = t.lbl_id)");
    for (const TRecord& row : rows) {
        // Rows marked SKIP are left out, except those whose field_id is "evt".
        if (row.FieldAsString("udf2") != "SKIP" || row.FieldAsString("field_id") == "evt")
            Add(MembershipField(row));
    }
}

void TDataDictionary::LoadCheckInFields(TVXData& data)
{
    for (const TRecord& row : data.Query("select * from citablereference"))
        Add(CheckInField(row));
}

void TDataDictionary::Add(TFieldInfo field)
{
    // GetCount() is taken before the append, so it is the position the new field will get: with
    // five fields present, 5. For a repeated ID the first field keeps the index entry; later ones
    // are reachable only by position.
    if (!FIndexByID.contains(field.lbl_id))
        FIndexByID.insert(field.lbl_id, GetCount());
    FFields.push_back(std::move(field));
}

const TFieldInfo* TDataDictionary::GetFieldData(int index) const
{
    return index >= 0 && index < GetCount() ? &FFields[index] : nullptr;
}

const TFieldInfo* TDataDictionary::GetData(int fieldID) const
{
    // An unknown ID becomes -1, which the range check of GetFieldData turns into null.
    return GetFieldData(FIndexByID.value(fieldID, -1));
}

QString TDataDictionary::GetDescription(int fieldID) const
{
    return TextOf(fieldID, &TFieldInfo::userdesc);
}

QString TDataDictionary::GetSystemDefault(int fieldID) const
{
    return TextOf(fieldID, &TFieldInfo::descs);
}

QString TDataDictionary::GetDBFieldName(int fieldID) const
{
    return TextOf(fieldID, &TFieldInfo::dbfieldname);
}

void TDataDictionary::SetDescription(int fieldID, const QString& caption)
{
    // Changes the caption in memory only and leaves descs alone, so GetSystemDefault still returns
    // the original. An unknown ID is ignored.
    if (const auto index = FIndexByID.constFind(fieldID); index != FIndexByID.cend())
        FFields[*index].userdesc = caption;
}

// The pointer to member lets the three text getters share one null check; an unknown ID gives an
// empty string.
QString TDataDictionary::TextOf(int fieldID, QString TFieldInfo::*member) const
{
    const TFieldInfo* field = GetData(fieldID);
    return field ? field->*member : QString();
}

TFieldType GetFieldDataType(const QString& functions, int fieldID, bool hasLookupKey)
{
    // The lookup key matters only when there is no function, and it takes precedence over the
    // grade field.
    if (functions.isEmpty())
        return hasLookupKey ? ftLookup : fieldID == GradeField ? ftGrade : ftAlpha;
    // Must come before the table, which would make this field ftNumber.
    if (functions == "number" && fieldID == NumberKeptAsTextField)
        return ftAlpha;

    static const QHash<QString, TFieldType> byFunction{
        {"memo", ftNote},   {"upper", ftAlpha},   {"phone", ftPhone}, {"ctod", ftDate},
        {"mmdd", ftMthDay}, {"number", ftNumber}, {"age", ftAge},     {"year", ftYear},
        {"month", ftMonth}, {"pict", ftPicture},  {"hours", ftHours}, {"dtos", ftDateTime},
        {"indid", ftIndID}, {"famid", ftFamID},   {"text", ftText},   {"event", ftEvent},
    };
    // The match is exact and case-sensitive; a function that is not listed counts as plain text.
    return byFunction.value(functions, ftAlpha);
}

// Each triple is table type, column state and category. A field with ID 12 and IND, 1, 7 is shown,
// but 130 with the same triple is not, because the exclusion list outranks the triples. FAM, 1, 7
// matches none and stays hidden.
bool IsDisplayField(int fieldID, const QString& tableType, const QString& colState, const QString& category)
{
    static const QList<int> neverShown{130, 142, 143, 179, 180};
    static const QList<QStringList> shown{{"IND", "1", "7"}, {"IND", "3", "7"}, {"IND", "0", "1"}, {"IND", "1", "3"},
                                          {"IND", "1", "1"}, {"IND", "1", "2"}, {"FAM", "2", "7"}, {"FAM", "2", "2"}};
    return fieldID == MultiValueLookupField
           || (!neverShown.contains(fieldID) && shown.contains(QStringList{tableType, colState, category}));
}

} // namespace harbane::checkin
