#pragma once

#include <QString>

class QTreeWidget;

namespace harbane {
class TGrid;
}

namespace harbane::checkin {

// Both show the list in the print preview, and return when that closes. `fileTitle` names the files that it saves and
// sends; a `recordCount` of 0 is left out of the footer.

/// With a `tagColumnIndex`, the preview can hide that column and change the grid's lines; both changes stay on the
/// grid.
void PrintGrid(const QString& title, const QString& fileTitle, int recordCount, TGrid& grid, int tagColumnIndex = -1);

void PrintListView(const QString& title, const QString& fileTitle, int recordCount, QTreeWidget& listView);

} // namespace harbane::checkin
