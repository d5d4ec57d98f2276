/*
 * Designer settings are turned into the texts of an options dialog and back again. On the way back
 * every number that applies is parsed into locals first, and the settings are written only when
 * all have passed, so a rejected entry leaves them as they were. The result names the first box
 * that failed, which lets the caller point at it. Resetting to defaults works on the same settings
 * but carries the user's own lists over.
 */
#include "reports/writer/editors/uDesignerOptions.h"

namespace harbane::reports {

namespace {

// Ten significant digits hide binary rounding, so 0.1 reads "0.1"; the point it writes is accepted
// by ReadDecimal.
QString DecimalText(qreal value)
{
    return QString::number(value, 'g', 10);
}

/// Either separator is taken, so that "0,25" means what it says on any computer.
std::optional<qreal> ReadDecimal(const QString& text)
{
    QString plain = text;
    // All commas become points, so "1,5" reads as 1.5, but "1.000,5" turns into "1.000.5" and is
    // refused: thousands separators are not supported.
    plain.remove(u' ').replace(u',', u'.');
    bool ok = false;
    const qreal value = plain.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// Text such as "10.5" or a number too large for an int gives nothing instead of a rounded or cut
// value.
std::optional<int> ReadWhole(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

TDesignerOptionsEntry OptionsEntryOf(const TDesignerSettings& settings, bool unitsEnabled)
{
    // Characters are presented as centimetres. Applying the entry with the units enabled then
    // stores centimetres; with them disabled the old unit stays.
    return {
        .Units = settings.Units == TDesignerUnits::Characters ? TDesignerUnits::Centimetres : settings.Units,
        .UnitsEnabled = unitsEnabled,
        .CentimetreGrid = DecimalText(settings.Grids[0]),
        .InchGrid = DecimalText(settings.Grids[1]),
        .PixelGrid = DecimalText(settings.Grids[2]),
        .DialogGrid = DecimalText(settings.Grids[3]),
        .ShowGrid = settings.ShowGrid,
        .GridAlign = settings.GridAlign,
        .ShowRulers = settings.ShowRulers,
        .ShowObjectInspector = settings.ShowObjectInspector,
        .ScriptFontName = settings.ScriptFontName,
        .ScriptFontSize = QString::number(settings.ScriptFontSize),
        .MemoFontName = settings.MemoFontName,
        .MemoFontSize = QString::number(settings.MemoFontSize),
        .UseObjectFont = settings.UseObjectFont,
        .WorkspaceColor = settings.WorkspaceColor,
        .GridLCD = settings.GridLCD,
        .EditAfterInsert = settings.EditAfterInsert,
        .FreeBands = settings.FreeBands,
        .BandsGap = QString::number(settings.BandsGap),
        .ShowBandCaptions = settings.ShowBandCaptions,
        .DropFields = settings.DropFields,
    };
}

std::optional<TOptionsNumber> ApplyOptionsEntry(const TDesignerOptionsEntry& entry, TDesignerSettings& settings)
{
    using enum TOptionsNumber;
    std::array<qreal, 4> grids = settings.Grids;
    const std::array<std::pair<TOptionsNumber, const QString*>, 4> gridTexts{{{CentimetreGrid, &entry.CentimetreGrid},
                                                                              {InchGrid, &entry.InchGrid},
                                                                              {PixelGrid, &entry.PixelGrid},
                                                                              {DialogGrid, &entry.DialogGrid}}};
    for (size_t index = 0; index < grids.size(); ++index) {
        // Indexes 0 to 2 are the grids of the units and 3 is the dialog grid. When the units are
        // off, the first three are not even parsed, so bad text in them cannot block OK, and the
        // copy keeps their old values.
        if (index < 3 && !entry.UnitsEnabled)
            continue;
        const auto grid = ReadDecimal(*gridTexts[index].second);
        if (!grid || *grid <= 0)
            return gridTexts[index].first;
        grids[index] = *grid;
    }
    const auto gap = ReadWhole(entry.BandsGap);
    if (!gap || *gap < 0)
        return BandsGap;
    const auto scriptSize = ReadWhole(entry.ScriptFontSize);
    if (!scriptSize || *scriptSize <= 0)
        return ScriptFontSize;
    const auto memoSize = ReadWhole(entry.MemoFontSize);
    if (!memoSize || *memoSize <= 0)
        return MemoFontSize;

    // Nothing from here on can be refused, so the settings are never left half applied.
    settings.Grids = grids;
    if (entry.UnitsEnabled)
        settings.Units = entry.Units;
    settings.ShowGrid = entry.ShowGrid;
    settings.ShowRulers = entry.ShowRulers;
    settings.ShowObjectInspector = entry.ShowObjectInspector;
    settings.GridAlign = entry.GridAlign;
    settings.EditAfterInsert = entry.EditAfterInsert;
    settings.ShowBandCaptions = entry.ShowBandCaptions;
    settings.DropFields = entry.DropFields;
    settings.FreeBands = entry.FreeBands;
    settings.BandsGap = *gap;
    settings.ScriptFontName = entry.ScriptFontName;
    settings.ScriptFontSize = *scriptSize;
    settings.MemoFontName = entry.MemoFontName;
    settings.MemoFontSize = *memoSize;
    settings.UseObjectFont = entry.UseObjectFont;
    settings.WorkspaceColor = entry.WorkspaceColor;
    settings.GridLCD = entry.GridLCD;
    settings.ShowStartup = false;
    return std::nullopt;
}

void RestoreDefaultOptions(TDesignerSettings& settings)
{
    TDesignerSettings defaults;
    // Both lists must be moved out before the assignment below replaces the whole of the settings.
    defaults.RecentFiles = std::move(settings.RecentFiles);
    defaults.WatchList = std::move(settings.WatchList);
    settings = std::move(defaults);
}

} // namespace harbane::reports
