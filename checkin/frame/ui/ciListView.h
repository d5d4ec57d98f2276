#pragma once

#include <QFont>
#include <QStringList>

class QTreeWidget;

namespace harbane::checkin {

/// A short, read-only list with columns, in which whole rows are selected. Long lists of people use the grid.
QTreeWidget* NewListView(const QString& objectName, const QStringList& headers);

/// Makes each column as wide as its texts.
void FitColumns(QTreeWidget& list);

/// Lines between the cells, so that the eye can follow a row's values across the columns.
void ShowGridLines(QTreeWidget& list);

enum class TColumnSort { Number, Decimal, Text, DateTime };

/// Sorts, and selects the first row. A value that cannot be read counts as empty; empty values come first in
/// ascending order, but last among decimals.
void SortListViewByColumn(QTreeWidget& list, Qt::SortOrder order, int column, TColumnSort kind);

QFont Bold(QFont font);

} // namespace harbane::checkin
