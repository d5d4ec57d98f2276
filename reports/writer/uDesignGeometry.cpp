/*
 * Converts between the coordinates that components store, measured from their parent, and places
 * on the paper, and builds hit testing, selection by rectangle and band layout on that. OriginOf
 * and PaperBounds call each other up the chain of parents until they reach a page or a component
 * without a parent. SetPaperBounds is the way back, so code that changes a parent can measure
 * first and write the same place afterwards.
 */
#include "reports/writer/uDesignGeometry.h"

#include <cmath>

namespace harbane::reports {

namespace {

const TReportPage* ReportPageOf(const TComponent& component)
{
    if (const auto* page = dynamic_cast<const TReportPage*>(&component))
        return page;
    return component.Ancestor<TReportPage>();
}

bool IsBand(const TComponent& component)
{
    return dynamic_cast<const TBand*>(&component) != nullptr;
}

std::vector<TBand*> HorizontalBands(const TReportPage& page)
{
    auto bands = page.ChildrenOf<TBand>();
    std::erase_if(bands, [](const TBand* band) { return band->Vertical; });
    return bands;
}

} // namespace

// With a grid of 10, 23 becomes 20 and 25 becomes 30. A grid of zero or less leaves the value as
// it is, which also avoids a division by zero.
qreal TDesignLayout::Snap(qreal value) const
{
    return SnapToGrid && Grid > 0 ? std::round(value / Grid) * Grid : value;
}

// The result is signed and is to be added to the edge. With a guide at 100, a reach of 4 and edges
// at 97 and 102, the pulls are 3 and -2, and -2 wins as the shorter. On a tie the first one found
// stays.
std::optional<qreal> TDesignLayout::GuidePull(bool vertical, std::initializer_list<qreal> edges) const
{
    std::optional<qreal> pull;
    for (const qreal guide : vertical ? VerticalGuides : HorizontalGuides)
        for (const qreal edge : edges)
            if (std::abs(guide - edge) <= GuideReach && (!pull || std::abs(guide - edge) < std::abs(*pull)))
                pull = guide - edge;
    return pull;
}

QPointF OriginOf(const TComponent& container)
{
    if (const auto* page = dynamic_cast<const TReportPage*>(&container))
        return {page->LeftMargin, page->TopMargin};
    if (dynamic_cast<const TPage*>(&container) || !container.Parent())
        return {};
    return PaperBounds(container).topLeft();
}

QRectF PaperBounds(const TComponent& component)
{
    const TComponent* parent = component.Parent();
    const QPointF origin = parent ? OriginOf(*parent) : QPointF();
    // A band's stored Left and Width count only if it is vertical, its Top and Height only if it
    // is horizontal. With margins of 20 and 30, a band with Top 50 and Height 40 starts at 20, 80
    // on the paper, and an object at 10, 5 on it lies at 30, 85.
    if (const auto* band = dynamic_cast<const TBand*>(&component)) {
        const TReportPage* page = ReportPageOf(component);
        const QRectF area = page ? page->PrintArea() : QRectF();
        if (band->Vertical)
            return {origin.x() + band->Left, origin.y(), band->Width, area.height()};
        return {origin.x(), origin.y() + band->Top, area.width(), band->Height};
    }
    return component.Bounds().translated(origin);
}

void SetPaperBounds(TComponent& component, const QRectF& bounds)
{
    const QPointF origin = component.Parent() ? OriginOf(*component.Parent()) : QPointF();
    // Writes just the two values that PaperBounds reads for this kind of band; the other two sides
    // of the rectangle are ignored.
    if (const auto* band = dynamic_cast<const TBand*>(&component)) {
        if (band->Vertical) {
            component.Left = bounds.left() - origin.x();
            component.Width = bounds.width();
        } else {
            component.Top = bounds.top() - origin.y();
            component.Height = bounds.height();
        }
        return;
    }
    component.SetBounds(bounds.translated(-origin));
}

TComponent* ComponentAt(const TPage& page, const QPointF& point, const TDesignLayout& layout)
{
    const auto all = page.Descendants();
    // Walks backwards because later components are painted over earlier ones. Bands wait for the
    // second pass, so that an object wins over a band wherever it stands in the list.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (!IsBand(**it) && PaperBounds(**it).contains(point))
            return *it;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (!IsBand(**it))
            continue;
        QRectF area = PaperBounds(**it);
        // The caption strip above a horizontal band belongs to it: with a top at 80 and a caption
        // of 18, the band is hit from 62 on.
        if (!static_cast<const TBand*>(*it)->Vertical)
            area.setTop(area.top() - layout.BandCaption);
        if (area.contains(point))
            return *it;
    }
    return const_cast<TPage*>(&page);
}

std::vector<TComponent*> ObjectsWithin(const TPage& page, const QRectF& rectangle)
{
    std::vector<TComponent*> found;
    // A rectangle drawn up or to the left has a negative size and is turned round first. The added
    // hundredth gives a line without width or height an area, as QRectF finds no intersection with
    // an empty rectangle.
    const QRectF area = rectangle.normalized();
    for (TComponent* component : page.Descendants())
        if (!IsBand(*component) && PaperBounds(*component).adjusted(0, 0, 0.01, 0.01).intersects(area))
            found.push_back(component);
    return found;
}

std::vector<TComponent*> WithGroups(const TPage& page, std::vector<TComponent*> components)
{
    QSet<int> groups;
    // A Group of zero or less means no group. Members found later are appended, so the first
    // component given stays first.
    for (const TComponent* component : components)
        if (component->Group > 0)
            groups.insert(component->Group);
    if (groups.isEmpty())
        return components;
    for (TComponent* other : page.Descendants())
        if (groups.contains(other->Group) && std::ranges::find(components, other) == components.end())
            components.push_back(other);
    return components;
}

std::vector<TBand*> ArrangeBands(TReportPage& page, const TDesignLayout& layout)
{
    std::vector<TBand*> moved;
    if (layout.FreeBands)
        return moved;
    auto bands = HorizontalBands(page);
    // The stable sort keeps bands with equal tops in their order on the page, so a second run
    // moves nothing.
    std::ranges::stable_sort(bands, {}, &TBand::Top);
    qreal top = layout.BandCaption;
    for (TBand* band : bands) {
        if (band->Top != top) {
            band->Top = top;
            moved.push_back(band);
        }
        // With the default caption of 18 and gap of 4, bands 40 and 30 high get tops 18 and 80,
        // the second from 18 + 40 + 4 + 18.
        top += band->Height + layout.BandsGap + layout.BandCaption;
    }
    auto vertical = page.ChildrenOf<TBand>();
    std::erase_if(vertical, [](const TBand* band) { return !band->Vertical; });
    std::ranges::stable_sort(vertical, {}, &TBand::Left);
    qreal left = 0;
    for (TBand* band : vertical) {
        if (band->Left != left) {
            band->Left = left;
            moved.push_back(band);
        }
        left += band->Width + layout.BandsGap;
    }
    return moved;
}

TBand* BandAt(const TReportPage& page, qreal paperTop)
{
    for (TBand* band : HorizontalBands(page)) {
        const QRectF area = PaperBounds(*band);
        // The bottom edge is excluded, so where two bands meet the point belongs to the lower one.
        // Caption strips and gaps lie on no band.
        if (paperTop >= area.top() && paperTop < area.bottom())
            return band;
    }
    return nullptr;
}

bool AttachToBand(TComponent& object)
{
    auto* page = object.Ancestor<TReportPage>();
    if (!page || IsBand(object) || !object.Parent())
        return false;
    // Measured before the object changes its parent, as its stored position then gets another
    // origin. Under a top margin of 30, an object with Top 55 on the page lies at 85; on a band
    // that starts at 80 it gets Top 5.
    const QRectF bounds = PaperBounds(object);
    TComponent* target = BandAt(*page, bounds.top());
    if (!target)
        target = page;
    if (target == object.Parent() || !target->CanHold(object))
        return false;
    TComponent& placed = target->Insert(object.Parent()->Take(object));
    SetPaperBounds(placed, bounds);
    return true;
}

} // namespace harbane::reports
