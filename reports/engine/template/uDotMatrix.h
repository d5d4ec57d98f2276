#pragma once

#include "reports/engine/template/uPages.h"
#include "reports/engine/template/uTextViews.h"

namespace harbane::reports {

/// Ten characters and six lines to the inch.
inline constexpr QSizeF CharacterCell{UnitsPerInch / 10, UnitsPerInch / 6};

/// With every edge on the nearest line of the character grid.
QRectF SnapToCharacters(const QRectF& bounds);

/// The bits of a `PrinterStyle`. An object is printed with its own and with those of its page.
enum class TPrinterStyleBit { Bold, Italic, Underline, SuperScript, SubScript, Condensed, Wide, Cpi12, Cpi15 };

class TDotMatrixPage : public TReportPage
{
public:
    int PrinterStyle = 0;

    const TKind& Kind() const override;
};

class TDotMatrixText : public TTextView
{
public:
    int PrinterStyle = 0;

    TItemStyle Look() const override;
    const TKind& Kind() const override;
};

/// Runs along the longer side of its bounds.
class TDotMatrixLine : public TView
{
public:
    int PrinterStyle = 0;

    TItemStyle Look() const override;
    const TKind& Kind() const override;
};

/// Kept in the template, and never sent to a printer.
class TDotMatrixCommand : public TView
{
public:
    QString Command;

    const TKind& Kind() const override;
};

} // namespace harbane::reports
