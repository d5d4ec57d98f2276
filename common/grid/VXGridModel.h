#pragma once

#include "common/grid/VXGridColumn.h"
#include "common/grid/VXGridRanks.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>

namespace harbane {

enum class TRowOrder { Data, Shown };
enum class TTagMode { Tag, Untag, Reverse };

/// One line of a grid: a record, or the heading of a group.
struct TGridRow
{
    int Record = -1;
    int Group = -1;

    bool IsGroup() const { return Group >= 0; }
};

struct TGridGroup
{
    QString Caption; ///< "Room: Nursery"
    int Level = 0;
    QString Path; ///< tells it from every other group, whatever the sorting
};

/// How the rows are ordered and thinned out. It outlasts a load, as far as its columns do.
struct TGridArrangement
{
    std::optional<TSortKey> Sort;
    QList<TSortKey> Groups;                ///< the outermost first
    QHash<QString, QSet<QString>> Filters; ///< by column: the texts that pass
    QString FindText;                      ///< part of any shown cell, in any letter case
};

/// All that a grid holds and knows, without its looks.
///
/// A *record* is an index into the table and a *column* an index into Columns(): neither changes when the user sorts,
/// groups, filters or moves. A *row* is a line on the screen. A record that a filter hides keeps its tag and the
/// focus, but counts for neither until it is back.
class TGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Loading. New records are tagged, and after a load none has the focus.

    /// Throws EError, and changes nothing, when the table has records but lacks a column's field.
    void Load(TGridColumns columns, THBVirtualTable table);
    /// Keeps the columns as the user has left them.
    void Load(THBVirtualTable table);
    void SetColumns(TGridColumns columns) { Load(std::move(columns), THBVirtualTable()); }
    void Clear() { Load(THBVirtualTable(FTable.Fields())); }
    /// Matches the fields by name.
    void Append(const THBVirtualTable& more);
    /// The records behind them move up.
    void Remove(const std::vector<int>& records);
    void SetValue(int record, const QString& field, const QVariant& value) { SetValues(field, {{record, value}}); }
    void SetValues(const QString& field, const std::vector<std::pair<int, QVariant>>& values);

    // Records and cells

    const THBVirtualTable& Table() const { return FTable; }
    const TRecord& Record(int record) const { return FTable[record]; }
    int RecordCount() const { return int(FTable.RecordCount()); }
    /// Those that pass the filters, whether their group is open or not.
    std::vector<int> Records(TRowOrder order = TRowOrder::Shown) const;
    int ListedCount() const { return int(FListed.size()); }
    /// A cell whose reader fails says so, and the failure is logged.
    QVariant Value(int record, int column) const;
    QString Text(int record, int column) const { return CellText(FColumns[column].Kind, Value(record, column)); }

    /// The name of a column, or else of a field of the table.
    void SetKeyColumn(const QString& name);
    QString Key(int record) const;
    std::optional<int> FindKey(const QString& key) const;

    // Columns

    const TGridColumns& Columns() const { return FColumns; }
    std::optional<int> FindColumn(const QString& name) const;
    /// All of them, from left to right.
    const std::vector<int>& ColumnOrder() const { return FColumnOrder; }
    /// From left to right, without those that are hidden or grouped by.
    std::vector<int> ShownColumns() const;
    bool IsColumnShown(int column) const;
    void MoveColumn(int column, int position);
    void SetColumnWidth(int column, int width);
    void SetColumnVisible(int column, bool visible);

    // Sorting, grouping and filtering

    const TGridArrangement& Arrangement() const { return FArrangement; }
    /// Leaves out what names no suitable column.
    void SetArrangement(TGridArrangement arrangement);
    void SetSort(const std::optional<TSortKey>& sort);
    void SetGroups(const QList<TSortKey>& groups);
    /// Adds an innermost group level.
    void GroupBy(const QString& column);
    void Ungroup(const QString& column);
    void ResetGrouping() { SetGroups({}); }
    bool IsGroupedBy(const QString& column) const;
    /// No texts end the column's filter.
    void SetColumnFilter(const QString& column, const QSet<QString>& texts);
    void SetFindText(const QString& text);
    /// The columns' filters and the find text.
    void ClearFilters();
    /// Every text of the column once, in its order.
    QStringList ColumnValues(int column) const;
    /// The first listed record whose cell begins so, in any letter case.
    std::optional<int> FindPrefix(int column, const QString& prefix) const;

    // Rows

    TGridRow RowAt(int row) const { return FRows[row]; }
    /// Nothing while a filter or a closed group hides the record.
    std::optional<int> RowOf(int record) const;
    /// The rows as they would be with every group open.
    const std::vector<TGridRow>& AllRows() const { return FAllRows; }
    const TGridGroup& GroupAt(int group) const { return FGroups[group]; }
    bool IsExpanded(int group) const { return FGroupsOpen != FToggledGroups.contains(FGroups[group].Path); }
    void SetExpanded(int group, bool expanded);
    void ExpandAll() { OpenAllGroups(true); }
    void CollapseAll() { OpenAllGroups(false); }

    /// Nothing, too, while the record has no row.
    std::optional<int> FocusedRecord() const;
    /// Opens the groups that it lies in.
    void SetFocusedRecord(std::optional<int> record);

    // Tags

    bool IsTagged(int record) const { return FTags[record]; }
    void SetTagged(int record, bool tagged) { SetTags({record}, tagged ? TTagMode::Tag : TTagMode::Untag); }
    void SetTags(const std::vector<int>& records, TTagMode mode);
    /// These three see only the records that pass the filters.
    void TagAll(TTagMode mode) { SetTags(FListed, mode); }
    std::vector<int> TaggedRecords(TRowOrder order = TRowOrder::Shown) const;
    int TaggedCount() const;

    /// Goes up whenever record numbers or cells come to mean something else.
    int Revision() const { return FRevision; }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(FRows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(FColumns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    /// The records, those that pass the filters or their tags may have changed.
    void CountsChanged();
    void TagsChanged();
    /// FocusedRecord() is another record, or none.
    void FocusChanged();
    /// Order, widths or visibility.
    void ColumnLayoutChanged();

private:
    /// What is worked out for a whole column, when first needed.
    struct TColumnCache
    {
        std::optional<std::vector<QString>> Texts;
        std::optional<TRanks> Ranks;
    };

    void Adopt(THBVirtualTable table, std::vector<qsizetype> fields);
    void ForgetCells();
    QVariant Read(const TGridColumn::TCellReader& reader, int record) const;
    QVariant SortValue(int record, int column) const;
    const std::vector<QString>& Texts(int column) const;
    const TRanks& Ranks(int column) const;
    bool Arranges(int column) const;

    /// Makes a change and lays the rows out anew, as one reset.
    void Rearrange(const std::function<void()>& change);
    void Reopen(const std::function<void()>& change);
    void DropUnfitArrangement();
    std::vector<int> FilteredRecords() const;
    void ArrangeRecords();
    void ListOpenRows();
    void OpenAllGroups(bool open);
    void Reveal(int record);
    void ReportFocus();

    TGridColumns FColumns;
    std::vector<int> FColumnOrder;
    std::vector<qsizetype> FFieldOfColumn; ///< -1 for none
    THBVirtualTable FTable;
    std::vector<bool> FTags;
    QString FKeyColumn;
    int FRevision = 0;

    TGridArrangement FArrangement;
    std::vector<int> FListed;
    std::vector<TGridGroup> FGroups;
    std::vector<TGridRow> FAllRows;
    std::vector<TGridRow> FRows;
    std::vector<int> FRowOfRecord;
    bool FGroupsOpen = true;
    QSet<QString> FToggledGroups; ///< the exceptions to that

    std::optional<int> FFocused;
    std::optional<int> FReportedFocus;

    mutable std::vector<TColumnCache> FCaches;
    mutable QHash<QString, int> FRecordOfKey;
    mutable bool FFailureLogged = false;
};

} // namespace harbane
