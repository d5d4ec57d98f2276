#pragma once

#include "reports/writer/uDesignDocument.h"
#include "reports/writer/uDesignGeometry.h"

#include <optional>

namespace harbane::reports {

/// What the mouse took hold of: the objects themselves, or one of the eight handles around the selection.
enum class TGrip { Move, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft };

/// The handle of `bounds` under the point, if any. Handles are `size` units square, centred on the corners and the
/// middles of the sides.
std::optional<TGrip> GripAt(const QRectF& bounds, const QPointF& point, qreal size);
/// Where a handle is drawn.
QPointF GripPoint(const QRectF& bounds, TGrip grip);

/// A click: the object under the mouse becomes the selection, with its group; with Shift it is added or taken away.
/// A click on an object already selected keeps the selection, so that all of it can be dragged.
void ClickSelect(TDesignDocument& document, const QPointF& point, bool shift, const TDesignLayout& layout);
/// A rubber band: the objects that it touches, added to the selection with Shift.
void SelectWithin(TDesignDocument& document, const QRectF& rectangle, bool shift);

/// Moving or sizing the selection with the mouse. The objects follow every move; the whole drag becomes one undo
/// step when it finishes, and nothing of it remains when it is cancelled. Objects that may not move, or not change
/// size, stay as they are.
class TObjectDrag
{
public:
    TObjectDrag(TDesignDocument& document, TGrip grip, const QPointF& start, const TDesignLayout& layout);

    void MoveTo(const QPointF& point);
    /// Puts each moved object on the band it was dropped on, stacks the bands again and records the step.
    void Finish();
    void Cancel();

    bool HasMoved() const { return FMoved; }

private:
    struct TTaken
    {
        TComponent* Component;
        QRectF Bounds; ///< on the paper, when the drag began
    };

    QRectF Moved(const TTaken& taken, const QPointF& delta) const;
    QRectF Sized(const TTaken& taken, const QPointF& delta) const;

    TDesignDocument& FDocument;
    std::optional<TDesignEdit> FEdit;
    TGrip FGrip;
    QPointF FStart;
    TDesignLayout FLayout;
    std::vector<TTaken> FTaken;
    bool FMoved = false;
};

/// The arrow keys: moves the selection by `delta`, or with `resize` sizes it, as one step.
void NudgeSelection(TDesignDocument& document, const QPointF& delta, bool resize, const TDesignLayout& layout);

} // namespace harbane::reports
