#pragma once

#include "reports/writer/uDesignerSettings.h"

namespace harbane::reports {

/// The designer options as their dialog shows them: the numbers as the user typed them.
struct TDesignerOptionsEntry
{
    TDesignerUnits Units = TDesignerUnits::Centimetres;
    /// Off on a dialog page, whose grid alone may then change.
    bool UnitsEnabled = true;
    QString CentimetreGrid;
    QString InchGrid;
    QString PixelGrid;
    QString DialogGrid;
    bool ShowGrid = true;
    bool GridAlign = true;
    bool ShowRulers = true;
    bool ShowObjectInspector = false;
    QString ScriptFontName;
    QString ScriptFontSize;
    QString MemoFontName;
    QString MemoFontSize;
    bool UseObjectFont = true;
    QColor WorkspaceColor;
    bool GridLCD = false;
    bool EditAfterInsert = false;
    bool FreeBands = false;
    QString BandsGap;
    bool ShowBandCaptions = true;
    bool DropFields = true;
};

/// The boxes that hold a number, in the order in which they are checked.
enum class TOptionsNumber { CentimetreGrid, InchGrid, PixelGrid, DialogGrid, BandsGap, ScriptFontSize, MemoFontSize };

TDesignerOptionsEntry OptionsEntryOf(const TDesignerSettings& settings, bool unitsEnabled);

/// Applies the entry on OK. Every number is checked first: grids and font sizes above 0, the gap 0 or more, a comma
/// or a point as the decimal separator and blanks left out. The first one that fails is returned, and then nothing
/// is applied. Without the units, their grids stay as they were too.
std::optional<TOptionsNumber> ApplyOptionsEntry(const TDesignerOptionsEntry& entry, TDesignerSettings& settings);

/// "Restore defaults": the options as a new user has them. The recent files and the watch list are the user's work,
/// not options, and stay.
void RestoreDefaultOptions(TDesignerSettings& settings);

} // namespace harbane::reports
