/*
 * Builds the look of a grid from the application's styles and loads or saves a grid's layout under
 * a name. The look can carry a callback that styles each record by the kind of person it shows.
 */
#include "checkin/frame/gridview/ui/ciGridView.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/ui/ciStyle.h"
#include "common/grid/VXGridLayout.h"
#include "common/system/VXErrorSystem.h"
#include "common/system/VXErrors.h"

namespace harbane::checkin {

TGridLook ThemeGridLook(int fontSize, std::function<TPersonRow(int)> kindOf)
{
    const TGridStyles& styles = AppStyle().GridStyles();
    // Rows and the selection bring only their ground, so that a person's own style shows on each of them.
    TGridLook look{.Content = {styles.Content.Font, styles.Content.Color, styles.Content.TextColor},
                   .EvenRow = {.Color = styles.EvenRow.Color},
                   .OddRow = {.Color = styles.OddRow.Color},
                   .Selected = {.Color = styles.SelectedRow.Color},
                   .FontSize = fontSize};
    // Without a callback no record style is set, and all rows keep the plain look.
    if (kindOf) {
        // The styles are captured by value, because the callback is kept in the look and runs long
        // after this function has returned.
        look.RecordStyle = [styles, kindOf = std::move(kindOf)](int record) -> TCellStyle {
            const TPersonRow kind = kindOf(record);
            if (kind == TPersonRow::Active)
                return {};
            const TGridStyle& style = kind == TPersonRow::Deceased ? styles.Deceased : styles.Inactive;
            return {.Font = style.Font, .TextColor = style.TextColor};
        };
    }
    return look;
}

void GridLayoutSettings(TGrid& grid, const QString& name, TSettingsAction action)
{
    try {
        const QString fileName = TAppPaths().CIGridSettingsINI;
        if (action == TSettingsAction::Save)
            SaveGridLayout(grid.Model(), fileName, name);
        else
            LoadGridLayout(grid.Model(), fileName, name);
    } catch (const EError& error) {
        // The error goes no further than the log, so the caller is not told that the layout was
        // not loaded or saved.
        LogException(error, &grid);
    }
}

} // namespace harbane::checkin
