/*
 * Shows a month as a grid of days and lets the mouse or the keys move the marked day. Painting and
 * hit testing both go through Cell, DayBox and TodayBox, so what is drawn is also what answers a
 * click. Keys and clicks change the day through SetDate, which announces DateChanged; Enter or a
 * click then adds DaySelected, the sign that the user has decided. The pointer's place is kept
 * only to highlight what lies under it.
 */
#include "common/ui/controls/VXMonthGrid.h"

#include "common/system/VXClock.h"
#include "common/text/VXContrast.h"
#include "common/ui/controls/VXPainting.h"

#include <QKeyEvent>
#include <QPainter>

namespace harbane {

namespace {

// Six rows hold any month: 31 days that begin on a Saturday need 6 + 31 = 37 cells, more than the
// 35 of five weeks.
constexpr int Weeks = 6;
// The week numbers take a column; the weekdays and the today line a row each.
constexpr int Columns = 1 + 7;
constexpr int Rows = 1 + Weeks + 1;

QColor Faded(QColor color, float opacity)
{
    color.setAlphaF(opacity);
    return color;
}

} // namespace

TMonthGrid::TMonthGrid(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(tr("Day"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    SetDate(Today());
}

// An invalid date has year 0 and is refused too, so a key that would step past either end leaves
// the mark where it is. DateChanged is sent even when the date is the same as before.
void TMonthGrid::SetDate(QDate date)
{
    if (date.year() < 1 || date.year() > 9999)
        return;
    FDate = date;
    setAccessibleDescription(date.toString(u"dddd, MMMM d, yyyy"));
    update();
    emit DateChanged(date);
}

QSize TMonthGrid::sizeHint() const
{
    const int line = fontMetrics().height();
    return {Columns * (line + 20), Rows * (line + 12)};
}

// Qt counts Monday as 1 and Sunday as 7. A month that begins on a Wednesday goes back 3 days to
// its Sunday; one that begins on a Sunday goes back 7 % 7 = 0.
QDate TMonthGrid::FirstDayShown() const
{
    const QDate first(FDate.year(), FDate.month(), 1);
    return first.addDays(-(first.dayOfWeek() % 7));
}

// Multiplying before dividing spreads the rounding over the grid: in 100 pixels the last of 8
// columns starts at 700 / 8 = 87, not at 7 * 12 = 84.
QRect TMonthGrid::Cell(int column, int row) const
{
    return {column * width() / Columns, row * height() / Rows, width() / Columns, height() / Rows};
}

// The tenth day shown has index 9 and lands in column 1 + 2 and row 1 + 1, past the week numbers
// and the weekday names.
QRect TMonthGrid::DayBox(QDate day) const
{
    const auto index = static_cast<int>(FirstDayShown().daysTo(day));
    return Cell(1 + index % 7, 1 + index / 7);
}

QRect TMonthGrid::TodayBox() const
{
    return Cell(0, Rows - 1).united(Cell(Columns - 1, Rows - 1));
}

// Gives a null date for the headings, the week numbers and the odd pixels between cells.
QDate TMonthGrid::DayAt(QPoint point) const
{
    for (int index = 0; index < Weeks * 7; ++index) {
        if (const QDate day = FirstDayShown().addDays(index); DayBox(day).contains(point))
            return day;
    }
    return TodayBox().contains(point) ? Today() : QDate();
}

void TMonthGrid::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        return SetDate(FDate.addDays(-1));
    case Qt::Key_Right:
        return SetDate(FDate.addDays(1));
    case Qt::Key_Up:
        return SetDate(FDate.addDays(-7));
    case Qt::Key_Down:
        return SetDate(FDate.addDays(7));
    case Qt::Key_PageUp:
        // Qt shortens the day to fit the month, so March 31 goes to the last day of February.
        return SetDate(FDate.addMonths(-1));
    case Qt::Key_PageDown:
        return SetDate(FDate.addMonths(1));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit DaySelected(FDate);
        return;
    default:
        // Hands other keys on to the parent widget.
        event->ignore();
    }
}

void TMonthGrid::leaveEvent(QEvent*)
{
    // No cell contains this point, so nothing stays highlighted.
    FPointer = {-1, -1};
    update();
}

void TMonthGrid::mouseMoveEvent(QMouseEvent* event)
{
    FPointer = event->position().toPoint();
    update();
}

void TMonthGrid::mousePressEvent(QMouseEvent* event)
{
    FPressed = event->button() == Qt::LeftButton;
}

void TMonthGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const QDate day = DayAt(event->position().toPoint());
    // A release counts only after a left press on the grid, and the flag is cleared even when no
    // day was hit. The day under the release is taken, not the one under the press.
    if (std::exchange(FPressed, false) && day.isValid()) {
        SetDate(day);
        emit DaySelected(FDate);
    }
}

void TMonthGrid::PaintDay(QPainter& painter, QDate day) const
{
    const QRect box = DayBox(day).adjusted(2, 1, -2, -1);
    const QColor accent = palette().color(QPalette::Active, QPalette::Highlight);
    const QColor ink = palette().color(QPalette::Text);

    painter.setPen(day.month() == FDate.month() ? ink : Faded(ink, 0.5));
    // The marked day's fill and text colour take precedence over both the highlight and the fading
    // of days from other months.
    if (day == FDate) {
        PaintFace(painter, box, accent);
        painter.setPen(ReadableTextColor(palette().color(QPalette::Active, QPalette::HighlightedText), accent));
    } else if (DayBox(day).contains(FPointer)) {
        PaintFace(painter, box, Faded(ink, 0.12F));
    }
    if (day == Today())
        PaintFrame(painter, box, Faded(ink, 0.7F));
    painter.drawText(box, Qt::AlignCenter, QString::number(day.day()));
}

void TMonthGrid::paintEvent(QPaintEvent*)
{
    const QColor ink = palette().color(QPalette::Text);
    const QDate first = FirstDayShown();

    QPainter painter(this);
    PaintFace(painter, rect(), palette().color(QPalette::Base));
    for (int index = 0; index < Weeks * 7; ++index)
        PaintDay(painter, first.addDays(index));

    const QColor rule = Faded(ink, 0.15F);
    painter.fillRect(0, Cell(0, 1).top() - 1, width(), 1, rule);
    painter.fillRect(0, TodayBox().top(), width(), 1, rule);
    painter.fillRect(Cell(1, 0).left() - 1, 0, 1, TodayBox().top(), rule);

    painter.setPen(Faded(ink, 0.7F));
    painter.drawText(Cell(0, 0), Qt::AlignCenter, tr("Wk"));
    for (int day = 0; day < 7; ++day)
        painter.drawText(Cell(1 + day, 0), Qt::AlignCenter, first.addDays(day).toString(u"ddd").left(2));
    // A row begins on Sunday, and is numbered by the week that its other six days belong to.
    for (int week = 0; week < Weeks; ++week)
        painter.drawText(Cell(0, 1 + week), Qt::AlignCenter, QString::number(first.addDays(week * 7 + 1).weekNumber()));

    if (TodayBox().contains(FPointer))
        PaintFace(painter, TodayBox().adjusted(2, 3, -2, -2), Faded(ink, 0.12F));
    painter.setPen(ink);
    painter.drawText(TodayBox(), Qt::AlignCenter, tr("Pick Today: ") + Today().toString(u"ddd-M/d/yyyy"));
}

} // namespace harbane
