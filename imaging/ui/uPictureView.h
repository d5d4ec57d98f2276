#pragma once

#include <QAbstractScrollArea>
#include <QImage>

#include <optional>

namespace harbane::imaging {

/// A picture that can be zoomed and scrolled, with a selection that the user draws, moves and resizes by its grips.
/// Outside the selection the picture is darkened. Positions and sizes are in the picture's own pixels.
class TPictureView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    static constexpr double MinimumZoom = 1;
    static constexpr double MaximumZoom = 6000;

    explicit TPictureView(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return FPicture; }

    /// In per cent.
    double Zoom() const { return FZoom; }
    void SetZoom(double percent);
    /// Fits a picture that is wider than the view to its width, and shows any other at 100 %.
    void FitWidthOrActualSize();

    std::optional<QRect> Selection() const { return FSelection; }
    void SetSelection(const std::optional<QRect>& selection);
    /// New selections, and those whose grips are dragged, are then squares.
    void SetSquareSelection(bool square) { FSquare = square; }

    /// The view's point, in picture pixels, not limited to the picture.
    QPointF ToPicture(QPointF onView) const;
    QPointF ToView(QPointF onPicture) const;

signals:
    /// The selection was drawn, moved, resized, set or taken away.
    void SelectionChanged();
    /// The user has zoomed in the view.
    void Zoomed(double percent);
    void PictureDoubleClicked();
    /// The mouse is over the selection.
    void PointingAtSelection(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    /// Which of the eight grips, or the inside, a drag holds: the edges that it moves.
    struct THold
    {
        bool Left = false, Top = false, Right = false, Bottom = false;
        bool Moves() const { return !Left && !Top && !Right && !Bottom; }
    };

    QRectF PictureOnView() const;
    QList<QRectF> Grips(const QRectF& selection) const;
    std::optional<THold> HoldAt(QPointF onView) const;
    QPoint Clamped(QPointF onPicture) const;
    QRect Squared(QPoint anchor, QPoint corner) const;
    void Drag(QPointF onView);
    void UpdateScrollBars();
    void UpdateCursor(QPointF onView);

    QImage FPicture;
    double FZoom = 100;
    bool FSquare = false;
    std::optional<QRect> FSelection;

    bool FDragging = false;
    THold FHold;
    QPoint FAnchor;
    QRect FStartSelection;
    QPointF FStartPoint;
};

} // namespace harbane::imaging
