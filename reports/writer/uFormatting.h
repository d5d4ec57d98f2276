#pragma once

#include "reports/engine/template/uTextViews.h"
#include "reports/writer/uDesignDocument.h"
#include "reports/writer/uDesignGeometry.h"

namespace harbane::reports {

/// The formatting commands of the ribbon, by the numbers that its items carry.
enum class TFormatCommand {
    FontName = 0,
    FontSize = 1,
    Bold = 2,
    Italic = 3,
    Underline = 4,
    FontColor = 5,
    AlignLeft = 7,
    AlignCenter = 8,
    AlignRight = 9,
    AlignJustify = 10,
    AlignTop = 11,
    AlignMiddle = 12,
    AlignBottom = 13,
    FrameTop = 20,
    FrameBottom = 21,
    FrameLeft = 22,
    FrameRight = 23,
    FrameAll = 24,
    FrameClear = 25,
    FillColor = 26,
    BorderColor = 27,
    LineStyle = 28,
    FrameWidth = 29,
    Rotation = 30,
    SetToGrid = 31,
    Style = 33,
    // The styles of a dot-matrix printer's font, one bit each of a dot-matrix text's, line's or page's style.
    PrinterBold = 34,
    PrinterItalic = 35,
    PrinterUnderline = 36,
    PrinterSuperScript = 37,
    PrinterSubScript = 38,
    PrinterCondensed = 39,
    PrinterWide = 40,
    Printer12Cpi = 41,
    Printer15Cpi = 42,
};

/// The printer style's property that a dot-matrix command sets, such as "PrinterStyle.Bold"; empty for the others.
QString PrinterStyleProperty(TFormatCommand command);

/// What the item that gave the command holds.
struct TFormatValue
{
    bool Down = true; ///< of a toggle button or a checked menu item
    QString Text;     ///< of a box: a font name or size, a frame width, a style
    QColor Color;     ///< the working colour
    int Angle = 0;    ///< of a rotation item
    TLineStyle Line = TLineStyle::Solid;
};

/// The look that the last formatted text object had, which texts inserted later take.
class TSampleFormat
{
public:
    void SetAsSample(const TCustomTextView& text);
    void ApplySample(TCustomTextView& text) const;

private:
    TFill FFill;
    TFont FFont;
    bool FHasFont = false;
    TFrame FFrame;
    THAlign FHAlign = THAlign::Left;
    TVAlign FVAlign = TVAlign::Top;
    bool FRightToLeft = false;
};

/// Applies a formatting command to every selected object that may be changed, as one step, and returns how many it
/// changed. A font size or frame width that is no number above 0 changes nothing. The frame commands also change
/// objects whose restrictions forbid it, as the frame buttons always have.
int ApplyFormat(TDesignDocument& document, TFormatCommand command, const TFormatValue& value, TSampleFormat& sample,
                const TDesignLayout& layout = {});

} // namespace harbane::reports
