/*
 * Cuts a piece that is too tall into parts, each with its top at 0. The entries stay in the
 * coordinates of the piece, ordered by their top, while FTop moves down to where the rest begins.
 * Take looks for a cut that spares what should stay whole; CutAt moves what lies above it into the
 * part and divides what crosses it, and PieceOf restores the order of painting.
 */
#include "reports/engine/prepare/layout/uPieceSplitter.h"

#include "reports/engine/pages/uRichText.h"

namespace harbane::reports {

using enum TLooseItem::TRole;

TPieceSplitter::TPieceSplitter(TPiece piece, TTextMeasurer& measurer) : FMeasurer(measurer), FBottom(piece.Height)
{
    for (TLooseItem& loose : piece.Items)
        FEntries.push_back({std::move(loose), FEntries.size()});
    std::ranges::stable_sort(FEntries, {}, [](const TEntry& entry) { return entry.Bounds().top(); });
}

TPiece TPieceSplitter::Take(qreal room, bool mustAdvance)
{
    if (FBottom - FTop <= room + Tolerance) {
        FAtEnd = true;
        return PieceOf({std::move_iterator(FEntries.begin()), std::move_iterator(FEntries.end())}, FBottom - FTop);
    }
    if (const qreal cut = CleanCut(FTop + room); cut > FTop + Tolerance)
        return CutAt(cut, mustAdvance);
    // Where no clean cut exists, an empty part sends the caller to a new page. If that would be no
    // help, the cut goes through the items, at least 1 below FTop.
    return mustAdvance ? CutAt(FTop + std::max(room, 2 * Tolerance), true) : TPiece();
}

/// The lowest line that runs through nothing that should stay whole.
qreal TPieceSplitter::CleanCut(qreal lowest) const
{
    // One pass upwards is enough, as the entries already passed start at or below the new cut.
    // From 300, an item from 280 to 320 lifts the cut to 280, and one from 250 to 290 then lifts
    // it to 250.
    qreal cut = lowest;
    const auto below = std::ranges::find_if(FEntries, [&](const TEntry& entry) { return entry.Bounds().top() >= cut; });
    for (auto entry = std::make_reverse_iterator(below); entry != FEntries.rend(); ++entry)
        if (entry->Loose.Role != Divisible && entry->Bounds().bottom() > cut + Tolerance)
            cut = std::min(cut, entry->Bounds().top());
    return cut;
}

TPiece TPieceSplitter::CutAt(qreal cut, bool mustAdvance)
{
    std::vector<TEntry> heads;
    std::vector<std::pair<TEntry, qreal>> rests;
    // A rest can need more than was left of its item, and all that lies below then moves down by as much.
    qreal shift = 0;

    for (; !FEntries.empty() && FEntries.front().Bounds().top() < cut - Tolerance; FEntries.pop_front()) {
        TEntry& entry = FEntries.front();
        const qreal overhang = entry.Bounds().bottom() - cut;
        if (overhang > Tolerance && entry.Loose.Role != KeepTogether) {
            TDivision division = Divide(entry.Loose.Item, cut, mustAdvance);
            // The marks hold positions in the undivided text, so neither part can use them.
            if (division.HasHead)
                entry.Loose.PageNumbers.clear();
            if (division.Rest) {
                // With the cut at 300, a rest that needs 40 where 30 was left gives a shift of 10:
                // FTop becomes 290, and an item at 335 lies 45 below the top of the next part
                // instead of 35.
                shift = std::max(shift, division.RestHeight - overhang);
                rests.emplace_back(entry, division.RestHeight).first.Loose.Item.Content = std::move(*division.Rest);
            }
            if (!division.HasHead)
                continue;
            entry.Bounds().setBottom(cut);
        }
        heads.push_back(std::move(entry));
    }

    // Must come before FTop changes, since PieceOf subtracts it.
    TPiece head = PieceOf(std::move(heads), cut - FTop);
    FTop = cut - shift;
    for (auto& [rest, height] : rests) {
        // The bounds were copied before the head was shortened, so a divisible box reaches from
        // the new top to its old bottom, while the others get just the height of their rest.
        if (rest.Loose.Role == Divisible)
            rest.Bounds().setTop(FTop);
        else
            rest.Bounds() = {rest.Bounds().left(), FTop, rest.Bounds().width(), height};
        FEntries.push_front(std::move(rest));
    }
    return head;
}

/// Leaves the head's content in the item.
TPieceSplitter::TDivision TPieceSplitter::Divide(TPageItem& item, qreal cut, bool mustAdvance) const
{
    const QSizeF box(item.Bounds.width(), cut - item.Bounds.top());
    const qreal overhang = item.Bounds.bottom() - cut;

    if (item.As<TShapeItem>())
        return {.Rest = item.Content, .RestHeight = overhang};

    if (const auto* text = item.As<TTextItem>()) {
        const TTextStyle& style = item.Style->Text;
        const TTextSplit split = FMeasurer.Split(text->Text, style, box);
        if (!split.Head.isEmpty() || split.Rest.isEmpty()) {
            if (!split.Rest.isEmpty())
                item.Content = TTextItem{.Text = split.Head};
            // An empty rest is returned too, so that the box goes on below the cut.
            return {.Rest = TTextItem{.Text = split.Rest},
                    .RestHeight = std::max(overhang, FMeasurer.NeededHeight(split.Rest, style, box.width()))};
        }
    } else if (auto* rich = item.As<TRichTextItem>()) {
        const TRichTextSplit split = SplitRichText(rich->Rtf, box);
        if (!split.Head.isEmpty()) {
            rich->Rtf = split.Head;
            return {.Rest = TRichTextItem{split.Rest},
                    .RestHeight = std::max(overhang, RichTextHeight(split.Rest, box.width()))};
        }
    }

    // What cannot be divided goes to the next page, unless it has a page to itself already: then it is made to fit.
    if (mustAdvance && item.Bounds.top() <= FTop + Tolerance)
        return {};
    return {.HasHead = false, .Rest = item.Content, .RestHeight = item.Bounds.height()};
}

TPiece TPieceSplitter::PieceOf(std::vector<TEntry> entries, qreal height) const
{
    std::ranges::sort(entries, {}, &TEntry::PaintOrder);
    TPiece piece{.Height = height};
    for (TEntry& entry : entries) {
        entry.Bounds().translate(0, -FTop);
        piece.Items.push_back(std::move(entry.Loose));
    }
    return piece;
}

} // namespace harbane::reports
