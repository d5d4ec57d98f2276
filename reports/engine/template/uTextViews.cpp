/*
 * Works out how a text object is painted and lists the properties of the text kinds. Look()
 * chooses between the named style and the object's own settings, Change() turns the style into own
 * settings before one of them is edited, and a highlight is laid over a finished look with
 * ApplyTo(). The static property lists are building blocks that Kind() of the memo and the system
 * text join.
 */
#include "reports/engine/template/uTextViews.h"

#include "reports/engine/template/uPropertyTable.h"
#include "reports/engine/template/uReportTemplate.h"

namespace harbane::reports {

using namespace table;

void THighlight::ApplyTo(TItemStyle& look) const
{
    // The highlight's font replaces the text's as a whole, and just name and size can fall back.
    // On a text of size 10, a highlight of size 0 leaves 10 and one of size 12 gives 12;
    // everything else in the font comes from the highlight.
    const TFont own = std::exchange(look.Text.Font, Font);
    if (Font.Name.isEmpty())
        look.Text.Font.Name = own.Name;
    if (Font.Size < 1)
        look.Text.Font.Size = own.Size;
    if (Fill.Kind != TFillKind::None)
        look.Fill = Fill;
}

const TKind& THighlight::Kind() const
{
    static const TProperties own{Member("Condition", &THighlight::Condition).As(Expression)};
    static const TKind kind =
        DeclareItem<THighlight>("Highlight", {own, FontOf(&THighlight::Font, 0), FillOf(&THighlight::Fill)});
    return kind;
}

TItemStyle TCustomTextView::Look() const
{
    // Without a style name, without a report above the object or without a style of that name, the
    // object's own settings apply. A style that is found supplies font, frame and fill together
    // and so also overrides the parent's font; alignment, rotation and gaps stay the object's own.
    const auto* report = Style.isEmpty() ? nullptr : Ancestor<TReportTemplate>();
    const TStyle* style = report ? report->FindStyle(Style) : nullptr;
    return {
        .Text = {.Font = style ? style->Font : EffectiveFont(),
                 .HAlign = HAlign,
                 .VAlign = VAlign,
                 .Rotation = Rotation,
                 .RightToLeft = RightToLeft,
                 .WordWrap = WordWrap,
                 .ShrinkToFit = ShrinkToFit,
                 .GapX = GapX,
                 .GapY = GapY},
        .Frame = style ? style->Frame : Frame,
        .Fill = style ? style->Fill : Fill,
    };
}

void TCustomTextView::Change(const TProperty& property, const QVariant& value)
{
    // Checked before the style is dissolved, so that a value refused with an exception leaves the
    // object as it was.
    const QVariant checked = property.Checked(value);
    // The part before the dot: "Font.Size" gives "Font". A name without a dot is its own group, so
    // setting "Style" does not get into the branch below.
    const QString group = property.Name.section(u'.', 0, 0);
    if (!Style.isEmpty() && (group == u"Font" || group == u"Frame" || group == u"Fill")) {
        // Look() depends on Style, so it must run before Style is cleared. After that, changing
        // the font size of a styled text alters the size alone and keeps the rest of the style's
        // look.
        const TItemStyle look = Look();
        Font = look.Text.Font;
        Frame = look.Frame;
        Fill = look.Fill;
        // Otherwise the parent's font could take the place of the one just copied.
        ParentFont = false;
        Style.clear();
    }
    TView::Change(property, checked);
}

TProperties TCustomTextView::LayoutProperties()
{
    return {
        Member("HAlign", &TCustomTextView::HAlign),
        Member("VAlign", &TCustomTextView::VAlign),
        Member("WordWrap", &TCustomTextView::WordWrap),
        Member("Format.Kind", &TCustomTextView::Format, &TDisplayFormat::Kind),
        Member("Format.Pattern", &TCustomTextView::Format, &TDisplayFormat::Pattern),
    };
}

TProperties TCustomTextView::AppearanceProperties()
{
    const TProperties own{
        Member("Style", &TCustomTextView::Style).As(StyleName),
        Member("Rotation", &TCustomTextView::Rotation).OneOf({"0", "45", "90", "180", "270"}),
        Member("RightToLeft", &TCustomTextView::RightToLeft),
        Member("ShrinkToFit", &TCustomTextView::ShrinkToFit),
        Member("GapX", &TCustomTextView::GapX).AsExtent(),
        Member("GapY", &TCustomTextView::GapY).AsExtent(),
        Member("Highlights", &TCustomTextView::Highlights),
    };
    // The font properties are included here, so a kind that joins this list need not add them.
    return Join({FontProperties(), own});
}

TProperties TTextView::ContentProperties()
{
    return {
        Member("Text", &TTextView::Text).As(LongText),
        Member("DataSet", &TTextView::DataSet).As(DataSetName),
        Member("DataField", &TTextView::DataField).As(FieldName),
        Member("Delimiters", &TTextView::Delimiters),
        Member("AllowExpressions", &TTextView::AllowExpressions),
    };
}

const TKind& TTextView::Kind() const
{
    // "Memo" is the element name in template files and the stem for numbering unnamed objects, so
    // changing it would make existing files unreadable. The translated text is free to change.
    static const TKind kind = Declare<TTextView>(
        "Memo", tr("Text Field"), TFamily::View,
        {ViewProperties(), LayoutProperties(), AppearanceProperties(), ContentProperties()}, {96, 20});
    return kind;
}

const TKind& TSystemTextView::Kind() const
{
    static const TProperties own{Member("Expression", &TSystemTextView::Expression).As(TPropertyType::Expression)};
    static const TKind kind =
        Declare<TSystemTextView>("SystemText", tr("System Text"), TFamily::View,
                                 {ViewProperties(), LayoutProperties(), AppearanceProperties(), own}, {96, 20});
    return kind;
}

} // namespace harbane::reports
