#pragma once

#include "reports/engine/script/uTextTemplate.h"
#include "reports/engine/template/uViews.h"

namespace harbane::reports {

constexpr auto NamesOf(TFormatKind)
{
    return std::array{"Text", "Number", "DateTime", "Boolean"};
}

/// Changes a text's look while its condition holds. In the condition, `Value` is what the text's one expression gave.
struct THighlight : TPersistent
{
    QString Condition;
    TFont Font{.Name = {}, .Size = 0}; ///< no name and the size 0 keep those of the text
    TFill Fill;                        ///< none keeps that of the text

    void ApplyTo(TItemStyle& look) const;
    const TKind& Kind() const override;
};

/// What all objects that print a plain text have in common.
class TCustomTextView : public TView
{
public:
    QString Style; ///< gives font, frame and fill in place of the object's own
    THAlign HAlign = THAlign::Left;
    TVAlign VAlign = TVAlign::Top;
    int Rotation = 0;
    bool RightToLeft = false;
    bool WordWrap = true;
    bool ShrinkToFit = false;
    qreal GapX = TTextStyle().GapX;
    qreal GapY = TTextStyle().GapY;
    TDisplayFormat Format;
    std::vector<THighlight> Highlights; ///< the first that holds is applied

    TItemStyle Look() const override;
    /// A change of font, frame or fill makes the style's look the object's own first.
    void Change(const TProperty& property, const QVariant& value) override;

protected:
    static TProperties LayoutProperties();
    static TProperties AppearanceProperties();
};

/// Prints a field, or else a text with expressions in it.
class TTextView : public TCustomTextView
{
public:
    QString Text;
    QString DataSet;
    QString DataField;
    QString Delimiters = DefaultDelimiters;
    bool AllowExpressions = true;

    const TKind& Kind() const override;

protected:
    static TProperties ContentProperties();
};

/// Prints one system variable or aggregate.
class TSystemTextView : public TCustomTextView
{
public:
    QString Expression;

    const TKind& Kind() const override;
};

} // namespace harbane::reports
