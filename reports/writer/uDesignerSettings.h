#pragma once

#include "reports/writer/uDesignGeometry.h"

#include <QStringList>

namespace harbane::reports {

/// The units in which the report writer measures.
enum class TDesignerUnits { Centimetres, Inches, Pixels, Characters };

/// How many report units (1/96 inch) one of the units is: a character cell is a tenth of an inch wide.
qreal UnitSize(TDesignerUnits units);
/// "Centimeters", "Inches", "Pixels" or "Characters", as the status bar shows them.
QString UnitsName(TDesignerUnits units);
/// Centimetres, inches, pixels, and centimetres again, as a double click on the status bar goes round.
TDesignerUnits NextUnits(TDesignerUnits units);
/// The height of a new band, and the size of a new object whose kind gives none, in the units: 0.6 cm, 0.3 inch,
/// 20 pixels or a line; 2.5 × 0.5 cm, 1 × 0.2 inch, 80 × 16 pixels or 10 × 1 characters.
qreal DefaultBandHeightOf(TDesignerUnits units);
QSizeF DefaultObjectSizeOf(TDesignerUnits units);

/// What the report writer keeps from one use to the next, in section "ReportWriterMainForm" of its settings file.
struct TDesignerSettings
{
    qreal Scale = 1;
    bool ShowGrid = true;
    bool GridAlign = true;
    bool ShowRulers = true;
    bool ShowGuides = true;
    bool ShowObjectInspector = false;
    bool ShowClassReference = false;
    bool ShowCodeTab = false;
    bool ShowCodeSnippets = false;
    /// Of centimetres, inches, pixels and dialog pages, each in its own units.
    std::array<qreal, 4> Grids{0.1, 0.1, 4, 4};
    TDesignerUnits Units = TDesignerUnits::Centimetres;
    QString ScriptFontName = QStringLiteral("Courier New");
    int ScriptFontSize = 10;
    QString MemoFontName = QStringLiteral("Arial");
    int MemoFontSize = 10;
    bool UseObjectFont = true;
    QColor WorkspaceColor; ///< invalid for the system's window colour
    bool GridLCD = false;
    bool EditAfterInsert = false;
    /// Whether the object inspector shows the properties under translated names. It shows their own names, since
    /// the engine speaks one language, so this is written as it is and never read.
    bool LocalizedInspector = false;
    QStringList RecentFiles;
    bool FreeBands = false;
    int BandsGap = 4;
    bool ShowBandCaptions = true;
    bool DropFields = true;
    bool ShowStartup = true;
    QStringList WatchList;

    /// Missing keys keep these defaults, and so does a grid stored as 0 or as no number. A missing file is no error.
    static TDesignerSettings Load(const QString& fileName);
    /// Throws EFileError, and leaves the file as it was.
    void Save(const QString& fileName) const;

    /// The grid of the units, in report units.
    qreal GridUnits() const;
    TDesignLayout Layout(qreal bandCaption) const;
};

} // namespace harbane::reports
