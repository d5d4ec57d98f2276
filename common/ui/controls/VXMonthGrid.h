#pragma once

#include <QDate>
#include <QWidget>

namespace harbane {

/// The six weeks around one month, with their numbers, and a last line that picks today. Its names are English.
class TMonthGrid : public QWidget
{
    Q_OBJECT

public:
    explicit TMonthGrid(QWidget* parent = nullptr);

    QDate Date() const { return FDate; }
    /// Ignores a date that four digits cannot write.
    void SetDate(QDate date);

    /// Where a day of the weeks shown, and the last line, are drawn.
    QRect DayBox(QDate day) const;
    QRect TodayBox() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    /// The marked day has moved.
    void DateChanged(QDate date);
    /// The user has clicked a day or pressed Enter.
    void DaySelected(QDate date);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QDate FirstDayShown() const;
    QRect Cell(int column, int row) const;
    QDate DayAt(QPoint point) const;
    void PaintDay(QPainter& painter, QDate day) const;

    QDate FDate;
    QPoint FPointer{-1, -1};
    bool FPressed = false;
};

} // namespace harbane
