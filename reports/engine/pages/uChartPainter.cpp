/*
 * Draws a bar, line or pie chart into a rectangle of a QPainter. The title, legend and axes come
 * in that order and cut what they use off one shared rectangle, FArea, so the bars, the line or
 * the pie get what is left. Bars and lines take their heights from the scale that also places the
 * grid lines, while a pie takes its angles from a running sum.
 */
#include "reports/engine/pages/uChartPainter.h"

#include "reports/engine/pages/uTextPainter.h"

#include <QLocale>
#include <QPainter>

#include <cmath>

namespace harbane::reports {
namespace {

constexpr qreal Gap = 6;

QColor SeriesColor(qsizetype index)
{
    // The ten colours repeat in lighter shades: index 12 is the third colour at 125 %, index 22
    // the same at 150 %, and index 32 is plain again.
    constexpr std::array<QRgb, 10> Colors{0x2F6FB5, 0xE8912D, 0x3E9B5F, 0xC8453F, 0x8566B0,
                                          0x35A7B5, 0xD9BC3A, 0x8C6148, 0xD478A8, 0x77808A};
    return QColor(Colors[index % Colors.size()]).lighter(100 + int(index / Colors.size() % 3) * 25);
}

double Plotted(const TChartPoint& point)
{
    // NaN and infinity count as zero. The clamp keeps the difference of two values finite, at most
    // 2e300, where the extremes of double would overflow.
    return std::isfinite(point.Value) ? std::clamp(point.Value, -1e300, 1e300) : 0;
}

QString NumberText(double value)
{
    return QLocale().toString(value, 'g', 12);
}

/// A value axis that includes zero and runs in steps of 1, 2 or 5 times a power of ten.
struct TAxis
{
    double Step;
    int First;
    int Last;

    static TAxis For(const QList<TChartPoint>& points)
    {
        double low = 0;
        double high = 0;
        bool whole = true;
        for (const TChartPoint& point : points) {
            low = std::min(low, Plotted(point));
            high = std::max(high, Plotted(point));
            whole = whole && Plotted(point) == std::trunc(Plotted(point));
        }
        // Values from -3 to 12 span 15, so rough is 3, power 1 and step 5, which gives First -1
        // and Last 3: an axis from -5 to 15. Whole values get no step below 1, and the lower bound
        // keeps log10 away from zero.
        const double rough = std::max((high - low) / 5, whole ? 1 : 1e-9);
        const double power = std::pow(10, std::floor(std::log10(rough)));
        const double step = power * (rough <= power ? 1 : rough <= 2 * power ? 2 : rough <= 5 * power ? 5 : 10);
        const int first = int(std::floor(low / step));
        // Last has to stay above First because Y divides by their difference; values that are all
        // zero get an axis from 0 to 1.
        return {step, first, std::max(first + 1, int(std::ceil(high / step)))};
    }

    qreal Y(double value, const QRectF& plot) const
    {
        return plot.bottom() - (value / Step - First) / (Last - First) * plot.height();
    }
};

/// Each part takes its share off the area and leaves the rest to the next.
class TChartPainter
{
public:
    TChartPainter(QPainter& painter, TTextMeasurer& measurer, const TChartItem& chart, const TFont& font,
                  const QRectF& bounds)
        : FPainter(painter),
          FMeasurer(measurer),
          FChart(chart),
          FFont(font),
          FLine(measurer.LineHeight(font)),
          FArea(bounds.adjusted(Gap, Gap, -Gap, -Gap))
    {
    }

    void Paint()
    {
        if (!FChart.Title.isEmpty())
            PaintTitle();
        // A title is painted even without points, but the parts below divide by their number.
        if (FChart.Points.isEmpty() || FArea.isEmpty())
            return;
        if (FChart.ShowLegend)
            PaintLegend();
        if (FChart.Kind == TChartKind::Pie)
            PaintPie();
        else
            PaintSeries(PaintAxes());
    }

private:
    void Label(const QString& text, const QRectF& box, THAlign align, const TFont& font)
    {
        const TTextStyle style{font, align, TVAlign::Center, 0, false, false, false, 0, 0};
        PaintText(FPainter, FMeasurer, text, style, box);
    }

    QColor PointColor(qsizetype index) const
    {
        // Without a legend nothing would explain a bar's colour, so the bars then share the first
        // one.
        return SeriesColor(
            FChart.Kind == TChartKind::Pie || (FChart.Kind == TChartKind::Bar && FChart.ShowLegend) ? index : 0);
    }

    void PaintTitle()
    {
        TFont font = FFont;
        font.Bold = true;
        font.Size *= 1.2;
        Label(FChart.Title, {FArea.left(), FArea.top(), FArea.width(), FLine * 1.2}, THAlign::Center, font);
        FArea.setTop(FArea.top() + FLine * 1.2 + Gap);
    }

    void PaintLegend()
    {
        const qreal rowHeight = FLine * 1.2;
        // With rows 12 high, an area of 60 holds 5 of them; 8 points then give four entries and an
        // ellipsis in the fifth row.
        const qsizetype rows = std::min(FChart.Points.size(), qsizetype(FArea.height() / rowHeight));
        QStringList texts;
        qreal widest = 0;
        for (const TChartPoint& point : FChart.Points.first(rows)) {
            texts.append(QStringLiteral("%1: %2").arg(point.Label, NumberText(point.Value)));
            widest = std::max(widest, FMeasurer.Width(texts.last(), FFont));
        }
        const qreal width = std::min(widest + FLine, FArea.width() * 0.45);
        QRectF row(FArea.right() - width, FArea.center().y() - qreal(rows) * rowHeight / 2, width, rowHeight);
        for (qsizetype i = 0; i < rows; ++i, row.translate(0, rowHeight)) {
            const bool more = i == rows - 1 && rows < FChart.Points.size();
            if (!more)
                FPainter.fillRect(QRectF(row.left(), row.center().y() - FLine * 0.35, FLine * 0.7, FLine * 0.7),
                                  PointColor(i));
            Label(more ? QStringLiteral("…") : texts[i], row.adjusted(FLine, 0, 0, 0), THAlign::Left, FFont);
        }
        FArea.setRight(FArea.right() - width - 2 * Gap);
    }

    void PaintPie()
    {
        // Zero and negative values get no slice, so they must not count here either. If none is
        // positive, total stays 0, but then angle() is not called and nothing is divided by it.
        double total = 0;
        for (const TChartPoint& point : FChart.Points)
            total += std::max(0.0, Plotted(point));
        const qreal diameter = std::min(FArea.width(), FArea.height());
        QRectF circle(0, 0, diameter, diameter);
        circle.moveCenter(FArea.center());

        FPainter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        double before = 0;
        // Qt counts sixteenths of a degree counter-clockwise from three o'clock; this starts at
        // the top and runs clockwise. Rounding the running sum, not the single slice, lets
        // neighbours share an edge: values 1 and 3 span -1440 and -4320, together a full circle.
        const auto angle = [&] { return qRound((90 - 360 * before / total) * 16); };
        for (qsizetype i = 0; i < FChart.Points.size(); ++i) {
            if (Plotted(FChart.Points[i]) <= 0)
                continue;
            const int start = angle();
            before += Plotted(FChart.Points[i]);
            FPainter.setBrush(PointColor(i));
            FPainter.drawPie(circle, start, angle() - start);
        }
    }

    // Shrinks FArea to the plot itself, so it has to run before PaintSeries, which places its
    // points in what remains.
    TAxis PaintAxes()
    {
        const TAxis axis = TAxis::For(FChart.Points);
        qreal widest = 0;
        for (int step = axis.First; step <= axis.Last; ++step)
            widest = std::max(widest, FMeasurer.Width(NumberText(step * axis.Step), FFont));
        const qreal left = FArea.left();
        FArea.adjust(widest + Gap, FLine / 2, 0, -FLine - Gap / 2);

        for (int step = axis.First; step <= axis.Last; ++step) {
            const qreal y = axis.Y(step * axis.Step, FArea);
            FPainter.setPen(step == 0 ? QPen(FFont.Color, 1) : QPen(QColor(0xD0D4D9), 0.75));
            FPainter.drawLine(QLineF(FArea.left(), y, FArea.right(), y));
            Label(NumberText(step * axis.Step), {left, y - FLine / 2, widest, FLine}, THAlign::Right, FFont);
        }

        // Crowded labels are thinned out rather than cut to nothing.
        const qreal slot = std::max(FArea.width(), 1.0) / qreal(FChart.Points.size());
        // A label gets a width of at least one and a half lines: with FLine 12 and a slot of 5, 18
        // / 5 is rounded up to 4, so every fourth point is labelled, in a box 20 wide.
        const auto every = qsizetype(std::ceil(std::max(1.0, 1.5 * FLine / slot)));
        for (qsizetype i = 0; i < FChart.Points.size(); i += every) {
            const qreal width = slot * qreal(every);
            Label(FChart.Points[i].Label, {SlotCenter(i) - width / 2, FArea.bottom() + Gap / 2, width, FLine},
                  THAlign::Center, FFont);
        }
        return axis;
    }

    qreal SlotCenter(qsizetype index) const
    {
        return FArea.left() + (qreal(index) + 0.5) * FArea.width() / qreal(FChart.Points.size());
    }

    void PaintSeries(const TAxis& axis)
    {
        QPolygonF tops;
        for (qsizetype i = 0; i < FChart.Points.size(); ++i)
            tops.append({SlotCenter(i), axis.Y(Plotted(FChart.Points[i]), FArea)});

        if (FChart.Kind == TChartKind::Bar) {
            const qreal half = 0.35 * FArea.width() / qreal(tops.size());
            for (qsizetype i = 0; i < tops.size(); ++i) {
                const QPointF foot(tops[i].x() + half, axis.Y(0, FArea));
                // The top of a negative value lies below the zero line; normalized() turns the
                // negative height around.
                FPainter.fillRect(QRectF(tops[i] - QPointF(half, 0), foot).normalized(), PointColor(i));
            }
            return;
        }
        FPainter.setPen(QPen(PointColor(0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        FPainter.drawPolyline(tops);
        FPainter.setBrush(PointColor(0));
        // The dots also make a lone point visible, for which the polyline has no segment.
        for (const QPointF& top : tops)
            FPainter.drawEllipse(top, 2, 2);
    }

    QPainter& FPainter;
    TTextMeasurer& FMeasurer;
    const TChartItem& FChart;
    const TFont& FFont;
    qreal FLine;
    QRectF FArea;
};

} // namespace

// Pen and brush stay as the last part set them; restoring them is left to the caller.
void PaintChart(QPainter& painter, TTextMeasurer& measurer, const TChartItem& chart, const TFont& font,
                const QRectF& bounds)
{
    TChartPainter(painter, measurer, chart, font, bounds).Paint();
}

} // namespace harbane::reports
