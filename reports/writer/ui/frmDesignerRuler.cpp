/*
 * Paints a scale along one side of the workspace and turns a drag from it into a guide. Positions
 * go through the workspace's FromPaper and are shifted by FOffset, so ticks and mark follow zoom
 * and scrolling; the workspace's signals, SetUnits and SetOffset each cause a repaint. FDragging
 * spans a drag from press to release: moves show a preview in the workspace, and the release
 * clears it and adds the guide if the mouse is over the page.
 */
#include "reports/writer/ui/frmDesignerRuler.h"

#include "common/ui/VXActions.h"
#include "reports/writer/ui/frmDesignerWorkspace.h"

#include <QMouseEvent>
#include <QPainter>

namespace harbane::reports {

namespace {

constexpr int Thickness = 22;

/// A tick every this many units, with a number on every `labelled`th.
struct TTicks
{
    // In the ruler's units, not in pixels.
    qreal Step;
    // Counts ticks, not units: a step of 0.1 with 10 here puts a number on each whole unit.
    int Labelled;
};

// Takes a coarser step when the page is zoomed out, so that the ticks do not crowd. At 40 pixels
// per centimetre the step is 0.1, or 4 pixels; at 20 it is 0.5, or 10 pixels. Both steps of a unit
// put their numbers at the same places, as 0.1 × 10 and 0.5 × 2 are both 1.
TTicks TicksOf(TDesignerUnits units, qreal pixelsPerUnit)
{
    switch (units) {
    case TDesignerUnits::Centimetres:
        return pixelsPerUnit >= 30 ? TTicks{0.1, 10} : TTicks{0.5, 2};
    case TDesignerUnits::Inches:
        return pixelsPerUnit >= 60 ? TTicks{0.125, 8} : TTicks{0.25, 4};
    case TDesignerUnits::Pixels:
        return pixelsPerUnit >= 1 ? TTicks{10, 10} : TTicks{50, 2};
    case TDesignerUnits::Characters:
        break;
    }
    return {1, 10};
}

} // namespace

TDesignerRuler::TDesignerRuler(Qt::Orientation orientation, TDesignerWorkspace& workspace, QWidget* parent)
    : QWidget(parent), FOrientation(orientation), FWorkspace(workspace)
{
    setObjectName(orientation == Qt::Horizontal ? QStringLiteral("TopRuler") : QStringLiteral("LeftRuler"));
    setAccessibleName(orientation == Qt::Horizontal ? tr("Top ruler") : tr("Left ruler"));
    setToolTip(tr("Drag from the ruler onto the page to lay a guide."));
    if (orientation == Qt::Horizontal)
        setFixedHeight(Thickness);
    else
        setFixedWidth(Thickness - 1);
    setCursor(orientation == Qt::Horizontal ? Qt::SplitVCursor : Qt::SplitHCursor);
    // QWidget::update has several overloads, so the one without arguments is picked; the scale
    // that the signal carries is dropped.
    connect(&workspace, &TDesignerWorkspace::ScaleChanged, this, qOverload<>(&QWidget::update));
    connect(&workspace, &TDesignerWorkspace::PositionChanged, this, &TDesignerRuler::ShowPosition);
}

QSize TDesignerRuler::sizeHint() const
{
    return {Thickness, Thickness};
}

void TDesignerRuler::SetUnits(TDesignerUnits units)
{
    FUnits = units;
    update();
}

void TDesignerRuler::SetOffset(int offset)
{
    FOffset = offset;
    update();
}

void TDesignerRuler::ShowPosition(const QRectF& paper)
{
    FMarked = paper;
    update();
}

void TDesignerRuler::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const bool horizontal = FOrientation == Qt::Horizontal;
    const int length = horizontal ? width() : height();
    // Turns a paper coordinate along the ruler into the ruler's own pixels.
    const auto along = [&](qreal paper) {
        const QPointF point = FWorkspace.FromPaper(horizontal ? QPointF(paper, 0) : QPointF(0, paper));
        return (horizontal ? point.x() : point.y()) + FOffset;
    };

    // What is marked: the mouse, or the selection while something is selected.
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Highlight).lighter(160));
    const qreal from = along(horizontal ? FMarked.left() : FMarked.top());
    const qreal to = along(horizontal ? FMarked.right() : FMarked.bottom());
    if (horizontal)
        painter.drawRect(QRectF(from, 0, std::max(1.0, to - from), height()));
    else
        painter.drawRect(QRectF(0, from, width(), std::max(1.0, to - from)));

    const qreal unit = UnitSize(FUnits);
    const qreal pixelsPerUnit = unit * FWorkspace.Scale();
    const TTicks ticks = TicksOf(FUnits, pixelsPerUnit);
    painter.setPen(palette().color(QPalette::WindowText));
    QFont small = font();
    small.setPixelSize(9);
    painter.setFont(small);
    const qreal zero = along(0);
    // Ticks also run before the paper's zero. With zero at pixel 40, ticks 10 pixels apart and a
    // length of 200, they go from -4 to 16 and cover the whole ruler.
    const int first = int(std::floor(-zero / (ticks.Step * pixelsPerUnit)));
    const int last = int(std::ceil((length - zero) / (ticks.Step * pixelsPerUnit)));
    for (int tick = first; tick <= last; ++tick) {
        const qreal at = zero + tick * ticks.Step * pixelsPerUnit;
        const bool labelled = tick % ticks.Labelled == 0;
        // The halfway tick gets a middle length: with a number on each tenth, tick 5 passes
        // because 10 % 10 is 0. The lengths come to 11, 7 and 4 pixels.
        const int size = labelled ? Thickness / 2 : (tick * 2) % ticks.Labelled == 0 ? Thickness / 3 : Thickness / 5;
        if (horizontal)
            painter.drawLine(QLineF(at, height() - size, at, height()));
        else
            painter.drawLine(QLineF(width() - size, at, width(), at));
        // Zero carries no number, and those before it are shown without a sign.
        if (labelled && tick != 0) {
            const QString number = QString::number(std::abs(tick * ticks.Step), 'g', 4);
            if (horizontal)
                painter.drawText(QPointF(at + 2, 10), number);
            else
                painter.drawText(QRectF(1, at + 1, width() - 2, 12), Qt::AlignLeft | Qt::AlignTop, number);
        }
    }
    painter.setPen(palette().color(QPalette::Mid));
    if (horizontal)
        painter.drawLine(0, height() - 1, width(), height() - 1);
    else
        painter.drawLine(width() - 1, 0, width() - 1, height());
}

// Takes a global position because the ruler keeps receiving the mouse during a drag, even over the
// workspace. The visible region is tested too, since the workspace's rectangle includes parts
// scrolled out of sight. The horizontal ruler yields a height on the paper, the vertical one a
// distance across.
std::optional<qreal> TDesignerRuler::GuideAt(const QPoint& global) const
{
    const QPoint local = FWorkspace.mapFromGlobal(global);
    if (!FWorkspace.rect().contains(local) || !FWorkspace.visibleRegion().contains(local))
        return std::nullopt;
    const QPointF paper = FWorkspace.ToPaper(local);
    return FOrientation == Qt::Horizontal ? paper.y() : paper.x();
}

void TDesignerRuler::mousePressEvent(QMouseEvent* event)
{
    // Set either way, so pressing another button ends a drag in progress. While guides are hidden
    // no drag starts.
    FDragging = event->button() == Qt::LeftButton && FWorkspace.Options().ShowGuides;
}

void TDesignerRuler::mouseMoveEvent(QMouseEvent* event)
{
    if (!FDragging)
        return;
    // The top ruler gives lines across the page, the left one lines down it.
    const auto guide = GuideAt(event->globalPosition().toPoint());
    FWorkspace.ShowGuidePreview(guide ? std::optional(std::pair(FOrientation == Qt::Vertical, *guide)) : std::nullopt);
}

void TDesignerRuler::mouseReleaseEvent(QMouseEvent* event)
{
    // The flag is cleared before anything else, so the drag is over even if adding the guide
    // fails.
    if (!std::exchange(FDragging, false))
        return;
    FWorkspace.ShowGuidePreview(std::nullopt);
    if (const auto guide = GuideAt(event->globalPosition().toPoint()))
        RunAction(this, [&] { FWorkspace.AddGuide(FOrientation == Qt::Vertical, *guide); });
}

} // namespace harbane::reports
