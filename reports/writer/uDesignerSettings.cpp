/*
 * Carries the report writer's settings between a struct and one section of an ini file, and turns
 * the chosen units into lengths. Load starts from the struct's defaults and replaces them with
 * what the file gives, bringing several numbers into range; Save writes under the same keys, so a
 * key renamed in one must be renamed in the other. The recent files pass through CommaText and
 * FromCommaText, which undo each other for names that are not empty. The unit functions answer in
 * report units, and Layout packs the grid and band settings into a TDesignLayout.
 */
#include "reports/writer/uDesignerSettings.h"

#include "common/settings/VXIniFile.h"

namespace harbane::reports {

namespace {

const QString Section = QStringLiteral("ReportWriterMainForm");

qreal ReadReal(const TIniFile& file, const QString& key, qreal fallback, bool zeroIsMissing = false)
{
    bool ok = false;
    const qreal value = file.ReadString(Section, key).toDouble(&ok);
    return !ok || !std::isfinite(value) || (zeroIsMissing && value <= 0) ? fallback : value;
}

/// The names as one line: each in double quotes, a quote in a name doubled, so that a comma in a folder's name
/// stays in it.
QString CommaText(const QStringList& names)
{
    QStringList quoted;
    // Each name is copied first, because replace works in place and the names are const.
    for (const QString& name : names)
        quoted << u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
    return quoted.join(u',');
}

/// The names of such a line; a name without quotes ends at the next comma.
QStringList FromCommaText(const QString& text)
{
    QStringList names;
    qsizetype at = 0;
    while (at < text.size()) {
        QString name;
        if (text[at] == u'"') {
            // Starts after the opening quote and ends on the closing one; a doubled quote adds one
            // quote and is stepped over whole. The line "a,b","c""d" gives a,b and c"d.
            for (++at; at < text.size(); ++at) {
                if (text[at] != u'"')
                    name += text[at];
                else if (at + 1 < text.size() && text[at + 1] == u'"')
                    name += text[++at];
                else
                    break;
            }
            // Anything between the closing quote and the next comma is dropped. Without a closing
            // quote the position is already the end of the text, so indexOf gives -1 and the loop
            // ends below.
            at = text.indexOf(u',', at);
        } else {
            const qsizetype comma = text.indexOf(u',', at);
            name = text.mid(at, comma < 0 ? -1 : comma - at);
            at = comma;
        }
        if (!name.isEmpty())
            names << name;
        if (at < 0)
            break;
        ++at;
    }
    return names;
}

} // namespace

TDesignerSettings TDesignerSettings::Load(const QString& fileName)
{
    TDesignerSettings settings;
    if (fileName.isEmpty())
        return settings;
    const TIniFile file(fileName);
    settings.Scale = std::clamp(ReadReal(file, "Scale", 1, true), 0.05, 20.0);
    settings.ShowGrid = file.ReadBool(Section, "ShowGrid", true);
    settings.GridAlign = file.ReadBool(Section, "GridAlign", true);
    settings.ShowRulers = file.ReadBool(Section, "ShowRulers", true);
    settings.ShowGuides = file.ReadBool(Section, "ShowGuides", true);
    settings.ShowObjectInspector = file.ReadBool(Section, "ShowObjectInspector", false);
    settings.ShowClassReference = file.ReadBool(Section, "ShowClassReference", false);
    settings.ShowCodeTab = file.ReadBool(Section, "ShowCodeTab", false);
    settings.ShowCodeSnippets = file.ReadBool(Section, "ShowCodeSnippets", false);
    const TDesignerSettings defaults;
    // The keys count from 1 and the array from 0, so Grids[0] is stored as Grid1. Each grid falls
    // back to its own default.
    for (size_t index = 0; index < settings.Grids.size(); ++index)
        settings.Grids[index] = ReadReal(file, QStringLiteral("Grid%1").arg(index + 1), defaults.Grids[index], true);
    // Clamping before the cast keeps Units on one of the four enumerators: a stored 7 gives
    // Characters. The file holds the position in the enum, so reordering the enum would change
    // what stored settings mean.
    settings.Units = TDesignerUnits(std::clamp(file.ReadInteger(Section, "Units", 0), 0, 3));
    settings.ScriptFontName = file.ReadString(Section, "ScriptFontName", defaults.ScriptFontName);
    settings.ScriptFontSize = file.ReadInteger(Section, "ScriptFontSize", defaults.ScriptFontSize);
    settings.MemoFontName = file.ReadString(Section, "MemoFontName", defaults.MemoFontName);
    settings.MemoFontSize = file.ReadInteger(Section, "MemoFontSize", defaults.MemoFontSize);
    settings.UseObjectFont = file.ReadBool(Section, "UseObjectFont", true);
    // A stored 0 is black, so only the presence of the key tells a chosen colour from none;
    // without it the colour stays invalid.
    if (file.ValueExists(Section, "WorkspaceColor")) {
        // Stored as the system of the templates stores a colour: blue in the high byte.
        const int value = file.ReadInteger(Section, "WorkspaceColor");
        settings.WorkspaceColor = QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    }
    settings.GridLCD = file.ReadBool(Section, "GridLCD", false);
    settings.EditAfterInsert = file.ReadBool(Section, "EditAfterInsert", false);
    settings.RecentFiles = FromCommaText(file.ReadString(Section, "RecentFiles"));
    settings.FreeBands = file.ReadBool(Section, "FreeBands", false);
    settings.BandsGap = std::max(0, file.ReadInteger(Section, "BandsGap", 4));
    settings.ShowBandCaptions = file.ReadBool(Section, "ShowBandCaptions", true);
    settings.DropFields = file.ReadBool(Section, "DropFields", true);
    settings.ShowStartup = file.ReadBool(Section, "ShowStartup", true);
    const QString watches = file.ReadString(Section, "WatchList");
    // Splitting an empty string would give a list with one empty watch.
    settings.WatchList = watches.isEmpty() ? QStringList() : watches.split('\n');
    return settings;
}

void TDesignerSettings::Save(const QString& fileName) const
{
    if (fileName.isEmpty())
        return;
    TIniFile::Update(fileName, [this](TIniFile& file) {
        const auto real = [&](const QString& key, qreal value) {
            file.WriteString(Section, key, QString::number(value));
        };
        real("Scale", Scale);
        file.WriteBool(Section, "ShowGrid", ShowGrid);
        file.WriteBool(Section, "GridAlign", GridAlign);
        file.WriteBool(Section, "ShowRulers", ShowRulers);
        file.WriteBool(Section, "ShowGuides", ShowGuides);
        file.WriteBool(Section, "ShowObjectInspector", ShowObjectInspector);
        file.WriteBool(Section, "ShowClassReference", ShowClassReference);
        file.WriteBool(Section, "ShowCodeTab", ShowCodeTab);
        file.WriteBool(Section, "ShowCodeSnippets", ShowCodeSnippets);
        for (size_t index = 0; index < Grids.size(); ++index)
            real(QStringLiteral("Grid%1").arg(index + 1), Grids[index]);
        file.WriteInteger(Section, "Units", int(Units));
        file.WriteString(Section, "ScriptFontName", ScriptFontName);
        file.WriteInteger(Section, "ScriptFontSize", ScriptFontSize);
        file.WriteString(Section, "MemoFontName", MemoFontName);
        file.WriteInteger(Section, "MemoFontSize", MemoFontSize);
        file.WriteBool(Section, "UseObjectFont", UseObjectFont);
        // The components of an invalid colour are 0, so writing them would turn the system's
        // colour into a stored black.
        if (WorkspaceColor.isValid())
            file.WriteInteger(Section, "WorkspaceColor",
                              WorkspaceColor.red() | WorkspaceColor.green() << 8 | WorkspaceColor.blue() << 16);
        file.WriteBool(Section, "GridLCD", GridLCD);
        file.WriteBool(Section, "EditAfterInsert", EditAfterInsert);
        file.WriteBool(Section, "LocalizedOI", LocalizedInspector);
        file.WriteString(Section, "RecentFiles", CommaText(RecentFiles));
        file.WriteBool(Section, "FreeBands", FreeBands);
        file.WriteInteger(Section, "BandsGap", BandsGap);
        file.WriteBool(Section, "ShowBandCaptions", ShowBandCaptions);
        file.WriteBool(Section, "DropFields", DropFields);
        file.WriteBool(Section, "ShowStartup", ShowStartup);
        file.WriteString(Section, "WatchList", WatchList.join('\n'));
    });
}

// A length in the given units times the result is in report units: 2 inches are 192. Pixels leave
// the switch for the final 1, since a report unit is as large as a pixel here.
qreal UnitSize(TDesignerUnits units)
{
    switch (units) {
    case TDesignerUnits::Centimetres:
        return 10 * UnitsPerMillimetre;
    case TDesignerUnits::Inches:
        return UnitsPerInch;
    case TDesignerUnits::Pixels:
        break;
    case TDesignerUnits::Characters:
        return UnitsPerInch / 10;
    }
    return 1;
}

QString UnitsName(TDesignerUnits units)
{
    switch (units) {
    case TDesignerUnits::Centimetres:
        return QObject::tr("Centimeters");
    case TDesignerUnits::Inches:
        return QObject::tr("Inches");
    case TDesignerUnits::Pixels:
        return QObject::tr("Pixels");
    case TDesignerUnits::Characters:
        break;
    }
    return QObject::tr("Characters");
}

TDesignerUnits NextUnits(TDesignerUnits units)
{
    switch (units) {
    case TDesignerUnits::Centimetres:
        return TDesignerUnits::Inches;
    case TDesignerUnits::Inches:
        return TDesignerUnits::Pixels;
    // Characters is not on the round, but the step from it leads back to centimetres.
    case TDesignerUnits::Pixels:
    case TDesignerUnits::Characters:
        break;
    }
    return TDesignerUnits::Centimetres;
}

// At 96 report units to the inch, centimetres give about 22.7, inches 28.8 and characters 16,
// which is six lines to the inch.
qreal DefaultBandHeightOf(TDesignerUnits units)
{
    switch (units) {
    case TDesignerUnits::Centimetres:
        return 6 * UnitsPerMillimetre;
    case TDesignerUnits::Inches:
        return 0.3 * UnitsPerInch;
    case TDesignerUnits::Pixels:
        return 20;
    case TDesignerUnits::Characters:
        break;
    }
    return UnitsPerInch / 6;
}

QSizeF DefaultObjectSizeOf(TDesignerUnits units)
{
    switch (units) {
    case TDesignerUnits::Centimetres:
        return {25 * UnitsPerMillimetre, 5 * UnitsPerMillimetre};
    case TDesignerUnits::Inches:
        return {UnitsPerInch, 0.2 * UnitsPerInch};
    case TDesignerUnits::Pixels:
        return {80, 16};
    case TDesignerUnits::Characters:
        break;
    }
    return {UnitsPerInch, UnitsPerInch / 6};
}

// Each unit has its own entry, so changing Units switches to another grid instead of converting
// the old one. By default centimetres give 0.1 × 10 mm, about 3.8 report units, inches 9.6 and
// pixels 4.
qreal TDesignerSettings::GridUnits() const
{
    switch (Units) {
    case TDesignerUnits::Centimetres:
        return Grids[0] * 10 * UnitsPerMillimetre;
    case TDesignerUnits::Inches:
        return Grids[1] * UnitsPerInch;
    case TDesignerUnits::Pixels:
        return Grids[2];
    case TDesignerUnits::Characters:
        break;
    }
    // The character grid is one cell wide and cannot be set; Grids[3] is for dialog pages and
    // plays no part here.
    return UnitsPerInch / 10;
}

// Grid is filled in even when GridAlign is off, since the SetToGrid command divides by it without
// looking at SnapToGrid. BandsGap needs its cast because braces refuse to narrow an int to a real.
TDesignLayout TDesignerSettings::Layout(qreal bandCaption) const
{
    return {.BandCaption = bandCaption,
            .BandsGap = qreal(BandsGap),
            .FreeBands = FreeBands,
            .Grid = GridUnits(),
            .SnapToGrid = GridAlign};
}

} // namespace harbane::reports
