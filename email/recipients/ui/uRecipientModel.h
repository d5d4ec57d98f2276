#pragma once

#include "email/recipients/uRecipientSearch.h"

#include <QAbstractTableModel>

namespace harbane::email {

/// The rows of a search, in the columns of its kind, ordered by the first column.
class TRecipientModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetColumns(QList<TResultColumn> columns);
    /// One reset, whatever the number of rows.
    void SetRows(THBQuery rows);
    void Clear() { SetRows(THBQuery()); }

    const TRecord* Row(int row) const;
    bool IsEmpty() const { return FRows.IsEmpty(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<TResultColumn> FColumns;
    THBQuery FRows;
    std::vector<qsizetype> FOrder;
};

} // namespace harbane::email
