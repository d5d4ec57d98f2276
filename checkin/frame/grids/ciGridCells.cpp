/*
 * Names the table columns that a list has to load, then reads its cells from the loaded rows. The
 * constructor settles once for each chosen field where its text comes from and at which position
 * its column stands, so later rows must keep the same column order. Reference descriptions and
 * attributes are fetched ahead into a hash for each field, which leaves Text with look-ups only.
 * Picture alone goes back to the database for a cell, through a pointer that this class does not
 * own, so the TVXData must outlive it.
 */
#include "checkin/frame/grids/ciGridCells.h"

#include "checkin/frame/ciListValue.h"
#include "checkin/frame/grids/ciFieldTexts.h"
#include "common/text/VXStrings.h"

#include <QSet>

namespace harbane::checkin {
namespace {

constexpr QStringView DeceasedStatus = u"0000000000000007";

/// Up to so many people are named in the statement for their attributes. For more, reading past the attributes of
/// everybody else costs less than a look-up for each.
constexpr int MaxPeopleNamed = 900;

QString StatusColumn(TSelectFieldsType type)
{
    return type == TSelectFieldsType::ftfamily ? "fam_status" : "mem_status";
}

} // namespace

QStringList TGridCells::ColumnsFor(const TDataDictionary& dictionary, TSelectFieldsType type, const TFieldList& fields)
{
    // These columns are needed whatever fields are chosen, for the key, the status and the names.
    // The result may hold empty names and repeats, since a field may have no flag column and two
    // fields may share one.
    QStringList columns{RecordKey(type), StatusColumn(type), "active_ind", "mail_name",
                        "first_name",    "prefername",       "last_name"};
    for (const int fieldID : fields) {
        if (const TFieldInfo* field = dictionary.GetData(fieldID))
            columns += {field->dbfieldname, field->unlst_field};
    }
    return columns;
}

TGridCells::TGridCells(TVXData& data, const TDataDictionary& dictionary, TSelectFieldsType type,
                       const TFieldList& fields, const THBQuery& rows)
    : FData(&data),
      FType(type),
      FKeyColumn(rows.FindField(RecordKey(type))),
      FStatusColumn(rows.FindField(StatusColumn(type))),
      FInactiveColumn(rows.FindField("active_ind"))
{
    QSet<int> taken;
    for (const int fieldID : fields) {
        const TFieldInfo* info = dictionary.GetData(fieldID);
        // Skipped numbers close up the positions: with 9 unknown, the list 5, 9, 5, 7 yields field
        // 5 at position 0 and field 7 at position 1. Callers must therefore count by FieldCount()
        // and not by the list that they passed.
        if (!info || taken.contains(fieldID))
            continue;
        taken += fieldID;

        // The dictionary's entry is copied, so the cells stay valid when the dictionary is loaded
        // again.
        TField& field = FFields.emplace_back(TField{.Info = *info,
                                                    .Source = SourceOf(*info),
                                                    .Column = rows.FindField(info->dbfieldname),
                                                    .UnlistedColumn = rows.FindField(info->unlst_field)});
        // Reference lists are read only here and serve later rows too; ReadAttributes fetches
        // none.
        if (field.Source == TSource::Reference && !rows.IsEmpty())
            ReadReferences(field);
    }
    ReadAttributes(rows);
}

void TGridCells::ReadAttributes(const THBQuery& rows)
{
    for (TField& field : FFields) {
        if (field.Source == TSource::Attributes && !rows.IsEmpty())
            ReadAttributes(field, rows);
    }
}

QString TGridCells::FullName(const TRecord& row, bool usePreferredName) const
{
    if (FType == TSelectFieldsType::ftfamily)
        return row.FieldAsString("mail_name");
    const QString preferred = usePreferredName ? row.FieldAsString("prefername") : QString();
    const QString given = preferred.isEmpty() ? row.FieldAsString("first_name") : preferred;
    // The outer Trim removes the space that remains when either name is blank.
    return Trim(QString(Trim(given) + ' ' + Trim(row.FieldAsString("last_name"))));
}

bool TGridCells::IsInactive(const TRecord& row) const
{
    return InactiveFlag(row) == "1";
}

bool TGridCells::IsDeceased(const TRecord& row) const
{
    return Status(row) == DeceasedStatus;
}

QString TGridCells::Text(const TRecord& row, int field) const
{
    const TField& shown = FFields[field];
    switch (shown.Source) {
    case TSource::Nothing:
        break;
    case TSource::Column:
        return FieldText(shown.Info, Stored(row, shown.Column), Trim(Stored(row, shown.UnlistedColumn)) == "1");
    case TSource::Reference:
        // A code that the list lacks gives an empty text, not the code itself.
        return shown.Descriptions.value(Stored(row, shown.Column));
    case TSource::Attributes:
        return shown.Descriptions.value(ID(row));
    }
    return {};
}

QByteArray TGridCells::Picture(const TRecord& row) const
{
    return FData
        ->QueryValue("select pict from cspicture where owner_id = :owner and pict is not null limit 1",
                     {{"owner", ID(row)}})
        .toByteArray();
}

TGridCells::TSource TGridCells::SourceOf(const TFieldInfo& field)
{
    // The attendees of ticketed events are not in this database.
    if (SameText(field.field_id, u"EVT"))
        return TSource::Nothing;
    // Only a character field can hold a code or have attributes. One with a function but no lookup
    // table is left to FieldText, which formats it by that function.
    if (field.field_type != "C" || (!field.functions.isEmpty() && field.lk_table.isEmpty()))
        return TSource::Column;
    if (field.datatype == "ATTR")
        return TSource::Attributes;
    // Some REF fields keep the description itself in their column, such as 42 and 43; looking that
    // up as a code would find nothing.
    return field.datatype == "REF" && !StoresDescription(field.lbl_id) ? TSource::Reference : TSource::Column;
}

QString TGridCells::Stored(const TRecord& row, TColumn column)
{
    return column ? ValueAsString(row.Value(*column)) : QString();
}

void TGridCells::ReadReferences(TField& field)
{
    // Blank codes are left out, so a row without a code cannot pick up a description. If a code
    // occurs twice, the row read last wins.
    const THBQuery values = FData->Query("select tbl_id, descs from csreftbl"
                                         " where upper(tbl_name) = :list and trim(tbl_id) <> ''",
                                         {{"list", field.Info.lk_key.toUpper()}});
    for (const TRecord& value : values)
        field.Descriptions.insert(value.FieldAsString("tbl_id"), value.FieldAsString("descs"));
}

void TGridCells::ReadAttributes(TField& field, const THBQuery& rows)
{
    // A set, because the same person may stand in several rows and should count once towards the
    // limit.
    QSet<QString> people;
    people.reserve(rows.RecordCount());
    for (const TRecord& row : rows)
        people += ID(row);

    // With 900 people the statement names them all; with 901 it reads the attributes of everybody,
    // and the loop below drops those of people who are not in these rows.
    const bool named = people.size() <= MaxPeopleNamed;
    const THBQuery attributes =
        FData->Query(QString("select a.ind_id, r.descs from csattr a join csreftbl r on r.tbl_id = a.tbl_id"
                             " where upper(a.tbl_name) = :list %1 order by r.descs")
                         .arg(named ? "and a.ind_id in (:people)" : ""),
                     {{"list", field.Info.lk_key.toUpper()}, {"people", named ? people.values() : QStringList()}});

    for (const TRecord& attribute : attributes) {
        const QString person = ValueAsString(attribute.Value(0));
        if (!people.contains(person))
            continue;
        // Texts are appended in the order of their descriptions, as in "Choir; Usher". What an
        // earlier call stored is kept and extended, so passing the same person to a second call
        // would list each attribute twice.
        QString& joined = field.Descriptions[person];
        joined += (joined.isEmpty() ? "" : "; ") + ValueAsString(attribute.Value(1));
    }
}

} // namespace harbane::checkin
