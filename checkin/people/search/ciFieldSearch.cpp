/*
 * Turns a dictionary field and the value a user typed or picked into a condition that finds
 * records. SearchEditorFor puts the field into a class, and that class decides which part of the
 * value SoughtText takes and how Locate compares it. BuildFieldSearch joins the two, and adds a
 * subselect when the values are kept in another table than the records. Sought values travel as
 * parameters; names from the dictionary enter the SQL text only through SqlName or as a bound list
 * name.
 */
#include "checkin/people/search/ciFieldSearch.h"

#include "checkin/frame/grids/ciFieldTexts.h"
#include "checkin/people/lists/ciValueList.h"
#include "checkin/people/search/ciPersonSearch.h"
#include "common/text/VXDates.h"
#include "common/text/VXStrings.h"

#include <QRegularExpression>

namespace harbane::checkin {
namespace {

using enum TFieldType;

/// The dictionary is data, so what it calls a table or column gets into a statement only when it is a plain name.
QString SqlName(const QString& name, const TFieldInfo& field)
{
    // \z matches only at the very end, whereas $ would also accept a line break after the name.
    // "Fam_Name" passes and becomes `fam_name`; a name with a blank or a quote throws.
    static const QRegularExpression plain("^[A-Za-z0-9_]+\\z");
    if (!plain.match(name).hasMatch())
        throw EError(QObject::tr("The field \"%1\" cannot be searched.").arg(field.userdesc));
    return '`' + name.toLower() + '`';
}

TRecordQuery Equal(const QString& column, const QVariant& value)
{
    return {.Condition = column + " = :value", .Params = {{"value", value}}};
}

TRecordQuery Matching(const QString& expression, const QString& text, bool contains)
{
    return {.Condition = Like(expression, "value"), .Params = {{"value", LikePattern(text, contains)}}};
}

/// A day is stored in three forms, each with or without a time behind it.
TRecordQuery OnDay(const QString& column, QDate day)
{
    // For 5 March 2024 the ISO pattern is "2024-03-05%", which finds the bare date as well as
    // "2024-03-05 10:30".
    return {.Condition = QString("%1 like :plain or %1 like :iso or %1 like :shown").arg(column),
            .Params = {{"plain", ToDBDate(day) + '%'},
                       {"iso", day.toString(Qt::ISODate) + '%'},
                       {"shown", FormatDBDate(ToDBDate(day)) + '%'}}};
}

/// What is searched for, as a text; empty when nothing is.
QString SoughtText(const TFieldInfo& field, const TSearchValue& value)
{
    switch (SearchEditorFor(field)) {
    case TSearchEditor::None:
        break;
    case TSearchEditor::Text:
    case TSearchEditor::Number:
        // A phone number is reduced to its digits, as its column is in Locate, so punctuation does
        // not matter: "(555) 010-1234" is sought as "5550101234". Input without a digit becomes
        // empty and starts no search.
        return field.fielddatatype == ftPhone ? DigitsOnly(value.Text) : Trim(value.Text);
    case TSearchEditor::List:
        // Some fields store the text of a choice, others its key; the comparison needs the one
        // that is stored.
        return StoresDescription(field.lbl_id) ? value.Choice.Text : value.Choice.Key;
    case TSearchEditor::Date:
        return ToDBDate(value.Day);
    }
    return {};
}

/// The table that holds the field's values, and the condition on it.
std::pair<QString, TRecordQuery> Locate(const TFieldInfo& field, const TSearchValue& value)
{
    const QString sought = SoughtText(field, value);
    // Ages and attributes have fixed tables and columns, so they return before SqlName would check
    // dbfieldname.
    if (field.fielddatatype == ftAge)
        return {"vage", Equal("age", sought.toInt())};
    if (field.datatype == "ATTR") {
        // All attribute lists share this table, so the ID is matched together with its list; both
        // sides are in upper case to ignore case.
        return {"csattr",
                {.Condition = "tbl_id = :value and upper(tbl_name) = :list",
                 .Params = {{"value", sought}, {"list", field.lk_key.toUpper()}}}};
    }

    const QString column = SqlName(field.dbfieldname, field);
    switch (SearchEditorFor(field)) {
    case TSearchEditor::Text:
        return {field.file_name,
                Matching(field.fielddatatype == ftPhone ? PhoneDigits(column) : column, sought, value.Contains)};
    case TSearchEditor::Date:
        return {field.file_name, OnDay(column, value.Day)};
    default:
        return {field.file_name, Equal(column, sought)};
    }
}

} // namespace

TSearchEditor SearchEditorFor(const TFieldInfo& field)
{
    // These two fields are lists whatever their data type says, so they are tested before the
    // switch. LoadSearchChoices makes the same exception to fetch their fixed values, and the two
    // must agree.
    if (field.lbl_id == GenderField || field.lbl_id == GradeField)
        return TSearchEditor::List;

    switch (field.fielddatatype) {
    case ftNumber:
    case ftAge:
        return TSearchEditor::Number;
    case ftPhone:
    case ftAlpha:
    case ftNote:
    case ftText:
    case ftFamID:
    case ftIndID:
        return TSearchEditor::Text;
    case ftMultiLookup:
    case ftLookup:
        return TSearchEditor::List;
    case ftDate:
    case ftDateTime:
        return TSearchEditor::Date;
    default:
        return TSearchEditor::None;
    }
}

QList<const TFieldInfo*> LoadSearchFields(const TDataDictionary& dictionary, TSelectFieldsType type)
{
    QList<const TFieldInfo*> fields = DisplayFields(dictionary, type);
    // A field without an editor could never be searched: SoughtText gives an empty text for it,
    // and BuildFieldSearch then returns nothing.
    fields.removeIf([](const TFieldInfo* field) { return SearchEditorFor(*field) == TSearchEditor::None; });
    return fields;
}

bool SearchesAnywhere(const TFieldInfo& field)
{
    static const QList<int> anywhere{25, 112, 114, 117, 119, 121, 127, 142};
    return anywhere.contains(field.lbl_id);
}

TListValues LoadSearchChoices(TVXData& data, const TDataDictionary& dictionary, const TFieldInfo& field)
{
    if (field.lbl_id == GenderField || field.lbl_id == GradeField)
        return FixedListValues(dictionary, field.lbl_id);

    TListValues choices;
    for (const auto& [key, text] : LoadRefTableListBox(data, field.lk_key))
        choices += {key, text};
    return choices;
}

std::optional<TRecordQuery> BuildFieldSearch(const TFieldInfo& field, TSelectFieldsType type, const TSearchValue& value)
{
    // An empty value means that no search is wanted, not a search for blank fields.
    if (SoughtText(field, value).isEmpty())
        return std::nullopt;

    auto [table, query] = Locate(field, value);
    query.Type = type;
    // Values in another table are linked back by a shared key. A field of csfamily in a search for
    // persons gives "family_id in (select family_id from `csfamily` where ...)"; other tables use
    // the record's own key. The three-argument arg() replaces all markers at once, so a percent
    // sign inside the condition is not taken for one.
    if (!SameText(table, RecordTable(type))) {
        const QString link = SameText(table, u"csfamily") ? "family_id" : RecordKey(type);
        query.Condition =
            QString("%1 in (select %1 from %2 where %3)").arg(link, SqlName(table, field), query.Condition);
    }
    return query;
}

} // namespace harbane::checkin
