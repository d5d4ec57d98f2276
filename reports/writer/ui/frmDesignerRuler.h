#pragma once

#include "reports/writer/uDesignerSettings.h"

#include <QWidget>

#include <optional>

namespace harbane::reports {

class TDesignerWorkspace;

/// A ruler along the page being designed, in the writer's units. It marks where the mouse or the selection lies,
/// and a drag from it onto the page lays a guide there.
class TDesignerRuler : public QWidget
{
    Q_OBJECT

public:
    TDesignerRuler(Qt::Orientation orientation, TDesignerWorkspace& workspace, QWidget* parent = nullptr);

    void SetUnits(TDesignerUnits units);
    /// The workspace's corner lies this many pixels from the ruler's start.
    void SetOffset(int offset);
    void ShowPosition(const QRectF& paper);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// Where the mouse would lay a guide on the paper, when it is over the page.
    std::optional<qreal> GuideAt(const QPoint& global) const;

    Qt::Orientation FOrientation;
    TDesignerWorkspace& FWorkspace;
    TDesignerUnits FUnits = TDesignerUnits::Centimetres;
    int FOffset = 0;
    QRectF FMarked;
    bool FDragging = false;
};

} // namespace harbane::reports
