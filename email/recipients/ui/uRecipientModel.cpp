/*
 * Shows search rows sorted by the first column without moving the rows themselves. FOrder holds,
 * for each grid row, its position in FRows, and Row and data go through it. SetColumns drops the
 * rows, so it has to come before SetRows, which also takes its sort field from the columns.
 */
#include "email/recipients/ui/uRecipientModel.h"

#include <QCollator>

namespace harbane::email {

void TRecipientModel::SetColumns(QList<TResultColumn> columns)
{
    beginResetModel();
    FColumns = std::move(columns);
    FRows = THBQuery();
    FOrder.clear();
    endResetModel();
}

void TRecipientModel::SetRows(THBQuery rows)
{
    beginResetModel();
    FRows = std::move(rows);
    // For the names "lee", "Adams", "Brown" FOrder starts as 0, 1, 2 and ends as 1, 2, 0, so grid
    // row 0 shows record 1.
    FOrder.resize(FRows.RecordCount());
    std::iota(FOrder.begin(), FOrder.end(), 0);
    if (!FColumns.isEmpty()) {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        const QString& field = FColumns.first().Field;
        // The keys are read once per row, not at each comparison. A row without the field still
        // adds an empty key, which keeps keys[i] in line with record i.
        std::vector<QString> keys;
        keys.reserve(FOrder.size());
        for (const TRecord& row : FRows)
            keys.push_back(row.HasField(field) ? row.FieldAsString(field) : QString());
        // A stable sort keeps rows with equal names, such as "Lee" and "lee", in the order of the
        // query.
        std::ranges::stable_sort(FOrder,
                                 [&](qsizetype a, qsizetype b) { return collator.compare(keys[a], keys[b]) < 0; });
    }
    endResetModel();
}

const TRecord* TRecipientModel::Row(int row) const
{
    // Takes a grid row, not a position in FRows. The range test covers the -1 of an invalid index.
    return row >= 0 && row < int(FOrder.size()) ? &FRows[FOrder[row]] : nullptr;
}

int TRecipientModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent has to answer 0.
    return parent.isValid() ? 0 : int(FOrder.size());
}

int TRecipientModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(FColumns.size());
}

QVariant TRecipientModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    const TRecord* row = Row(index.row());
    // QList::value returns a temporary, with an empty field name for a column out of range;
    // binding its member to a const reference keeps it alive until the method ends.
    const QString& field = FColumns.value(index.column()).Field;
    return row && row->HasField(field) ? row->FieldAsString(field) : QString();
}

QVariant TRecipientModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return FColumns.value(section).Caption;
    return {};
}

} // namespace harbane::email
