/*
 * Shows the current time as text and redraws it from a timer that runs only while the widget is
 * enabled. Painting and the size hint both go through TextAt, one with the present moment and the
 * other with sample dates, so the room asked for follows the format in use.
 */
#include "common/ui/controls/VXDigitalClock.h"

#include "common/system/VXClock.h"
#include "common/text/VXDates.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

namespace harbane {

TVXDigitalClock::TVXDigitalClock(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(tr("Clock"));
    resize(200, 80);
    // Ticking twice a second keeps the seconds shown from lagging by much more than half a second.
    FTimer.setInterval(500);
    connect(&FTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    setEnabled(false);
}

void TVXDigitalClock::SetFormat(const QString& format)
{
    FFormat = format;
    updateGeometry();
    update();
}

void TVXDigitalClock::SetTextPosition(Qt::Alignment position)
{
    FPosition = position;
    update();
}

void TVXDigitalClock::SetMargins(int left, int top)
{
    FMargins = {left, top};
    updateGeometry();
    update();
}

QString TVXDigitalClock::Text() const
{
    return TextAt(Now());
}

QString TVXDigitalClock::TextAt(const QDateTime& moment) const
{
    if (!FFormat.isEmpty() && FFormat != "c")
        return SafeFormatDateTime(FFormat, moment);

    // The locale's long time ends in the time zone, and its short date has a year of two digits.
    const QString time = locale().toString(moment.time(), locale().timeFormat().remove('t').trimmed());
    // A short date such as dd.MM.yy becomes dd.MM.yyyy; a year that already has four letters stays
    // as it is.
    const QString dateFormat = locale().dateFormat(QLocale::ShortFormat).replace(QRegularExpression("y+"), "yyyy");
    return FFormat.isEmpty() ? time : locale().toString(moment.date(), dateFormat) + ' ' + time;
}

QSize TVXDigitalClock::sizeHint() const
{
    // A Wednesday in September has the longest names, a late hour in December the most digits.
    QSize size;
    for (const QDate day : {QDate(2000, 9, 20), QDate(2000, 12, 20)})
        size = size.expandedTo(fontMetrics().size(0, TextAt({day, QTime(22, 20, 20)})));
    return size + QSize(FMargins.x() + 4, FMargins.y());
}

void TVXDigitalClock::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        isEnabled() ? FTimer.start() : FTimer.stop();
    QWidget::changeEvent(event);
}

void TVXDigitalClock::mouseReleaseEvent(QMouseEvent* event)
{
    // The empty press handler leaves the press accepted, so the release comes here even after the
    // pointer has moved off. The test of the rectangle then drops such a release.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void TVXDigitalClock::paintEvent(QPaintEvent*)
{
    if (!isEnabled())
        return;
    // An offset would push centred text off the middle and right-aligned text past the edge, so
    // those alignments get none.
    const int left = FPosition.testAnyFlags(Qt::AlignHCenter | Qt::AlignRight) ? 0 : FMargins.x();
    const int top = FPosition.testAnyFlags(Qt::AlignVCenter | Qt::AlignBottom) ? 0 : FMargins.y();
    QPainter painter(this);
    painter.drawText(rect().adjusted(left, top, 0, 0), static_cast<int>(FPosition), Text());
}

} // namespace harbane
