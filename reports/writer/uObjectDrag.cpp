/*
 * Selects objects on the page with the mouse and moves or sizes them. A TObjectDrag opens an edit
 * when it is made and keeps the starting bounds of what it takes; MoveTo works out new bounds from
 * those each time, so rounding does not add up over a drag. Finish then attaches, arranges and
 * commits, while Cancel drops the edit uncommitted. NudgeSelection performs one such drag from
 * start to end.
 */
#include "reports/writer/uObjectDrag.h"

namespace harbane::reports {

namespace {

// The order decides where handles overlap, as GripAt returns the first match. On bounds 4 wide
// with handles of 6, the middle of the top side lies within 3 of the left corner and so gives
// TopLeft.
constexpr std::array Grips{TGrip::TopLeft,     TGrip::Top,    TGrip::TopRight,   TGrip::Right,
                           TGrip::BottomRight, TGrip::Bottom, TGrip::BottomLeft, TGrip::Left};

bool IsPage(const TComponent& component)
{
    return dynamic_cast<const TPage*>(&component) != nullptr;
}

/// Of the selection, what a drag moves: neither the page nor an object whose band moves anyway.
std::vector<TComponent*> Movable(const std::vector<TComponent*>& selection)
{
    std::vector<TComponent*> movable;
    for (TComponent* component : selection) {
        if (IsPage(*component) || !component->Parent())
            continue;
        // The whole chain of parents is searched, so an object deep inside a selected band is left
        // out too; otherwise it would be shifted once with the band and once by itself.
        bool carried = false;
        for (const TComponent* above = component->Parent(); above && !carried; above = above->Parent())
            carried = std::ranges::find(selection, above) != selection.end();
        if (!carried)
            movable.push_back(component);
    }
    return movable;
}

void Rearrange(TDesignEdit& edit, TComponent& component, const TDesignLayout& layout)
{
    auto* page = component.Ancestor<TReportPage>();
    if (!page)
        return;
    // Arranging can shift bands that were not dragged, so all of them are made part of the edit
    // beforehand.
    for (TBand* band : page->ChildrenOf<TBand>())
        edit.Touch(*band);
    ArrangeBands(*page, layout);
}

} // namespace

std::optional<TGrip> GripAt(const QRectF& bounds, const QPointF& point, qreal size)
{
    for (TGrip grip : Grips) {
        const QPointF centre = GripPoint(bounds, grip);
        if (std::abs(point.x() - centre.x()) <= size / 2 && std::abs(point.y() - centre.y()) <= size / 2)
            return grip;
    }
    return std::nullopt;
}

QPointF GripPoint(const QRectF& bounds, TGrip grip)
{
    switch (grip) {
    case TGrip::TopLeft:
        return bounds.topLeft();
    case TGrip::Top:
        return {bounds.center().x(), bounds.top()};
    case TGrip::TopRight:
        return bounds.topRight();
    case TGrip::Right:
        return {bounds.right(), bounds.center().y()};
    case TGrip::BottomRight:
        return bounds.bottomRight();
    case TGrip::Bottom:
        return {bounds.center().x(), bounds.bottom()};
    case TGrip::BottomLeft:
        return bounds.bottomLeft();
    case TGrip::Left:
        return {bounds.left(), bounds.center().y()};
    // Move has no handle of its own and gets the centre.
    case TGrip::Move:
        break;
    }
    return bounds.center();
}

void ClickSelect(TDesignDocument& document, const QPointF& point, bool shift, const TDesignLayout& layout)
{
    const TPage* page = document.Page();
    if (!page)
        return;
    // The hit may be the page itself, which the Shift branch below leaves out: a click on the page
    // replaces the selection even with Shift.
    TComponent* hit = ComponentAt(*page, point, layout);
    const auto group = WithGroups(*page, {hit});
    auto selection = document.Selection();
    if (shift && !IsPage(*hit)) {
        // Asked before the erasing below, which takes out the whole group in either case. With A
        // and B selected and B grouped with C, a Shift-click on C leaves A, B and C, each once.
        const bool remove = document.IsSelected(*hit);
        std::erase_if(selection,
                      [&](TComponent* each) { return IsPage(*each) || std::ranges::find(group, each) != group.end(); });
        if (!remove)
            selection.insert(selection.end(), group.begin(), group.end());
        document.Select(selection);
    } else if (!document.IsSelected(*hit)) {
        document.Select(group);
    }
}

void SelectWithin(TDesignDocument& document, const QRectF& rectangle, bool shift)
{
    const TPage* page = document.Page();
    if (!page)
        return;
    auto found = WithGroups(*page, ObjectsWithin(*page, rectangle));
    // The page leaves the old selection, so that it does not stay selected together with objects.
    // Without Shift, the objects found replace the selection even if there are none.
    if (shift) {
        auto selection = document.Selection();
        std::erase_if(selection, [](TComponent* each) { return IsPage(*each); });
        selection.insert(selection.end(), found.begin(), found.end());
        found = std::move(selection);
    }
    document.Select(found);
}

TObjectDrag::TObjectDrag(TDesignDocument& document, TGrip grip, const QPointF& start, const TDesignLayout& layout)
    : FDocument(document), FGrip(grip), FStart(start), FLayout(layout)
{
    // The edit must exist before the objects are touched, and it stays open until Finish or
    // Cancel.
    FEdit.emplace(document);
    for (TComponent* component : Movable(document.Selection())) {
        FTaken.push_back({component, PaperBounds(*component)});
        FEdit->Touch(*component);
    }
}

QRectF TObjectDrag::Moved(const TTaken& taken, const QPointF& delta) const
{
    if (taken.Component->Restrictions.DontMove)
        return taken.Bounds;
    // The first object lands on the grid, and the others keep their places beside it.
    const TComponent& lead = *FTaken.front().Component;
    // The grid starts at the corner of the first object's parent, not at that of the paper.
    const QPointF origin = lead.Parent() ? OriginOf(*lead.Parent()) : QPointF();
    const QPointF leadStart = FTaken.front().Bounds.topLeft() - origin;
    // With a grid of 8, a first object at 10 dragged by 5 lands on 16 instead of 15. The shift is
    // thus 6 for all, and an object at 33 goes to 39.
    const QPointF snapped(FLayout.Snap(leadStart.x() + delta.x()) - leadStart.x(),
                          FLayout.Snap(leadStart.y() + delta.y()) - leadStart.y());
    QPointF shift = snapped;
    // Then a guide near an edge of the first object catches it.
    const QRectF landed = FTaken.front().Bounds.translated(snapped);
    // The pull is added after snapping, so a guide wins over the grid, and it shifts the other
    // objects equally.
    if (const auto pull = FLayout.GuidePull(true, {landed.left(), landed.right()}))
        shift.rx() += *pull;
    if (const auto pull = FLayout.GuidePull(false, {landed.top(), landed.bottom()}))
        shift.ry() += *pull;
    // A band slides along one axis only, and takes the snapped distance without the guides' pull.
    if (const auto* band = dynamic_cast<const TBand*>(taken.Component))
        shift = band->Vertical ? QPointF(snapped.x(), 0) : QPointF(0, snapped.y());
    return taken.Bounds.translated(shift);
}

QRectF TObjectDrag::Sized(const TTaken& taken, const QPointF& delta) const
{
    QRectF bounds = taken.Bounds;
    if (taken.Component->Restrictions.DontSize)
        return bounds;
    // Unlike in a move, each object snaps its own edges, on the grid of its own parent.
    const QPointF origin = taken.Component->Parent() ? OriginOf(*taken.Component->Parent()) : QPointF();
    const auto snapX = [&](qreal x) {
        const qreal snapped = FLayout.Snap(x - origin.x()) + origin.x();
        return snapped + FLayout.GuidePull(true, {snapped}).value_or(0);
    };
    const auto snapY = [&](qreal y) {
        const qreal snapped = FLayout.Snap(y - origin.y()) + origin.y();
        return snapped + FLayout.GuidePull(false, {snapped}).value_or(0);
    };
    // A corner counts as two sides: TopRight changes the right and the top edge, and the other two
    // stay put.
    const bool left = FGrip == TGrip::Left || FGrip == TGrip::TopLeft || FGrip == TGrip::BottomLeft;
    const bool right = FGrip == TGrip::Right || FGrip == TGrip::TopRight || FGrip == TGrip::BottomRight;
    const bool top = FGrip == TGrip::Top || FGrip == TGrip::TopLeft || FGrip == TGrip::TopRight;
    const bool bottom = FGrip == TGrip::Bottom || FGrip == TGrip::BottomLeft || FGrip == TGrip::BottomRight;
    // An edge does not pass the opposite one: the object shrinks to nothing and stays there.
    if (left)
        bounds.setLeft(std::min(snapX(bounds.left() + delta.x()), bounds.right()));
    if (right)
        bounds.setRight(std::max(snapX(bounds.right() + delta.x()), bounds.left()));
    if (top)
        bounds.setTop(std::min(snapY(bounds.top() + delta.y()), bounds.bottom()));
    if (bottom)
        bounds.setBottom(std::max(snapY(bounds.bottom() + delta.y()), bounds.top()));
    return bounds;
}

void TObjectDrag::MoveTo(const QPointF& point)
{
    if (FTaken.empty())
        return;
    const QPointF delta = point - FStart;
    for (const TTaken& taken : FTaken)
        SetPaperBounds(*taken.Component, FGrip == TGrip::Move ? Moved(taken, delta) : Sized(taken, delta));
    // Stays set even if the mouse returns to where it started.
    FMoved = FMoved || !delta.isNull();
    FDocument.NotifyMoving();
}

void TObjectDrag::Finish()
{
    // A second call, or one after Cancel, does nothing. MoveTo belongs before this call, as later
    // changes would lie outside the edit.
    if (!FEdit)
        return;
    // Attaching comes before the bands are arranged, because it must see them where they were when
    // the objects were dropped. Sizing keeps each object on its band.
    if (!FTaken.empty() && FGrip == TGrip::Move)
        for (const TTaken& taken : FTaken)
            AttachToBand(*taken.Component);
    if (!FTaken.empty())
        Rearrange(*FEdit, *FTaken.front().Component, FLayout);
    FEdit->Commit();
    FEdit.reset();
}

void TObjectDrag::Cancel()
{
    // Destroying the edit without a commit is what takes the changes back.
    FEdit.reset();
}

void NudgeSelection(TDesignDocument& document, const QPointF& delta, bool resize, const TDesignLayout& layout)
{
    // With the grid on, a nudge of 1 on a grid of 8 would snap back to where it was.
    TDesignLayout exact = layout;
    exact.SnapToGrid = false;
    const auto movable = Movable(document.Selection());
    if (movable.empty())
        return;
    const QRectF first = PaperBounds(*movable.front());
    // Only the distance from the starting point counts, so any point would do as the start. Sizing
    // holds the bottom right handle, which keeps the top left corner in place.
    TObjectDrag drag(document, resize ? TGrip::BottomRight : TGrip::Move, first.bottomRight(), exact);
    drag.MoveTo(first.bottomRight() + delta);
    drag.Finish();
}

} // namespace harbane::reports
