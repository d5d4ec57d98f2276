/*
 * Assembles the columns of a grid of people or families, most of them with a small function that
 * takes the value from a row when the grid asks. ColumnsFor comes first, as it names what the
 * statement must load for those functions to find. The functions share ownership of the
 * TGridCells, which therefore lives as long as a column uses it. The change report's field caption
 * refers to the dictionary instead, so the dictionary must outlive the columns.
 */
#include "checkin/frame/grids/ciGridColumns.h"

#include "checkin/frame/grids/ciFieldTexts.h"
#include "common/text/VXStrings.h"

namespace harbane::checkin {
namespace {

using TCells = std::shared_ptr<const TGridCells>;

// Numbers from here on belong to the change report, which keeps them apart from the dictionary's
// field numbers; IsFieldColumn relies on that.
constexpr int FirstChangeReportColumn = 50000;

TGridColumn Hidden(const QString& name, TGridColumn::TCellReader value)
{
    return {.Name = name, .Visible = false, .Value = std::move(value)};
}

TGridColumn::TCellReader Stored(const QString& column)
{
    return [column](const TRecord& row) { return Trim(row.FieldAsString(column)); };
}

void CreateSystemColumns(TGridColumns& columns, const TCells& cells, bool usePreferredName)
{
    // The capture copies the shared pointer behind the reference, not the reference, so the reader
    // stays valid after this function returns.
    columns.push_back(
        Hidden(FullNameColumn, [=](const TRecord& row) { return cells->FullName(row, usePreferredName); }));
    columns.push_back(Hidden(IDColumn, [=](const TRecord& row) { return cells->ID(row); }));
    columns.push_back(Hidden("colACTIVE", [=](const TRecord& row) { return cells->InactiveFlag(row); }));
    columns.push_back(Hidden("colSTATUS", [=](const TRecord& row) { return cells->Status(row); }));
}

void CreateContributionColumns(TGridColumns& columns, TContribSortColumns which)
{
    const auto lastNameFirst = [](const TRecord& row) {
        // The explicit QString completes the join; where Qt's string builder is switched on, the
        // lambda would otherwise return an unfinished expression.
        return QString(row.FieldAsString("last_name") + ' ' + row.FieldAsString("first_name"));
    };
    columns.push_back(Hidden("colCARSORT", Stored("carsort")));
    // Either way the name column is called colNAME, so a sort by name can use the same column name
    // for both kinds, whether it holds the last and first name or the family's.
    if (which == TContribSortColumns::WithEnvelope) {
        columns.push_back(Hidden("colENVNO", Stored("env_no")));
        columns.push_back(Hidden("colNAME", lastNameFirst));
    } else {
        columns.push_back(Hidden("colNAME", Stored("fam_name")));
    }
    columns.push_back(Hidden("colZIPCODE", Stored("zip")));
}

void CreateChangeReportColumns(TGridColumns& columns, const TDataDictionary& dictionary)
{
    const auto moment = [](const TRecord& row) { return row.FieldAsDateTime("action_dt"); };
    // Captured by reference, so a caption changed with SetDescription shows up the next time the
    // cell is read.
    const auto caption = [&dictionary](const TRecord& row) {
        return dictionary.GetDescription(row.FieldAsInteger("field_id"));
    };
    const TGridColumn report[] = {
        {.Name = "action_dt", .Caption = QObject::tr("Date Changed"), .Kind = TColumnKind::DateTime, .Value = moment},
        {.Name = "field_id", .Caption = QObject::tr("Field"), .Value = caption},
        {.Name = "descs", .Caption = QObject::tr("Description")},
        {.Name = "user_id", .Caption = QObject::tr("Changed By")},
    };
    // The report's columns receive the numbers 50000 to 50003, in the order above.
    for (int number = FirstChangeReportColumn; const TGridColumn& column : report)
        columns.emplace_back(column).Number = number++;
}

TGridColumn FieldColumn(const TCells& cells, int field)
{
    const TFieldInfo& info = cells->Field(field);
    TGridColumn column{.Name = info.GridFieldName, .Caption = info.userdesc, .Number = info.lbl_id};
    if (info.field_type == "P") {
        column.Kind = TColumnKind::Picture;
        column.Value = [=](const TRecord& row) { return cells->Picture(row); };
    } else if (info.field_type == "B") {
        column.Kind = TColumnKind::Boolean;
        column.Value = [=](const TRecord& row) { return TextToBool(cells->StoredValue(row, field)); };
    } else {
        column.Value = [=](const TRecord& row) { return cells->Text(row, field); };
    }
    // Dates and grades are shown as text but sorted by rank. As text, "02/01/2024" would come
    // before "12/01/2023"; their ranks, 20240201000000 and 20231201000000, put them right.
    if (SortsByStoredValue(info)) {
        column.SortValue = [=](const TRecord& row) {
            return StoredValueRank(cells->Field(field), cells->StoredValue(row, field));
        };
    }
    return column;
}

} // namespace

TGridColumns CreateGridColumns(const TGridKind& kind, const TCells& cells, const TDataDictionary& dictionary,
                               bool usePreferredName)
{
    TGridColumns columns;
    if (kind.ShowCheckboxes)
        columns.push_back(TagColumn("colTAG"));
    CreateSystemColumns(columns, cells, usePreferredName);
    if (kind.ContribSortColumns != TContribSortColumns::None)
        CreateContributionColumns(columns, kind.ContribSortColumns);
    if (kind.EnableChangeReportColumns)
        CreateChangeReportColumns(columns, dictionary);
    // Positions are those within the cells, where unknown and repeated fields have already been
    // dropped.
    for (int field = 0; field < cells->FieldCount(); ++field)
        columns.push_back(FieldColumn(cells, field));
    return columns;
}

QStringList ColumnsFor(const TGridKind& kind, const TDataDictionary& dictionary, const TFieldList& fields)
{
    QStringList columns = TGridCells::ColumnsFor(dictionary, kind.FieldType, fields);
    // Both kinds of mailing sort load the same four columns, although each shows only some of
    // them. The change report's columns are not added here, so the statement for such a grid has
    // to supply action_dt, field_id, descs and user_id itself.
    if (kind.ContribSortColumns != TContribSortColumns::None)
        columns += {"carsort", "env_no", "fam_name", "zip"};
    return columns;
}

bool IsFieldColumn(const TGridColumn& column)
{
    return column.Number > 0 && column.Number < FirstChangeReportColumn;
}

} // namespace harbane::checkin
