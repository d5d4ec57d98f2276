/*
 * Gives printable objects their basic look and each kind its property table, and prepares rich
 * text for an RTF reader. ViewProperties() gathers what all views share, and every Kind() here
 * joins it with the entries of its own class. TView::Change() keeps the fill's colour and kind in
 * step when a colour is edited.
 */
#include "reports/engine/template/uViews.h"

#include "reports/engine/template/uPropertyTable.h"

namespace harbane::reports {

using namespace table;

TItemStyle TView::Look() const
{
    // Parts of the look that are not named here keep their defaults. Styles play no part at this
    // level; text objects override the method for them.
    return {.Text = {.Font = EffectiveFont()}, .Frame = Frame, .Fill = Fill};
}

void TView::Change(const TProperty& property, const QVariant& value)
{
    // The base class stores the value first, so that Fill.Color below is already the new colour.
    TComponent::Change(property, value);
    if (property.Name != u"Fill.Color")
        return;
    // An invalid colour resets the whole fill. A valid one on an object without a fill switches to
    // a plain fill, as it would not show otherwise; a fill of another kind keeps its kind and
    // takes the new colour.
    if (!Fill.Color.isValid())
        Fill = {};
    else if (Fill.Kind == TFillKind::None)
        Fill.Kind = TFillKind::Plain;
}

TProperties TView::ViewProperties()
{
    return Join({IdentityProperties(),
                 BoundsProperties(),
                 {Member("Grow", &TView::Grow)},
                 FrameOf(&TView::Frame),
                 FillOf(&TView::Fill),
                 HandlerProperties()});
}

const TKind& TPictureView::Kind() const
{
    static const TProperties own{
        Member("Image", &TPictureView::Image),
        Member("DataSet", &TPictureView::DataSet).As(DataSetName),
        Member("DataField", &TPictureView::DataField).As(FieldName),
        Member("KeepAspectRatio", &TPictureView::KeepAspectRatio),
    };
    static const TKind kind =
        Declare<TPictureView>("Picture", tr("Picture"), TFamily::View, {ViewProperties(), own}, {96, 96});
    return kind;
}

const TKind& TShapeView::Kind() const
{
    // Both entries reach into the Shape member: the property "Shape" is the item's Kind, not the
    // whole item.
    static const TProperties own{
        Member("Shape", &TShapeView::Shape, &TShapeItem::Kind),
        Member("Radius", &TShapeView::Shape, &TShapeItem::Radius).AsExtent(),
    };
    static const TKind kind =
        Declare<TShapeView>("Shape", tr("Shape"), TFamily::View, {ViewProperties(), own}, {96, 48});
    return kind;
}

const TKind& TBarcodeView::Kind() const
{
    static const TProperties own{
        Member("Symbology", &TBarcodeView::Symbology),
        Member("Expression", &TBarcodeView::Expression).As(TPropertyType::Expression),
        Member("ShowText", &TBarcodeView::ShowText),
    };
    // ViewProperties() holds no font, so kinds that print text in the object's font, like this one
    // and the chart, add FontProperties() themselves.
    static const TKind kind = Declare<TBarcodeView>("Barcode", tr("Barcode"), TFamily::View,
                                                    {ViewProperties(), FontProperties(), own}, {192, 48});
    return kind;
}

QByteArray TRichTextView::RtfBytes() const
{
    // Works on UTF-16 units. ASCII passes unchanged, backslashes and braces included, so that the
    // RTF commands survive. A character beyond 16 bits arrives as two surrogates and gives two
    // escapes.
    QByteArray bytes;
    // Trimmed so that white space around the text in a file does not come before the RTF's opening
    // brace.
    for (const QChar character : QStringView(Rtf).trimmed()) {
        if (character.unicode() < 0x80)
            bytes += character.toLatin1();
        else
            bytes += "{\\uc1\\u" + QByteArray::number(qint16(character.unicode())) + "?}";
    }
    return bytes;
}

const TKind& TRichTextView::Kind() const
{
    static const TProperties own{
        Member("Rtf", &TRichTextView::Rtf).As(LongText),
        Member("Delimiters", &TRichTextView::Delimiters),
        Member("AllowExpressions", &TRichTextView::AllowExpressions),
    };
    static const TKind kind =
        Declare<TRichTextView>("RichText", tr("Rich Text (RTF)"), TFamily::View, {ViewProperties(), own}, {192, 96});
    return kind;
}

const TKind& TChartView::Kind() const
{
    static const TProperties own{
        Member("Chart", &TChartView::Chart),
        Member("Title", &TChartView::Title),
        Member("ShowLegend", &TChartView::ShowLegend),
        Member("DataSet", &TChartView::DataSet).As(DataSetName),
        Member("LabelExpression", &TChartView::LabelExpression).As(Expression),
        Member("ValueExpression", &TChartView::ValueExpression).As(Expression),
    };
    static const TKind kind =
        Declare<TChartView>("Chart", tr("Chart"), TFamily::View, {ViewProperties(), FontProperties(), own}, {320, 200});
    return kind;
}

const TKind& TSubreportView::Kind() const
{
    // The link is a name and not a pointer. TReportTemplate::SubreportOf compares it with the page
    // names, so a page renamed without changing this text is no longer found.
    static const TProperties own{Member("Page", &TSubreportView::Page).As(PageName)};
    static const TKind kind =
        Declare<TSubreportView>("Subreport", tr("Sub-Report"), TFamily::View, {ViewProperties(), own}, {192, 20});
    return kind;
}

} // namespace harbane::reports
