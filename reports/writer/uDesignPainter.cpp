/*
 * Draws a page of the template for the workspace by turning its components into the page items
 * that the engine's painter draws. PaintPage fills the paper, then lays bands, grid, margin frame
 * and objects over each other in that order; PaintSelection is a separate pass for frames and
 * grips. Places come from PaperBounds, the same function that hit testing uses, so what is seen is
 * what the mouse finds. The painter object keeps a pool of styles and a list of reduced pictures
 * from one repaint to the next.
 */
#include "reports/writer/uDesignPainter.h"

#include "reports/engine/template/uDialogPage.h"
#include "reports/engine/template/uDotMatrix.h"
#include "reports/engine/template/uTextViews.h"
#include "reports/writer/uObjectDrag.h"

#include <QPainter>

namespace harbane::reports {

namespace {

const QColor BandColor(250, 250, 252);
const QColor CaptionColor(226, 233, 243);
const QColor OutlineColor(160, 160, 160);
const QColor SelectionColor(0, 90, 200);
const QColor GridColor(200, 200, 200);
const QColor MarginColor(170, 190, 220);

// FieldText of Orders and Total gives [Orders."Total"]. Both values go into one call of arg, so a
// percent sign with a digit in the first is not taken for a place to fill.
QString FieldText(const QString& dataSet, const QString& field)
{
    return QStringLiteral("[%1.\"%2\"]").arg(dataSet, field);
}

/// A code written as a quoted text, such as 'A123' or 'O''Brien', is shown as it prints.
std::optional<QString> QuotedText(const QString& expression)
{
    const QString code = expression.trimmed();
    // The length is checked because a single quote on its own both starts and ends with one. Two
    // quotes with nothing between them pass and give an empty text, not null.
    if (code.size() < 2 || !code.startsWith(u'\'') || !code.endsWith(u'\''))
        return std::nullopt;
    QString text;
    // Runs between the outer quotes. In 'O''Brien' the first inner quote finds its twin, the index
    // moves on to it and one quote is added. In 'a' + 'b' the quote after a is followed by a
    // space, so the result is null.
    for (qsizetype at = 1; at < code.size() - 1; ++at) {
        // A quote in the text is doubled; one on its own ends the text, and what follows makes it an expression.
        if (code[at] == u'\'' && (at + 2 >= code.size() || code[++at] != u'\''))
            return std::nullopt;
        text += code[at];
    }
    return text;
}

/// A box that names what it stands for.
TItemContent Placeholder(const QString& text)
{
    return TTextItem{.Text = text};
}

// The first type that matches decides the content, and a component that matches none is shown as a
// box with its name. Whatever depends on data gets the field as written or a sample, since no data
// is read here.
TItemContent ContentOf(const TComponent& component)
{
    if (const auto* text = dynamic_cast<const TTextView*>(&component))
        return TTextItem{.Text = text->DataField.isEmpty() ? text->Text : FieldText(text->DataSet, text->DataField)};
    if (const auto* system = dynamic_cast<const TSystemTextView*>(&component))
        return TTextItem{.Text = QStringLiteral("[%1]").arg(system->Expression), .IsSystemText = true};
    if (const auto* picture = dynamic_cast<const TPictureView*>(&component)) {
        // A data field goes before a stored image: its name is shown even if the component also
        // holds a picture. With neither, the caption of the component's kind fills the box.
        if (!picture->DataField.isEmpty() || picture->Image.IsEmpty())
            return Placeholder(picture->DataField.isEmpty() ? component.Kind().Caption
                                                            : FieldText(picture->DataSet, picture->DataField));
        return TPictureItem{.Picture = picture->Image, .KeepAspectRatio = picture->KeepAspectRatio};
    }
    if (const auto* shape = dynamic_cast<const TShapeView*>(&component))
        return shape->Shape;
    if (const auto* barcode = dynamic_cast<const TBarcodeView*>(&component)) {
        // A barcode without a code prints nothing, and says so here; one whose code comes from data shows a sample.
        if (barcode->Expression.trimmed().isEmpty())
            return Placeholder(TComponent::tr("Barcode without a code"));
        // The expression 'A123' is drawn as the code A123; a field or a calculation is no single
        // quoted text, so QuotedText returns null and the sample code takes its place.
        return TBarcodeItem{.Kind = barcode->Symbology,
                            .Text = QuotedText(barcode->Expression).value_or(SampleBarcode.toString()),
                            .ShowText = barcode->ShowText};
    }
    if (const auto* rich = dynamic_cast<const TRichTextView*>(&component))
        return TRichTextItem{.Rtf = rich->RtfBytes()};
    if (const auto* chart = dynamic_cast<const TChartView*>(&component)) {
        TChartItem item{.Kind = chart->Chart, .ShowLegend = chart->ShowLegend, .Title = chart->Title};
        // Three fixed points give the chart a shape to draw while its real values are unknown.
        item.Points = {{QStringLiteral("A"), 3}, {QStringLiteral("B"), 5}, {QStringLiteral("C"), 2}};
        return item;
    }
    if (dynamic_cast<const TDotMatrixLine*>(&component))
        return TShapeItem{.Kind = TShapeKind::Line};
    if (const auto* label = dynamic_cast<const TLabelControl*>(&component))
        return Placeholder(label->Caption);
    return Placeholder(component.Name);
}

bool HasOutline(const TItemStyle& style)
{
    // A frame counts only if it has a width and at least one side; a width alone draws nothing,
    // and PaintPage then adds its dotted outline.
    const TFrame& frame = style.Frame;
    return frame.Width > 0 && (frame.Left || frame.Top || frame.Right || frame.Bottom);
}

} // namespace

std::optional<TPageItem> DesignItem(const TComponent& component, TStylePool& styles)
{
    const TFamily family = component.Kind().Family;
    if (family != TFamily::View && family != TFamily::DotMatrixView && family != TFamily::DialogControl)
        return std::nullopt;
    // A TView brings its whole look; other components, such as dialog controls, lend only their
    // effective font and keep the defaults for the rest. Share puts the look into the caller's
    // pool, so the pool has to live as long as the item's style is used.
    TItemStyle look;
    if (const auto* view = dynamic_cast<const TView*>(&component))
        look = view->Look();
    else
        look.Text.Font = component.EffectiveFont();
    return TPageItem{PaperBounds(component), styles.Share(look), ContentOf(component)};
}

void TDesignPainter::PaintPage(QPainter& painter, const TPage& page, const TOptions& options, const QRectF& exposed)
{
    painter.save();
    const auto* reportPage = dynamic_cast<const TReportPage*>(&page);
    // A page without paper is at least one unit wide and high, so there is an area to fill even if
    // its size is zero.
    const QRectF paper = reportPage ? QRectF({}, reportPage->Paper.PageSize())
                                    : QRectF(0, 0, std::max<qreal>(page.Width, 1), std::max<qreal>(page.Height, 1));
    painter.fillRect(paper, reportPage && reportPage->Color.isValid() ? reportPage->Color
                            : reportPage                              ? QColor(Qt::white)
                                                                      : options.Workspace);
    const QRectF area = reportPage ? reportPage->PrintArea() : paper;
    for (const TBand* band : page.ChildrenOf<TBand>())
        PaintBand(painter, *band, options);
    // Over the bands, whose objects snap to it too.
    if (options.ShowGrid)
        PaintGrid(painter, exposed.isValid() ? area.intersected(exposed) : area, options.Layout);
    if (reportPage) {
        painter.setPen(QPen(MarginColor, 0, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area);
    }
    // The list holds the bands too; DesignItem returns null for them and they are skipped, having
    // been painted above.
    for (const TComponent* component : page.Descendants()) {
        const QRectF bounds = PaperBounds(*component);
        // One unit is added on each side so that an outline on the very edge of the exposed part
        // is repainted, and so that a line without height can still intersect it.
        if (exposed.isValid() && !bounds.adjusted(-1, -1, 1, 1).intersects(exposed))
            continue;
        std::optional<TPageItem> item = DesignItem(*component, FStyles);
        if (!item)
            continue;
        // The item is a value of its own, so a reduced picture put into it leaves the component's
        // picture untouched. The scale is the number of pixels per report unit.
        UseThumbnail(*item, painter.worldTransform().m11());
        FPainter.PaintItem(painter, *item);
        // An object without a frame would be lost on the paper.
        if (!HasOutline(*item->Style)) {
            painter.setPen(QPen(OutlineColor, 0, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(bounds);
        }
    }
    painter.restore();
}

void TDesignPainter::UseThumbnail(TPageItem& item, qreal scale)
{
    auto* picture = item.As<TPictureItem>();
    if (!picture || picture->Picture.IsEmpty())
        return;
    // At least one pixel each way, since a tiny object would otherwise round to nothing and leave
    // no size to scale to.
    const QSize shown = (item.Bounds.size() * scale).toSize().expandedTo({1, 1});
    const QSize stored = picture->Picture.Size();
    // Shown at 200 by 150 pixels, a picture of up to 400 by 300 is used as it is; one of 4000 by
    // 3000 is replaced by a copy of 400 by 300.
    if (stored.width() <= 2 * shown.width() && stored.height() <= 2 * shown.height())
        return;
    // Twice the size on the screen keeps it sharp; the bytes tell pictures apart without comparing them.
    const QSize wanted = stored.scaled(shown * 2, Qt::KeepAspectRatio).expandedTo({1, 1});
    const QByteArray& bytes = picture->Picture.Bytes();
    auto found = std::ranges::find_if(FThumbnails, [&](const TThumbnail& each) {
        // Compares addresses, not contents. This holds because each entry keeps its own reference
        // to the bytes: the buffer cannot be freed and its address given to another picture while
        // the entry exists.
        return each.Bytes.constData() == bytes.constData() && each.Size == wanted;
    });
    if (found == FThumbnails.end()) {
        // The list holds at most 64 entries and the one added first goes first, however often it
        // was used.
        if (FThumbnails.size() >= 64)
            FThumbnails.erase(FThumbnails.begin());
        const QImage small = picture->Picture.Image().scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        FThumbnails.push_back({bytes, wanted, TPicture::FromImage(small)});
        // Taken after the insertion, because both erasing and appending can invalidate the earlier
        // iterator.
        found = std::prev(FThumbnails.end());
    }
    picture->Picture = found->Picture;
}

void TDesignPainter::PaintGrid(QPainter& painter, const QRectF& area, const TDesignLayout& layout)
{
    if (layout.Grid <= 0 || area.isEmpty())
        return;
    // Dots closer than eight pixels would grey the page: then only every second, fifth or tenth is drawn.
    const qreal scale = painter.worldTransform().m11();
    qreal step = layout.Grid;
    // Each factor applies to the grid itself, not to the last step. A grid of 10 at 0.3 pixels per
    // unit is 3 pixels apart; factor 2 gives 6, factor 5 gives 15, and the later factors are then
    // passed over.
    for (int factor : {2, 5, 10, 20, 50})
        if (step * scale < 8)
            step = layout.Grid * factor;
    // If even fifty times the grid is less than four pixels apart, no dots are drawn.
    if (step * scale < 4)
        return;
    const QPointF origin = area.topLeft();
    QPolygonF dots;
    for (qreal y = origin.y(); y <= area.bottom(); y += step)
        for (qreal x = origin.x(); x <= area.right(); x += step)
            dots.append({x, y});
    painter.setPen(QPen(GridColor, 0));
    painter.drawPoints(dots);
}

void TDesignPainter::PaintBand(QPainter& painter, const TBand& band, const TOptions& options)
{
    const QRectF bounds = PaperBounds(band);
    painter.fillRect(bounds, BandColor);
    // A pen of width 0 is cosmetic in Qt: it stays one pixel wide at any zoom, where a width in
    // report units would grow with the page.
    painter.setPen(QPen(OutlineColor, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bounds);
    if (!options.ShowBandCaptions || band.Vertical)
        return;
    // Lies above the band's own bounds, in the strip that ArrangeBands leaves free and ComponentAt
    // counts as part of the band. A band at 80 with a caption of 18 has its strip from 62 to 80.
    const QRectF caption(bounds.left(), bounds.top() - options.Layout.BandCaption, bounds.width(),
                         options.Layout.BandCaption);
    painter.fillRect(caption, CaptionColor);
    QFont font(QStringLiteral("Open Sans"));
    // The size follows the strip, so the text fits at any caption height: a strip of 18 gives
    // int(10.8), which is 10.
    font.setPixelSize(int(options.Layout.BandCaption * 0.6));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(caption.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("%1: %2").arg(band.Kind().Caption, band.Name));
}

void TDesignPainter::PaintSelection(QPainter& painter, const std::vector<TComponent*>& selection, qreal gripSize)
{
    painter.save();
    for (const TComponent* component : selection) {
        // A page is selected when it is shown, so it does turn up here, but it has no frame or
        // grips to drag.
        if (component->Kind().Family == TFamily::Page || component->Kind().Family == TFamily::Report)
            continue;
        const QRectF bounds = PaperBounds(*component);
        painter.setPen(QPen(SelectionColor, 0, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(bounds);
        painter.setPen(QPen(SelectionColor, 0));
        // White grips mark a component whose size is locked; the others are filled.
        painter.setBrush(component->Restrictions.DontSize ? QColor(Qt::white) : SelectionColor);
        for (TGrip grip : {TGrip::TopLeft, TGrip::Top, TGrip::TopRight, TGrip::Right, TGrip::BottomRight, TGrip::Bottom,
                           TGrip::BottomLeft, TGrip::Left}) {
            const QPointF centre = GripPoint(bounds, grip);
            painter.drawRect(QRectF(centre.x() - gripSize / 2, centre.y() - gripSize / 2, gripSize, gripSize));
        }
    }
    painter.restore();
}

} // namespace harbane::reports
