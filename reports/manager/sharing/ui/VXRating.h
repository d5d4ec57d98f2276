#pragma once

#include <QWidget>

namespace harbane::reports {

/// Paints five stars in half-star steps for a rating of 0 to 10 half stars.
void PaintStars(QPainter& painter, const QRectF& strip, int rating);

/// Shows a rating of zero to five stars in half steps and, when the user may update it, takes one by a click. While
/// the mouse moves over it the stars follow it, without changing the rating.
class TVXRatingCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit TVXRatingCtrl(QWidget* parent = nullptr);

    /// Half stars, 0 to 10; a value outside is taken as the nearest end.
    int Rating() const { return FCurrentRating; }
    void SetRating(int rating);
    /// The rating in stars as the user's locale writes it, such as "3.5".
    QString Stars() const;

    bool AllowUserUpdate() const { return FAllowUserUpdate; }
    void SetAllowUserUpdate(bool allow) { FAllowUserUpdate = allow; }

    /// The value for a point at `x`: 0 left of 5 pixels, else one more for every 9 pixels, at most 10.
    static int ValueAt(int x);

    QSize sizeHint() const override { return {94, 16}; }
    QSize minimumSizeHint() const override { return {94, 16}; }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int FCurrentRating = 0;
    int FShownRating = 0;
    bool FAllowUserUpdate = false;
};

} // namespace harbane::reports
