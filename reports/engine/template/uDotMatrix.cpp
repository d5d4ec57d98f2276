/*
 * Fits objects to a character grid and turns their printer style bits into an ordinary item look.
 * TStyleBits joins an object's bits with those of its page; CharactersPerInch derives a pitch from
 * the result, and the text's Look turns that into font size, stretch and alignment, while the
 * line's Look picks a frame side and width. PrinterStyleOf offers the same bits to the property
 * tables as separate Booleans.
 */
#include "reports/engine/template/uDotMatrix.h"

#include "reports/engine/template/uPropertyTable.h"

#include <cmath>

namespace harbane::reports {

using namespace table;
using enum TPrinterStyleBit;

namespace {

// At this size a line of the fixed-pitch font fits the cell's height, and this much wider a letter fills its width.
constexpr qreal FontSize = 10.433;
constexpr qreal StretchAtTenToTheInch = 115;

// An object can add to the bits of its page but not clear them: on a page with Cpi15, a text with
// Cpi12 still prints at 15. Without a TDotMatrixPage above it, its own bits alone count.
class TStyleBits
{
public:
    TStyleBits(const TView& view, int own) : FBits(own)
    {
        if (const auto* page = view.Ancestor<TDotMatrixPage>())
            FBits |= page->PrinterStyle;
    }

    bool Has(TPrinterStyleBit bit) const { return (FBits & (1 << int(bit))) != 0; }

private:
    int FBits;
};

// Cpi15 wins over Cpi12. Cpi12 with Condensed gives 12 * 12 / 7, about 20.6, and Wide on top
// halves that to about 10.3.
qreal CharactersPerInch(TStyleBits style)
{
    const qreal pitch = style.Has(Cpi15) ? 15 : style.Has(Cpi12) ? 12 : 10;
    return pitch * (style.Has(Condensed) ? 12.0 / 7 : 1) / (style.Has(Wide) ? 2 : 1);
}

template <class TOwner>
TProperties PrinterStyleOf(int TOwner::*bits)
{
    TProperties properties;
    int mask = 1;
    // The names must stay in the order of TPrinterStyleBit, because the mask starts at bit 0 and
    // moves up by one for each: "Cpi12" is the eighth and gets 128, which is 1 << 7.
    for (const char* name :
         {"Bold", "Italic", "Underline", "SuperScript", "SubScript", "Condensed", "Wide", "Cpi12", "Cpi15"}) {
        properties.push_back(Computed<TOwner>(
            QStringLiteral("PrinterStyle.") + name, [=](const TOwner& owner) { return (owner.*bits & mask) != 0; },
            [=](TOwner& owner, bool on) { owner.*bits = on ? owner.*bits | mask : owner.*bits & ~mask; }));
        mask <<= 1;
    }
    return properties;
}

} // namespace

// Rounds the corners, not the size, so the size can change. Edges at 1.4 and 2.6 cells go to 1 and
// 3, while edges at 1.6 and 2.4 both go to 2 and leave no width.
QRectF SnapToCharacters(const QRectF& bounds)
{
    const auto snap = [](QPointF point) {
        return QPointF(std::round(point.x() / CharacterCell.width()) * CharacterCell.width(),
                       std::round(point.y() / CharacterCell.height()) * CharacterCell.height());
    };
    return {snap(bounds.topLeft()), snap(bounds.bottomRight())};
}

const TKind& TDotMatrixPage::Kind() const
{
    static const TKind kind =
        Declare<TDotMatrixPage>("DotMatrixPage", tr("Dot-Matrix Page"), TFamily::Page,
                                {PageProperties(), PrinterStyleOf(&TDotMatrixPage::PrinterStyle)});
    return kind;
}

TItemStyle TDotMatrixText::Look() const
{
    const TStyleBits style(*this, PrinterStyle);
    const qreal scale = style.Has(SuperScript) || style.Has(SubScript) ? 2.0 / 3 : 1;

    TItemStyle look = TTextView::Look();
    // Replaces the whole font, so colour and strike-out take the defaults of TFont. Dividing the
    // stretch by scale keeps smaller letters as wide as their cell: at pitch 10 a superscript gets
    // two thirds of the size and a stretch of 172, and a Wide text, at pitch 5, gets 230.
    look.Text.Font = {
        .Name = QStringLiteral("Courier New"),
        .Size = FontSize * scale,
        .Bold = style.Has(Bold),
        .Italic = style.Has(Italic),
        .Underline = style.Has(Underline),
        .Stretch = int(StretchAtTenToTheInch * 10 / CharactersPerInch(style) / scale),
    };
    look.Text.GapX = look.Text.GapY = 0;
    // With both bits set, superscript decides.
    if (scale < 1)
        look.Text.VAlign = style.Has(SuperScript) ? TVAlign::Top : TVAlign::Bottom;
    return look;
}

const TKind& TDotMatrixText::Kind() const
{
    static const TKind kind = Declare<TDotMatrixText>(
        "DotMatrixText", tr("Dot-Matrix Text"), TFamily::DotMatrixView,
        {ViewProperties(), LayoutProperties(), ContentProperties(), PrinterStyleOf(&TDotMatrixText::PrinterStyle)},
        {10 * CharacterCell.width(), CharacterCell.height()});
    return kind;
}

TItemStyle TDotMatrixLine::Look() const
{
    // Equal sides count as horizontal. Of the printer style, only Bold changes a line.
    TItemStyle look;
    (Width >= Height ? look.Frame.Top : look.Frame.Left) = true;
    look.Frame.Width = TStyleBits(*this, PrinterStyle).Has(Bold) ? 2 : 1;
    return look;
}

const TKind& TDotMatrixLine::Kind() const
{
    static const TKind kind = Declare<TDotMatrixLine>(
        "DotMatrixLine", tr("Dot-Matrix Line"), TFamily::DotMatrixView,
        {IdentityProperties(), BoundsProperties(), HandlerProperties(), PrinterStyleOf(&TDotMatrixLine::PrinterStyle)},
        {10 * CharacterCell.width(), 0});
    return kind;
}

const TKind& TDotMatrixCommand::Kind() const
{
    static const TProperties own{Member("Command", &TDotMatrixCommand::Command)};
    static const TKind kind =
        Declare<TDotMatrixCommand>("DotMatrixCommand", tr("Printer Command"), TFamily::DotMatrixView,
                                   {IdentityProperties(), BoundsProperties(), own}, CharacterCell);
    return kind;
}

} // namespace harbane::reports
