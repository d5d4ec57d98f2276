#pragma once

#include "checkin/frame/grids/ciGridCells.h"
#include "common/grid/VXGridColumn.h"

namespace harbane::checkin {

enum class TContribSortColumns { None, WithEnvelope, ByFamilyName };

/// What kind of list of people a grid is.
struct TGridKind
{
    /// Its section in rq2grids.ini.
    QString GridName;
    TSelectFieldsType FieldType = TSelectFieldsType::ftIndividuals;
    bool ShowCheckboxes = false;
    /// Hidden columns to sort a mailing by: carrier route, envelope number, name and zip code.
    TContribSortColumns ContribSortColumns = TContribSortColumns::None;
    /// For rows that also have the columns action_dt, field_id, descs and user_id of the history of changes.
    bool EnableChangeReportColumns = false;
};

/// The hidden column with the person's or family's id, which is the grid's key.
inline const QString IDColumn = QStringLiteral("colID");
inline const QString FullNameColumn = QStringLiteral("colFULLNAME");

/// The tag column, the hidden columns, the optional ones, and one for each field. That of a field has the field's
/// number as its Number, and in five digits as its Name. They read whatever `cells` holds when they are asked.
TGridColumns CreateGridColumns(const TGridKind& kind, const std::shared_ptr<const TGridCells>& cells,
                               const TDataDictionary& dictionary, bool usePreferredName);

/// The columns of the table that such a grid reads.
QStringList ColumnsFor(const TGridKind& kind, const TDataDictionary& dictionary, const TFieldList& fields);

bool IsFieldColumn(const TGridColumn& column);

} // namespace harbane::checkin
