#pragma once

#include "reports/engine/pages/uPageItems.h"
#include "reports/engine/template/uComponent.h"

namespace harbane::reports {

/// `WithText` makes an object as high as its text needs; `WithBand` also draws it down to the foot of its band.
enum class TGrowth { None, WithText, WithBand };
constexpr auto NamesOf(TGrowth)
{
    return std::array{"None", "WithText", "WithBand"};
}

/// An object that prints, in a band or directly on a page.
class TView : public TComponent
{
public:
    TFrame Frame;
    TFill Fill;
    TGrowth Grow = TGrowth::None;

    /// How it is painted, once its style and its parent's font have had their say.
    virtual TItemStyle Look() const;
    void Change(const TProperty& property, const QVariant& value) override;

protected:
    static TProperties ViewProperties();
};

class TPictureView : public TView
{
public:
    TPicture Image; ///< printed when no field is named
    QString DataSet;
    QString DataField;
    bool KeepAspectRatio = true;

    const TKind& Kind() const override;
};

class TShapeView : public TView
{
public:
    TShapeItem Shape;

    const TKind& Kind() const override;
};

class TBarcodeView : public TView
{
public:
    TBarcodeKind Symbology = TBarcodeKind::Code128;
    QString Expression;
    bool ShowText = true;

    const TKind& Kind() const override;
};

class TRichTextView : public TView
{
public:
    QString Rtf;
    QString Delimiters = QStringLiteral("[,]");
    bool AllowExpressions = true;

    /// Letters that a hand-written file holds as they are become the escapes that RTF wants.
    QByteArray RtfBytes() const;
    const TKind& Kind() const override;
};

/// One point for each row of its data set.
class TChartView : public TView
{
public:
    TChartKind Chart = TChartKind::Bar;
    QString Title;
    bool ShowLegend = true;
    QString DataSet;
    QString LabelExpression;
    QString ValueExpression;

    const TKind& Kind() const override;
};

/// Prints the bands of another page where it stands. That page is not printed on its own.
class TSubreportView : public TView
{
public:
    QString Page;

    const TKind& Kind() const override;
};

} // namespace harbane::reports
