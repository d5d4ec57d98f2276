#pragma once

#include "reports/engine/template/uBands.h"
#include "reports/engine/template/uPages.h"

#include <optional>
#include <vector>

namespace harbane::reports {

/// How the workspace lays out a page: the strip above each band that shows its caption, the gap between bands and
/// the grid. Lengths in report units.
struct TDesignLayout
{
    qreal BandCaption = 18;
    qreal BandsGap = 4;
    bool FreeBands = false;
    qreal Grid = UnitsPerMillimetre;
    bool SnapToGrid = true;

    /// On the paper: guides across the page (at a height) and down it (at a width), which edges come near enough to
    /// catch.
    std::vector<qreal> HorizontalGuides;
    std::vector<qreal> VerticalGuides;
    qreal GuideReach = 4;

    /// To the nearest line of the grid when snapping is on.
    qreal Snap(qreal value) const;
    /// How far the nearest guide within reach of any of the edges lies from it.
    std::optional<qreal> GuidePull(bool vertical, std::initializer_list<qreal> edges) const;
};

/// Where the component lies on the paper of its page, for painting and for the mouse. A band spans the page's
/// width between the margins, and a vertical band its height.
QRectF PaperBounds(const TComponent& component);
/// Moves and sizes the component so that it lies there on the paper, whatever it lies on.
void SetPaperBounds(TComponent& component, const QRectF& bounds);
/// The paper's corner of the place from which the children of `container` are measured.
QPointF OriginOf(const TComponent& container);

/// What the mouse is over: the topmost object, else a band or its caption, else the page itself.
TComponent* ComponentAt(const TPage& page, const QPointF& point, const TDesignLayout& layout);
/// The objects of the page, not its bands, that touch the rectangle.
std::vector<TComponent*> ObjectsWithin(const TPage& page, const QRectF& rectangle);
/// With everything that shares a group with any of them.
std::vector<TComponent*> WithGroups(const TPage& page, std::vector<TComponent*> components);

/// Stacks the horizontal bands in the order of their tops, each below the caption strip and the gap, and the
/// vertical bands side by side; nothing happens with free placement. Returns the bands that moved.
std::vector<TBand*> ArrangeBands(TReportPage& page, const TDesignLayout& layout);
/// The horizontal band within whose height the point lies, else null.
TBand* BandAt(const TReportPage& page, qreal paperTop);
/// Puts an object on the band on which its top lies, or on the page, without moving it on the paper. Returns
/// whether it changed places.
bool AttachToBand(TComponent& object);

} // namespace harbane::reports
