/*
 * Turns a page of a prepared report into a template that can be edited, and the edited template
 * back into a page. DesignOfPreparedPage makes one view for each item; PreparedPageOf makes that
 * design again from the original page and compares it with the edited one by name. Unchanged
 * objects give back their original items, and TPageEvaluator works out the others. This rests on
 * DesignOfPreparedPage giving the same names in the same order each time.
 */
#include "reports/writer/uPreparedPageDesign.h"

#include "reports/engine/pages/uBarcode.h"
#include "reports/engine/pages/uRichText.h"
#include "reports/engine/script/uInterpreter.h"
#include "reports/engine/template/uDotMatrix.h"
#include "reports/engine/template/uTextViews.h"
#include "reports/writer/script/uNoReport.h"
#include "reports/writer/uDesignGeometry.h"

#include <unordered_map>

namespace harbane::reports {

namespace {

/// The script's way of writing a text, so that a barcode's expression gives its code.
QString Quoted(QString text)
{
    // Doubling the quotes keeps them inside the literal: O'Neil becomes 'O''Neil'. The text is
    // taken by value, so the caller's stays as it was.
    return u'\'' + text.replace(u'\'', QStringLiteral("''")) + u'\'';
}

std::unique_ptr<TView> TextViewOf(const TTextItem& item, const TTextStyle& style)
{
    auto view = std::make_unique<TTextView>();
    view->Text = item.Text;
    // What it printed is all it says: brackets in a child's name are no expression.
    view->AllowExpressions = false;
    // Only the layout of the text is set here; ViewOf adds font, frame and fill, as for the other
    // kinds.
    view->HAlign = style.HAlign;
    view->VAlign = style.VAlign;
    view->Rotation = style.Rotation;
    view->RightToLeft = style.RightToLeft;
    view->WordWrap = style.WordWrap;
    view->ShrinkToFit = style.ShrinkToFit;
    view->GapX = style.GapX;
    view->GapY = style.GapY;
    return view;
}

std::unique_ptr<TView> ViewOf(const TPageItem& item)
{
    // One of the branches has to match, since the view is used right after them; a new kind of
    // page item needs its branch here.
    std::unique_ptr<TView> view;
    if (const auto* text = item.As<TTextItem>()) {
        view = TextViewOf(*text, item.Style->Text);
    } else if (const auto* picture = item.As<TPictureItem>()) {
        auto made = std::make_unique<TPictureView>();
        made->Image = picture->Picture;
        made->KeepAspectRatio = picture->KeepAspectRatio;
        view = std::move(made);
    } else if (const auto* shape = item.As<TShapeItem>()) {
        auto made = std::make_unique<TShapeView>();
        made->Shape = *shape;
        view = std::move(made);
    } else if (const auto* barcode = item.As<TBarcodeItem>()) {
        auto made = std::make_unique<TBarcodeView>();
        made->Symbology = barcode->Kind;
        made->Expression = Quoted(barcode->Text);
        made->ShowText = barcode->ShowText;
        view = std::move(made);
    } else if (const auto* rich = item.As<TRichTextItem>()) {
        auto made = std::make_unique<TRichTextView>();
        // Latin-1 maps each byte to one character, so the RTF bytes come through unchanged.
        made->Rtf = QString::fromLatin1(rich->Rtf);
        made->AllowExpressions = false;
        view = std::move(made);
    } else if (const auto* chart = item.As<TChartItem>()) {
        // The view has no place for the chart's points. They stay behind in the original item,
        // from which ChartOf takes them again.
        auto made = std::make_unique<TChartView>();
        made->Chart = chart->Kind;
        made->Title = chart->Title;
        made->ShowLegend = chart->ShowLegend;
        view = std::move(made);
    }
    view->Font = item.Style->Text.Font;
    view->Frame = item.Style->Frame;
    view->Fill = item.Style->Fill;
    return view;
}

/// Works out what the user wrote on the page, with nothing but the built-in functions.
class TPageEvaluator
{
    // Puts the messages under the name TPreparedPageDesign for translation. The macro declares tr
    // as public, which PreparedPageOf needs to call it from outside the class.
    Q_DECLARE_TR_FUNCTIONS(TPreparedPageDesign)

public:
    // Builds the page item for a new or changed view. `before` is the item that the view was made
    // from, or null for an object that the user added; only texts and charts draw on it. An object
    // that needs report data, or a sub-report, ends in an EError or the host's refusal instead of
    // an item.
    TPageItem ItemOf(const TView& view, const TPageItem* before)
    {
        TPageItem item;
        // A dot-matrix object is brought onto whole character cells; others keep their exact
        // place.
        item.Bounds =
            view.Kind().Family == TFamily::DotMatrixView ? SnapToCharacters(PaperBounds(view)) : PaperBounds(view);
        // One pool serves all items that this evaluator makes.
        item.Style = FStyles.Share(view.Look());
        if (const auto* text = dynamic_cast<const TCustomTextView*>(&view))
            item.Content = TextOf(*text, before ? before->As<TTextItem>() : nullptr);
        else if (const auto* picture = dynamic_cast<const TPictureView*>(&view))
            item.Content = PictureOf(*picture);
        else if (const auto* shape = dynamic_cast<const TShapeView*>(&view))
            item.Content = shape->Shape;
        else if (const auto* barcode = dynamic_cast<const TBarcodeView*>(&view))
            item.Content = BarcodeOf(*barcode, item.Bounds.size());
        else if (const auto* rich = dynamic_cast<const TRichTextView*>(&view))
            item.Content = RichTextOf(*rich);
        else if (const auto* chart = dynamic_cast<const TChartView*>(&view))
            item.Content = ChartOf(*chart, before ? before->As<TChartItem>() : nullptr);
        else if (dynamic_cast<const TSubreportView*>(&view))
            throw EError(tr("A sub-report cannot print on a page of a prepared report."));
        return item;
    }

private:
    TValue Evaluate(const QString& expression) { return FInterpreter.Evaluate(TExpression::Compile(expression)); }
    /// Throws the reason why the field has no value here.
    void RefuseField(const QString& dataSet, const QString& field)
    {
        FHost.Field({TScriptName(dataSet), TScriptName(field)});
    }

    TTextItem TextOf(const TCustomTextView& view, const TTextItem* before)
    {
        TTextItem text;
        TValue value;
        if (const auto* system = dynamic_cast<const TSystemTextView*>(&view)) {
            text.IsSystemText = true;
            value = Evaluate(system->Expression);
            text.Text = FormatValue(value, view.Format);
        } else {
            // Whatever is no system text must be a TTextView here: the cast is unchecked, so
            // another class derived from TCustomTextView would need a branch of its own.
            const auto& memo = static_cast<const TTextView&>(view);
            if (!memo.DataField.isEmpty())
                RefuseField(memo.DataSet, memo.DataField);
            // Render also hands back a value, from which the number below is taken. With
            // expressions off, the text is copied as it stands and the value stays empty.
            text.Text =
                memo.AllowExpressions
                    ? TTextTemplate::Compile(memo.Text, memo.Delimiters).Render(FInterpreter, view.Format, &value)
                    : memo.Text;
        }
        // Under any other format the text is printed without its number being recorded, even if
        // the value is numeric.
        if (value.IsNumber() && (view.Format.Kind == TFormatKind::Text || view.Format.Kind == TFormatKind::Number))
            text.Number = value.ToReal();
        // Words that stayed as they were keep what the report knew of them: the number, the copy's number.
        if (before && before->Text == text.Text)
            text = *before;
        // A text that was only moved or restyled thus gets its old content back, while ItemOf
        // takes bounds and style from the view.
        return text;
    }

    TPictureItem PictureOf(const TPictureView& view)
    {
        if (!view.DataField.isEmpty())
            RefuseField(view.DataSet, view.DataField);
        return {.Picture = view.Image, .KeepAspectRatio = view.KeepAspectRatio};
    }

    TBarcodeItem BarcodeOf(const TBarcodeView& view, QSizeF box)
    {
        // The check is given the code that the expression yields, not the expression, along with
        // the size that the object has on the paper.
        TBarcodeItem barcode{view.Symbology, Evaluate(view.Expression).ToText(), view.ShowText};
        CheckBarcode(barcode, box);
        return barcode;
    }

    TRichTextItem RichTextOf(const TRichTextView& view)
    {
        QByteArray rtf = view.RtfBytes();
        if (view.AllowExpressions) {
            QList<TTextReplacement> values;
            // The spans are positions in the unchanged plain text. The values are gathered first
            // and put in with one call, so that a longer or shorter value does not shift the spans
            // after it.
            for (const TExpressionSpan& span : FindExpressions(PlainTextOf(rtf), view.Delimiters))
                values.append({span.Start, span.Length, Evaluate(span.Source).ToText()});
            rtf = ReplaceInRichText(rtf, values);
        }
        return {rtf};
    }

    TChartItem ChartOf(const TChartView& view, const TChartItem* before)
    {
        // A chart made from a prepared page names no data set and keeps its points; one that the
        // user adds without a data set has none.
        if (!view.DataSet.isEmpty())
            throw EError(tr("The chart %1 has data only while the report runs.").arg(view.Name));
        return {.Kind = view.Chart,
                .ShowLegend = view.ShowLegend,
                .Title = view.Title,
                .Points = before ? before->Points : QList<TChartPoint>()};
    }

    // The host must stand before the interpreter: members are made in the order of their
    // declaration, and the interpreter is built on the host.
    TNoReport FHost;
    TInterpreter FInterpreter{FHost};
    TStylePool FStyles;
};

} // namespace

TDesignerRestrictions PreparedPageRestrictions()
{
    using enum TDesignerRestriction;
    // Without pages being added or deleted, the design keeps the single page that PreparedPageOf
    // reads back.
    return TDesignerRestrictions::Of({DontDeletePage, DontCreatePage, DontCreateReport, DontLoadReport,
                                      DontPreviewReport, DontEditVariables, DontChangeReportOptions});
}

TReportTemplate DesignOfPreparedPage(const TPreparedPage& page)
{
    TReportTemplate report;
    auto paper = std::make_unique<TReportPage>();
    paper->Name = QStringLiteral("Page1");
    paper->Paper = page.Paper;
    paper->LeftMargin = page.Margins.left();
    paper->TopMargin = page.Margins.top();
    paper->RightMargin = page.Margins.right();
    paper->BottomMargin = page.Margins.bottom();
    paper->Color = page.Color;
    // Each kind counts its own names, as the writer names new objects: "Memo1", "Memo2", "Picture1".
    std::unordered_map<QString, int> counts;
    // The items are inserted in their own order, so that the index of a child is also the index of
    // its item; PreparedPageOf relies on this.
    for (const TPageItem& item : page.Items) {
        std::unique_ptr<TView> view = ViewOf(item);
        // A kind not met before starts at 0 in the map and is raised to 1 before use. Two texts
        // and a picture therefore get the numbers 1, 2 and 1.
        view->Name = view->Kind().Name + QString::number(++counts[view->Kind().Name]);
        // Items are measured from the edge of the paper, objects from the margins: with a left
        // margin of 40, an item at 100 is placed at 60. PaperBounds leads back when the item is
        // made again.
        view->SetBounds(item.Bounds.translated(-page.Margins.left(), -page.Margins.top()));
        paper->Insert(std::move(view));
    }
    report.Insert(std::move(paper));
    return report;
}

TPreparedPage PreparedPageOf(const TReportTemplate& design, const TPreparedPage& original)
{
    const auto pages = design.ChildrenOf<TReportPage>();
    if (pages.empty())
        throw EError(TPageEvaluator::tr("The design holds no page."));
    const TReportPage& page = *pages.front();

    // The objects as they were made, by name, to tell what the user changed.
    const TReportTemplate made = DesignOfPreparedPage(original);
    // There is always a page here, since DesignOfPreparedPage inserts one. It belongs to `made`,
    // which has to live as long as the comparisons below.
    const TComponent& madePage = *made.ChildrenOf<TReportPage>().front();
    std::unordered_map<QString, size_t> madeIndex;
    for (size_t index = 0; index < madePage.Children().size(); ++index)
        madeIndex[madePage.Children()[index]->Name] = index;

    // Paper, margins and colour come from the edited design, so changes to the page itself are
    // kept too.
    TPreparedPage prepared{.Paper = page.Paper, .Margins = page.Margins(), .Color = page.Color, .Items = {}};
    TPageEvaluator evaluator;
    // Descendants also reach objects that the user put on a band.
    for (const TComponent* component : page.Descendants()) {
        const auto* view = dynamic_cast<const TView*>(component);
        // Hidden objects and dot-matrix commands leave no item on the page.
        if (!view || !view->Visible || dynamic_cast<const TDotMatrixCommand*>(view))
            continue;
        const auto found = madeIndex.find(view->Name);
        // A renamed object is not found and counts as new, so it loses what only the original item
        // knew.
        const TPageItem* before = found == madeIndex.end() ? nullptr : &original.Items[found->second];
        // An object on a band is measured from that band, so equal bytes would not mean the same
        // place; hence the test of the parent. An unchanged object gets its item back whole,
        // including what a view has no property for.
        if (before && component->Parent() == &page
            && ComponentsToBytes({component}) == ComponentsToBytes({madePage.Children()[found->second].get()})) {
            prepared.Items.push_back(*before);
            continue;
        }
        // If this throws, the caller's original is untouched, as the new page is only a local one.
        prepared.Items.push_back(evaluator.ItemOf(*view, before));
    }
    return prepared;
}

} // namespace harbane::reports
