/*
 * Computes how a band's cells grow, push one another down and fit into the height they get. The
 * constructor finds the full height with all growth allowed, and LeadHeight the part that must not
 * be cut off from the band's start. Arrange then settles on a height, shortens the growth if
 * needed and moves the cells out as positioned items. It works on an expiring band, which is of no
 * use afterwards.
 */
#include "reports/engine/prepare/layout/uLaidBand.h"

#include <numeric>

namespace harbane::reports {

namespace {

qreal LowestEdge(const std::vector<QRectF>& bounds)
{
    qreal lowest = 0;
    for (const QRectF& each : bounds)
        lowest = std::max(lowest, each.bottom());
    return lowest;
}

// Goes by the designed bounds. The upper one must end above the lower one and share some width
// with it, so objects side by side do not push each other.
bool Pushes(const QRectF& upper, const QRectF& lower)
{
    return upper.bottom() <= lower.top() + Tolerance && upper.left() < lower.right() - Tolerance
           && lower.left() < upper.right() - Tolerance;
}

} // namespace

TLaidBand::TLaidBand(std::vector<TCell> cells, qreal designHeight, bool grows, bool splits)
    : FCells(std::move(cells)), FDesignHeight(designHeight), FHeight(designHeight), FSplits(splits)
{
    for (const TCell& cell : FCells) {
        FDesignBottom = std::max(FDesignBottom, cell.Bounds().bottom());
        FMostGrowth = std::max(FMostGrowth, cell.Growth);
        // A sub-report makes its band grow and split, whatever the band's own settings say.
        if (cell.Subreport)
            grows = FSplits = true;
    }
    if (grows && FMostGrowth > 0) {
        // Keeps the designed space below the lowest object: a band of 30 whose objects end at 25
        // becomes 65 high if they grow down to 60.
        const qreal footMargin = std::max<qreal>(0, FDesignHeight - FDesignBottom);
        FHeight = std::max(FDesignHeight, LowestEdge(GrownBounds(FMostGrowth)) + footMargin);
    }
}

qreal TLaidBand::LeadHeight() const
{
    qreal lead = 0;
    for (const TCell& cell : FCells) {
        const QRectF& bounds = cell.Bounds();
        // A sub-report counts only with its own lead, as the rest of it can go on elsewhere. Other
        // objects count down to their designed bottom.
        lead = std::max(lead, cell.Subreport ? bounds.top() + cell.Subreport->LeadHeight : bounds.bottom());
    }
    return std::min(lead, FHeight);
}

/// An object pushes down those under it, and objects that were designed on one line stay on one.
std::vector<QRectF> TLaidBand::GrownBounds(qreal mostGrowth) const
{
    std::vector<QRectF> grown;
    grown.reserve(FCells.size());
    for (const TCell& cell : FCells)
        grown.push_back(cell.Bounds());
    if (mostGrowth <= 0)
        return grown;

    // Sorts indices and not cells, so that the result stays in the order of FCells.
    std::vector<size_t> order(FCells.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [this](size_t index) { return FCells[index].Bounds().top(); });

    std::vector<size_t> lowered;
    for (auto line = order.begin(); line != order.end();) {
        const qreal top = FCells[*line].Bounds().top();
        const auto lineEnd = std::find_if(line, order.end(),
                                          [&](size_t index) { return FCells[index].Bounds().top() > top + Tolerance; });

        qreal shift = 0;
        // The largest push found for any object moves the whole line. If a text from 0 to 20 grows
        // by 15, an object below it at 25 moves to 40, and so do its neighbours on that line.
        for (const size_t index : std::span(line, lineEnd))
            for (const size_t upper : lowered)
                if (Pushes(FCells[upper].Bounds(), FCells[index].Bounds()))
                    shift = std::max(shift, grown[upper].bottom() - FCells[upper].Bounds().bottom());

        for (; line != lineEnd; ++line) {
            const qreal growth = std::min(FCells[*line].Growth, mostGrowth);
            grown[*line].adjust(0, shift, 0, shift + growth);
            // Only objects whose bottom has moved can push others, so the rest need not be looked
            // at again.
            if (shift + growth > 0)
                lowered.push_back(*line);
        }
    }
    return grown;
}

/// The longest texts give way first.
std::vector<QRectF> TLaidBand::BoundsWithin(qreal height) const
{
    // Never less than the designed bottom, so that a growth of 0 always fits and the search below
    // has a valid start.
    const qreal foot = std::max(height, FDesignBottom) + Tolerance / 10;
    if (std::vector<QRectF> grown = GrownBounds(FMostGrowth); LowestEdge(grown) <= foot)
        return grown;

    qreal fits = 0;
    qreal tooMuch = FMostGrowth;
    // Halves the gap between a growth limit that fits and one that does not. The limit holds for
    // each object: with 30, growths of 10 and 50 become 10 and 30.
    while (tooMuch - fits > Tolerance / 10) {
        const qreal middle = std::midpoint(fits, tooMuch);
        (LowestEdge(GrownBounds(middle)) <= foot ? fits : tooMuch) = middle;
    }
    return GrownBounds(fits);
}

TPiece TLaidBand::Arrange(qreal room) &&
{
    // The clamp needs FDesignHeight to be at most FHeight, which the constructor ensures. Less
    // room than the designed height still gives the designed height.
    TPiece piece{.Height = std::clamp(room, FDesignHeight, FHeight)};
    const std::vector<QRectF> grown = BoundsWithin(piece.Height);
    piece.Items.reserve(FCells.size());
    for (size_t index = 0; index < FCells.size(); ++index) {
        TCell& cell = FCells[index];
        QRectF& bounds = cell.Loose.Item.Bounds = grown[index];
        // Stretches the object to the band's foot but does not shorten one that already goes
        // beyond it.
        if (cell.ReachesFoot)
            bounds.setBottom(std::max(bounds.bottom(), piece.Height));
        if (cell.ReachesFoot || cell.Growth > 0)
            cell.Loose.Role = TLooseItem::TRole::Divisible;

        const TItemStyle& style = *cell.Loose.Item.Style;
        // The box of a sub-report becomes an item only if it has a frame or a fill to show.
        if (!cell.Subreport || style.Frame.HasLines() || style.Fill.Kind != TFillKind::None)
            piece.Items.push_back(std::move(cell.Loose));
        // Uses the grown position, so the contents move down with their box. Only Loose has been
        // moved out of the cell by now.
        if (cell.Subreport)
            piece.Add(std::move(*cell.Subreport), grown[index].topLeft());
    }
    return piece;
}

qreal HeightOf(const std::vector<TLaidBand>& bands)
{
    qreal height = 0;
    for (const TLaidBand& band : bands)
        height += band.Height();
    return height;
}

} // namespace harbane::reports
