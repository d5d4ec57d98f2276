/*
 * Tags rows and stores column widths for a grid, working only through its model and selection.
 */
#include "checkin/frame/grids/ui/ciGridRoutines.h"

#include "checkin/frame/grids/ciGridSettings.h"
#include "common/system/VXErrorSystem.h"

namespace harbane::checkin {

void TagGridRows(TGrid& grid, TTagMode mode)
{
    // A single selected row counts as no choice: with one row selected all are tagged, with two
    // only those two.
    if (const std::vector<int> selected = grid.SelectedRecords(); selected.size() > 1)
        grid.Model().SetTags(selected, mode);
    else
        grid.Model().TagAll(mode);
}

void GridColumnWidthSettings(TGrid& grid, const TAppPaths& paths, const QString& name, TSettingsAction action)
{
    TGridModel& model = grid.Model();
    const std::vector<int> shown = model.ShownColumns();
    if (action == TSettingsAction::Load) {
        // Surplus saved widths are cut off, so the position stays within the shown columns;
        // columns beyond the saved list keep their width.
        for (int position = 0; const int width : LoadWidthList(paths, name).mid(0, std::ssize(shown)))
            model.SetColumnWidth(shown[position++], width);
        return;
    }

    QList<int> widths;
    for (const int column : shown)
        widths += model.Columns()[column].Width;
    try {
        SaveWidthList(paths, name, widths);
    } catch (const EError& error) {
        LogException(error, &grid);
    }
}

} // namespace harbane::checkin
