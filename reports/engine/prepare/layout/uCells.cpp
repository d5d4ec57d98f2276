/*
 * Turns template objects into cells for the current data row. EvaluateView runs an object's
 * handlers and has a cell maker fill in content, style and wanted growth. The bounds keep their
 * designed height here, because growth is applied later, when the whole band is laid out. Texts
 * that read the page number also keep their expressions, so that RenewPageNumbers can evaluate
 * them again.
 */
#include "reports/engine/prepare/layout/uCells.h"

#include "reports/engine/pages/uBarcode.h"
#include "reports/engine/pages/uRichText.h"
#include "reports/engine/prepare/layout/uBandStrip.h"
#include "reports/engine/template/uDotMatrix.h"

#include <QScopedValueRollback>

namespace harbane::reports {

namespace {

/// Fills the cell of one object.
class TCellMaker
{
public:
    TCellMaker(TRunContext& run, const TView& view) : FRun(run), FView(view), FLook(view.Look())
    {
        Item().Bounds = view.Kind().Family == TFamily::DotMatrixView ? SnapToCharacters(view.Bounds()) : view.Bounds();
        FCell.ReachesFoot = view.Grow == TGrowth::WithBand;
    }

    TCell Make() &&
    {
        if (const auto* text = dynamic_cast<const TCustomTextView*>(&FView))
            MakeText(*text);
        else if (const auto* shape = dynamic_cast<const TShapeView*>(&FView))
            Item().Content = shape->Shape;
        else if (const auto* picture = dynamic_cast<const TPictureView*>(&FView))
            MakePicture(*picture);
        else if (const auto* barcode = dynamic_cast<const TBarcodeView*>(&FView))
            MakeBarcode(*barcode);
        else if (const auto* rich = dynamic_cast<const TRichTextView*>(&FView))
            MakeRichText(*rich);
        else if (const auto* chart = dynamic_cast<const TChartView*>(&FView))
            MakeChart(*chart);
        else if (const auto* subreport = dynamic_cast<const TSubreportView*>(&FView))
            MakeSubreport(*subreport);

        // Shared only now because highlights may have changed FLook. The cell is then moved out,
        // so a maker serves for one call.
        Item().Style = FRun.Styles.Share(FLook);
        return std::move(FCell);
    }

private:
    TPageItem& Item() { return FCell.Loose.Item; }
    // MakeText writes through this without setting any content first, so it relies on a fresh item
    // holding a text.
    TTextItem& Text() { return *Item().As<TTextItem>(); }
    // Growth is only what is missing: a box of 20 that needs 35 grows by 15, and one that needs 12
    // by 0.
    void GrowTo(qreal height) { FCell.Growth = std::max<qreal>(0, height - Item().Bounds.height()); }

    void MakeText(const TCustomTextView& view)
    {
        const TValue value = WriteText(view);
        // The number is kept beside the text only for these two formats.
        if (value.IsNumber() && (view.Format.Kind == TFormatKind::Text || view.Format.Kind == TFormatKind::Number))
            Text().Number = value.ToReal();

        // Offers the value to the highlight conditions, and takes it back on leaving.
        const QScopedValueRollback<std::optional<TValue>> offered(FRun.HighlightedValue, value);
        const auto highlight = std::ranges::find_if(
            view.Highlights, [this](const THighlight& each) { return FRun.Evaluate(each.Condition).ToBoolean(); });
        // Only the first highlight whose condition holds is applied. This must come before
        // measuring, which uses the text look it may change.
        if (highlight != view.Highlights.end())
            highlight->ApplyTo(FLook);

        if (view.Grow != TGrowth::None)
            GrowTo(FRun.Measurer.NeededHeight(Text().Text, FLook.Text, Item().Bounds.width()));
    }

    /// Gives the value when the text is nothing but one, and else the text.
    TValue WriteText(const TCustomTextView& view)
    {
        if (const auto* system = dynamic_cast<const TSystemTextView*>(&view)) {
            Text().IsSystemText = true;
            return Append(FRun.Compiled(system->Expression), view.Format);
        }

        // The cast is unchecked, so a text view that is not a system text must be a TTextView.
        const auto& memo = static_cast<const TTextView&>(view);
        // A bound field takes precedence over the memo's own text.
        if (!memo.DataField.isEmpty()) {
            const TValue value = FRun.FieldValue(memo.DataSet, memo.DataField);
            Text().Text = FormatValue(value, view.Format);
            return value;
        }
        if (!memo.AllowExpressions)
            return Text().Text = memo.Text;

        TValue last;
        int values = 0;
        bool hasWords = false;
        for (const TTextTemplate::TPart& part : FRun.Compiled(memo.Text, memo.Delimiters).Parts()) {
            Text().Text += part.Text;
            hasWords |= !part.Text.isEmpty();
            if (!part.Expression.IsEmpty()) {
                last = Append(part.Expression, view.Format);
                ++values;
            }
        }
        // A memo that is just one expression worth 5 gives the number 5, so highlights can compare
        // it as a number. With words around it, or with a second expression, the result is the
        // joined text.
        return values == 1 && !hasWords ? last : TValue(Text().Text);
    }

    TValue Append(const TExpression& expression, const TDisplayFormat& format)
    {
        // Cleared before each evaluation, so that afterwards the flags speak of this expression
        // alone.
        FRun.ReadPageNumber = FRun.ReadCopyNumber = false;
        const TValue value = FRun.Interpreter().Evaluate(expression);
        const QString shown = FormatValue(value, format);

        QString& text = Text().Text;
        // Checked before appending, with the length that the text is about to have.
        FRun.Interpreter().CheckTextSize(text.size() + shown.size());
        // The mark must be made before the text is appended, since its size is the position. After
        // "Page " a shown "3" is marked at 5 with length 1.
        if (FRun.ReadPageNumber)
            FCell.Loose.PageNumbers.push_back({text.size(), shown.size(), expression, format});
        // Marked only if it shows as a plain 1. A copy number that is formatted or calculated into
        // something else gets no mark.
        if (FRun.ReadCopyNumber && shown == u"1")
            Text().CopyNumberAt = int(text.size());
        text += shown;
        return value;
    }

    void MakePicture(const TPictureView& view)
    {
        // The stored image is used only if no data field is set.
        Item().Content = TPictureItem{
            .Picture = view.DataField.isEmpty() ? view.Image : FRun.FieldPicture(view.DataSet, view.DataField),
            .KeepAspectRatio = view.KeepAspectRatio,
        };
    }

    void MakeBarcode(const TBarcodeView& view)
    {
        const TBarcodeItem barcode{view.Symbology, FRun.Evaluate(view.Expression).ToText(), view.ShowText};
        CheckBarcode(barcode, Item().Bounds.size());
        Item().Content = barcode;
    }

    void MakeRichText(const TRichTextView& view)
    {
        QByteArray rtf = view.RtfBytes();
        if (view.AllowExpressions) {
            QList<TTextReplacement> values;
            qint64 size = 0;
            // The spans count characters of the original plain text, so all values are collected
            // first and replaced in one go.
            for (const TExpressionSpan& span : FindExpressions(PlainTextOf(rtf), view.Delimiters)) {
                values.append({span.Start, span.Length, FRun.Evaluate(span.Source).ToText()});
                // Counts the values of all expressions together, not each on its own.
                FRun.Interpreter().CheckTextSize(size += values.back().Text.size());
            }
            rtf = ReplaceInRichText(rtf, values);
        }
        // Measured after the replacement, as the values change the height.
        if (view.Grow != TGrowth::None)
            GrowTo(RichTextHeight(rtf, Item().Bounds.width()));
        Item().Content = TRichTextItem{rtf};
    }

    void MakeChart(const TChartView& view)
    {
        TChartItem chart{.Kind = view.Chart, .ShowLegend = view.ShowLegend, .Title = view.Title};
        if (!view.DataSet.isEmpty()) {
            // The loop moves a cursor that the band around the chart may be using, so its position
            // is kept.
            const TKeptPosition kept(FRun.Cursors);
            TDataCursor& cursor = FRun.Cursors.Named(view.DataSet);
            for (const int row : cursor.Rows()) {
                // Counts every row as a step of the script, just as every object is.
                FRun.Interpreter().Step();
                cursor.Hold(row);
                chart.Points.append(
                    {FRun.Evaluate(view.LabelExpression).ToText(), FRun.Evaluate(view.ValueExpression).ToReal()});
            }
        }
        Item().Content = chart;
    }

    void MakeSubreport(const TSubreportView& view)
    {
        // An empty page name still sets an empty piece, so the cell counts as a sub-report and the
        // next line can read its height.
        FCell.Subreport = view.Page.isEmpty() ? TPiece() : LayOutSubreport(FRun, FRun.Named<TReportPage>(view.Page));
        GrowTo(FCell.Subreport->Height);
    }

    TRunContext& FRun;
    const TView& FView;
    TItemStyle FLook;
    TCell FCell;
};

} // namespace

std::optional<TCell> EvaluateView(TRunContext& run, TView& view)
{
    std::optional<TCell> cell;
    run.Within(view, [&] {
        run.Interpreter().Step();
        // The handler must run before the cell maker is built, which copies the look and bounds
        // that the script may have changed.
        run.Fire(view, view.OnBeforePrint);
        // Such an object gives no cell, and its OnAfterPrint does not run.
        if (!view.Visible || dynamic_cast<const TDotMatrixCommand*>(&view))
            return;
        cell = TCellMaker(run, view).Make();
        run.Fire(view, view.OnAfterPrint);
    });
    return cell;
}

std::vector<TCell> EvaluateViews(TRunContext& run, const std::vector<TView*>& views)
{
    std::vector<TCell> cells;
    cells.reserve(views.size());
    for (TView* view : views)
        if (std::optional<TCell> cell = EvaluateView(run, *view))
            cells.push_back(std::move(*cell));
    return cells;
}

void RenewPageNumbers(TRunContext& run, TLooseItem& loose)
{
    // The page is half made, so a function that the expression calls must not show a band.
    const QScopedValueRollback<TPageControl*> noBands(run.Page, nullptr);
    // Goes from the last mark to the first, because a replacement may change the length. In "1 of
    // 9", turning 1 into 10 first would move the 9 away from its mark at 5.
    for (auto mark = loose.PageNumbers.rbegin(); mark != loose.PageNumbers.rend(); ++mark) {
        TTextItem& text = *loose.Item.As<TTextItem>();
        const TValue value = run.Interpreter().Evaluate(mark->Expression);
        const QString shown = FormatValue(value, mark->Format);
        text.Text.replace(mark->Position, mark->Length, shown);
        // A copy number behind the mark moves with the text: if 9 becomes 10, it lies one
        // character further on.
        if (text.CopyNumberAt > mark->Position)
            text.CopyNumberAt += int(shown.size() - mark->Length);
        // Keeps the number in step with the text, but does not give one to a text that had none.
        if (text.Number && value.IsNumber())
            text.Number = value.ToReal();
    }
}

} // namespace harbane::reports
