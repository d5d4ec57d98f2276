/*
 * Puts two kinds of reference list behind one set of operations. FKeys chooses the table: integer
 * keys lead to cireference under Kind(), others to csreftbl under the name in FKeyColumn. No
 * values are cached, so Add, BulkAdd and Rename compare with what the table holds at that moment,
 * inside their own write transaction. Two free functions serve fields apart from these lists: one
 * gives fixed choices, the other stores a caption.
 */
#include "checkin/people/lists/ciValueList.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/ciDataDictionary.h"
#include "checkin/people/lists/ciRows.h"
#include "common/data/VXData.h"
#include "common/system/VXClock.h"
#include "common/text/VXIdentifiers.h"
#include "common/text/VXStrings.h"

#include <QRegularExpression>

namespace harbane::checkin {
namespace {

TListValues ToValues(const QList<TReferenceItem>& items)
{
    TListValues values;
    for (const TReferenceItem& item : items)
        values.append({SafeIntToStr(item.ID), item.Description});
    return values;
}

/// The dictionary is data, and its names become SQL.
QString CheckedName(const QString& name)
{
    // \A and \z tie the pattern to the whole name: "last_name" passes, while "a b" or an empty
    // name throws. Table and column names cannot be bound as parameters, so they are checked
    // before they go into the query text.
    static const QRegularExpression plain(R"(\A\w+\z)");
    if (!name.contains(plain))
        throw EError(QObject::tr("The data dictionary holds the invalid name \"%1\".").arg(name));
    return name.toLower();
}

} // namespace

// The context is copied, but its members are references, so the database, configuration and
// dictionary must outlive this object.
TValueList::TValueList(const TFieldContext& context, TListKeys keys, QString keyColumn)
    : FContext(context), FKeys(keys), FKeyColumn(std::move(keyColumn))
{
}

TListValues TValueList::Load() const
{
    if (FKeyColumn.isEmpty())
        return {};
    if (FKeys == TListKeys::Integer)
        return ToValues(LoadReferenceItemsByKind(FContext.Data, Kind()));

    TListValues values;
    for (const auto& [key, text] : LoadRefTableListBox(FContext.Data, FKeyColumn))
        values.append({key, text});
    return values;
}

TListValues TValueList::LoadForPerson(const QString& indID) const
{
    if (FKeys == TListKeys::Integer)
        return ToValues(LoadPersonReferenceItems(FContext.Data, indID, Kind()));

    // The join goes by code alone and may meet a code in several rows of csreftbl; grouping brings
    // it down to one line with the lowest text. An attribute whose code has no entry stays,
    // without a text. upper() makes the case of the stored list name irrelevant.
    const THBQuery rows = FContext.Data.Query(
        "select a.tbl_id, min(r.descs) as descs from csattr a left join csreftbl r on r.tbl_id = a.tbl_id"
        " where a.ind_id = :person and upper(a.tbl_name) = :list group by a.tbl_id order by 2",
        {{"person", indID}, {"list", FKeyColumn.toUpper()}});
    return ReadRows(rows, [](const TRecord& row) {
        return TListValue{row.FieldAsString("tbl_id"), row.FieldAsString("descs")};
    });
}

std::optional<TListValue> TValueList::Find(const QString& text) const
{
    for (const TListValue& value : Load()) {
        if (SameText(value.Text, text))
            return value;
    }
    return std::nullopt;
}

QString TValueList::Insert(const QString& text) const
{
    if (FKeys == TListKeys::Integer)
        return SafeIntToStr(InsertReferenceItem(FContext.Data, Kind(), text, false));

    const QString key = NewTimeStampID();
    FContext.Data.InsertRow("csreftbl", {{"loc_id", "000"},
                                         {"tbl_name", FKeyColumn},
                                         {"tbl_id", key},
                                         {"descs", text},
                                         {"create_ts", Now()},
                                         {"create_by", FContext.Config.UserID}});
    return key;
}

std::optional<TListValue> TValueList::Add(const QString& text) const
{
    TWriteTransaction transaction(FContext.Data);
    if (Find(text))
        return std::nullopt;

    const TListValue added{Insert(text), text};
    transaction.Commit();
    return added;
}

void TValueList::BulkAdd(QStringList lines) const
{
    TWriteTransaction transaction(FContext.Data);
    // The empty string counts as known from the start, which is how blank lines are skipped after
    // Trim. With "Peanuts" in the list, the lines " peanuts", "Milk", "" and "MILK" add only
    // "Milk", as the set also learns each line that it lets through.
    QSet<QString> known{QString()};
    for (const TListValue& value : Load())
        known.insert(value.Text.toCaseFolded());

    for (QString& line : lines) {
        line = Trim(line);
        if (const QString folded = line.toCaseFolded(); !known.contains(folded)) {
            known.insert(folded);
            Insert(line);
        }
    }
    transaction.Commit();
}

bool TValueList::Rename(const QString& key, const QString& text) const
{
    TWriteTransaction transaction(FContext.Data);
    // A holder with the same key is the value itself, so changing "milk" to "Milk" is allowed.
    if (const auto holder = Find(text); holder && holder->Key != key)
        return false;

    if (FKeys == TListKeys::Integer) {
        // UpdateReferenceItem would also want the checked flag, which is not known here; this
        // statement leaves it as stored.
        FContext.Data.Execute("update cireference set description = :text where rec_id = :id",
                              {{"text", text}, {"id", key.toInt()}});
    } else {
        UpdateAllergyItem(FContext.Data, key, text, FContext.Config.UserID);
    }
    transaction.Commit();
    return true;
}

bool TValueList::IsInAColumn(const TListValue& value) const
{
    return std::ranges::any_of(FContext.Dictionary.Fields(), [&](const TFieldInfo& field) {
        if (field.ckfield || field.datatype != "REF" || !SameText(field.lk_key, FKeyColumn))
            return false;
        // A column holds either the text or the code. Looking for the wrong one could find
        // nothing, and Delete would then remove a value that people still have.
        return FContext.Data.Exists(QString("select 1 from %1 where %2 = :value limit 1")
                                        .arg(CheckedName(field.file_name), CheckedName(field.dbfieldname)),
                                    {{"value", StoresDescription(field.lbl_id) ? value.Text : value.Key}});
    });
}

bool TValueList::IsInUse(const TListValue& value) const
{
    if (FKeys == TListKeys::Integer)
        return IsReferenceItemInUse(FContext.Data, value.Key.toInt());
    return IsAllergyItemInUse(FContext.Data, value.Key) || IsInAColumn(value);
}

TDeleteItemResult TValueList::Delete(const TListValue& value) const
{
    // DeleteReferenceItem opens its own transaction, so this branch leaves before one is opened
    // here.
    if (FKeys == TListKeys::Integer)
        return DeleteReferenceItem(FContext.Data, value.Key.toInt());

    TWriteTransaction transaction(FContext.Data);
    if (IsInUse(value))
        return TDeleteItemResult::InUse;

    FContext.Data.Execute("delete from csreftbl where tbl_id = :id", {{"id", value.Key}});
    transaction.Commit();
    return TDeleteItemResult::Deleted;
}

TListValues FixedListValues(const TDataDictionary& dictionary, int fieldID)
{
    if (fieldID == GenderField)
        return {{"N", QObject::tr("Unknown")}, {"M", QObject::tr("Male")}, {"F", QObject::tr("Female")}};

    TListValues values;
    if (const TFieldInfo* field = dictionary.GetData(fieldID); field && fieldID == GradeField) {
        // Text and key take turns: "First|1|Second|2" gives key 1 with "First" and key 2 with
        // "Second". The loop's bound leaves out a last text that has no key.
        const QStringList parts = field->value.split('|');
        for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
            values.append({parts[i + 1], parts[i]});
    }
    return values;
}

void SaveFieldLabel(const TFieldContext& context, int fieldID, const QString& text)
{
    const TParams params{{"id", PadLeft('0', SafeIntToStr(fieldID), 5)},
                         {"text", text},
                         {"now", Now()},
                         {"user", context.Config.UserName}};

    // A label's location is the number 0, unlike the text "000" of the reference lists.
    TWriteTransaction transaction(context.Data);
    // The update comes first because its row count tells whether the label exists; a row is
    // inserted only when the count is 0. Field 42 is looked for as "00042".
    const int updated = context.Data.Execute(
        "update csudflbl set loc_id = 0, descs = :text, update_ts = :now, update_by = :user where label_id = :id",
        params);
    if (updated == 0) {
        context.Data.Execute("insert into csudflbl (loc_id, label_id, descs, create_ts, create_by)"
                             " values (0, :id, :text, :now, :user)",
                             params);
    }
    transaction.Commit();
    // Done after Commit, so that a failed write leaves the old caption in memory.
    context.Dictionary.SetDescription(fieldID, text);
}

} // namespace harbane::checkin
