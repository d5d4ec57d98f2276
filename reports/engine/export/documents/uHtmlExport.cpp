/*
 * Writes pages as a single HTML file with its styles and pictures inside. A page becomes a section
 * of fixed size in which the boxes are placed absolutely. A box's place stays in its style
 * attribute, while the look of texts, shapes and lines becomes numbered classes. Rules and body
 * grow side by side as pages are added, and are joined at the end, so the document is asked for
 * after the last page.
 */
#include "reports/engine/export/documents/uDocumentExport.h"
#include "reports/engine/export/documents/uMarkup.h"
#include "reports/engine/export/documents/uOfficeUnits.h"

#include <QLineF>
#include <QRegularExpression>

namespace harbane::reports {
namespace {

// A report's unit is the pixel of style sheets.

TMarkup FontRules(const TTextRun& run)
{
    // A font's name comes from the template, and must not be able to end its rule.
    static const QRegularExpression unsafe("[^\\w -]", QRegularExpression::UseUnicodePropertiesOption);
    const TFont& font = run.Font;
    const bool isRaised = run.Place == TTextRun::TPlace::Raised;
    const bool isSmall = run.Place != TTextRun::TPlace::Normal;
    // Raised and lowered text is shrunk to two thirds, 12pt to 8pt. Underline and strike-out share
    // one declaration, because a second text-decoration would replace the first.
    return Markup("font-family:'{}',sans-serif;font-size:{}pt;color:#{};", QString(font.Name).remove(unsafe),
                  isSmall ? font.Size * 2 / 3 : font.Size, font.Color)
           + If(font.Bold, Markup("font-weight:bold;")) + If(font.Italic, Markup("font-style:italic;"))
           + If(font.Underline || font.StrikeOut, Markup("text-decoration:{} {};", font.Underline ? "underline" : "",
                                                         font.StrikeOut ? "line-through" : ""))
           + If(run.Background.isValid(), Markup("background:#{};", run.Background))
           + If(isSmall, Markup("vertical-align:{};", isRaised ? "super" : "sub"));
}

TMarkup ParagraphRules(const TParagraph& paragraph)
{
    constexpr std::array alignments{"left", "center", "right", "justify"};
    const QMarginsF& margins = paragraph.Margins;
    // There must be at least one run. The first one's stretch holds for the whole paragraph.
    const TFont& font = paragraph.Runs.front().Font;
    // At least 1 percent, as the width below is divided by it. A stretch of 80 gives a width of
    // 125% scaled by 0.8, so the lines break at the narrower letters and still fill the box
    // exactly.
    const double stretch = std::max(font.Stretch, 1) / 100.0;
    // The paragraph's own font gives a line its height even where there is no text; the spans
    // bring bold, colour and the rest. With a first-line indent of -20 the tab size is 20px, so a
    // tab after a short bullet leads to where the other lines start.
    return FontRules({.Font = {font.Name, font.Size}})
           + Markup("text-align:{};", alignments.at(size_t(paragraph.Align)))
           + Markup("margin:{}px {}px {}px {}px;text-indent:{}px;", margins.top(), margins.right(), margins.bottom(),
                    margins.left(), paragraph.FirstLineIndent)
           + If(paragraph.FirstLineIndent < 0, Markup("tab-size:{}px;", -paragraph.FirstLineIndent))
           + If(paragraph.LineHeight > 0, Markup("line-height:{}px;", paragraph.LineHeight))
           + If(stretch != 1, Markup("width:{}%;transform:scaleX({});transform-origin:0 0;", 100 / stretch, stretch));
}

TMarkup Border(const TFrame& pen)
{
    // Indexed by the line style. CSS has no dash-dot patterns, so those become dashed. The width
    // of a "double" border takes in both lines and the gap, as OverallWidth does.
    constexpr std::array styles{"solid", "dashed", "dotted", "dashed", "dashed", "double"};
    return Markup("{}px {} #{}", OverallWidth(pen), styles.at(size_t(pen.Style)), pen.Color);
}

TMarkup ShapeRules(const TPageBox& box)
{
    // The outline's offset is negative to pull it inwards: a width of 3 gives -2, so 2px lie
    // inside the edge and 1px outside. It is chosen with ?: and not with If, because If has its
    // argument worked out in either case, and there may be no outline to read.
    const TFill& fill = box.Fill;
    // An outline, unlike a border, takes no room, and can lie on the very edge as a frame does.
    return If(fill.Kind == TFillKind::Plain, Markup("background:#{};", fill.Color))
           + If(fill.Kind == TFillKind::Gradient,
                Markup("background:linear-gradient(to {},#{},#{});",
                       fill.Direction == TGradientDirection::Vertical ? "bottom" : "right", fill.Color, fill.EndColor))
           + (box.Outline ? Markup("outline:{};outline-offset:{}px;", Border(*box.Outline),
                                   -std::ceil(OverallWidth(*box.Outline) / 2))
                          : TMarkup())
           + If(box.Shape.Kind == TShapeKind::Ellipse, Markup("border-radius:50%;"))
           + If(box.Shape.Kind == TShapeKind::RoundedRectangle, Markup("border-radius:{}px;", box.Shape.Radius));
}

TMarkup Place(const QRectF& bounds)
{
    return Markup("left:{}px;top:{}px;width:{}px;height:{}px", bounds.left(), bounds.top(), bounds.width(),
                  bounds.height());
}

class THtmlWriter
{
public:
    // Box turns its text by any of these angles with one CSS rotation, so there are more of them
    // than in the DOCX writer.
    explicit THtmlWriter(const TLimits& limits) : FBoxes({0, 45, 90, 180, 270}, limits) {}

    void AddPage(const TPreparedPage& page)
    {
        // Each size is a named page, so that a browser prints each on its own paper.
        const QSizeF size = page.Size();
        // A size's position in the list is the number in its page name, so the rule is written
        // before the append: the first size becomes p0. In the pattern just "{}" is filled in; a
        // lone brace stays as it is.
        if (!FPapers.contains(size)) {
            FRules += Markup("@page p{}{size:{}px {}px;margin:0}\n", FPapers.size(), size.width(), size.height());
            FPapers.append(size);
        }
        FBody += Markup("<section style=\"page:p{};width:{}px;height:{}px\">\n", FPapers.indexOf(size), size.width(),
                        size.height());
        // The picture is asked for first, so a box that has one is written as an image whatever
        // its shape. Later boxes are painted over earlier ones, so the order has to be kept.
        for (const TPageBox& box : FBoxes.BoxesOf(page))
            FBody += (box.Image ? Image(box) : box.IsLine() ? Line(box) : Box(box)) + Markup("\n");
        FBody += Markup("</section>\n");
    }

    QByteArray Document(const QString& title) const
    {
        // The policy lets the page load nothing but inline styles and data: pictures; a linked
        // font or a script would not work. An empty "{}" must not be written among the styles, as
        // it would be taken for a place to fill in.
        return Markup(R"(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; img-src data:; style-src 'unsafe-inline'">
<title>{}</title>
<style>
body{margin:0;background:#d8dadd;font-kerning:none;font-variant-ligatures:none;text-rendering:geometricPrecision}
section{position:relative;overflow:hidden;margin:16px auto;background:#fff;box-shadow:0 1px 4px #0006}
section>*{position:absolute;box-sizing:border-box}
div{display:flex;flex-direction:column;box-sizing:border-box;overflow-wrap:anywhere}
@media print{body{background:none}section{margin:0;box-shadow:none;break-inside:avoid;print-color-adjust:exact}}
{}</style>
</head>
<body>
{}</body>
</html>
)",
                      ExportableText(title), FRules, FBody)
            .Bytes();
    }

private:
    /// A long report has a dozen looks, and each is written once.
    TMarkup ClassOf(const TMarkup& rules)
    {
        // New rules are inserted with the number 0, which marks them as not yet written. The size
        // then already counts them, so classes start at s1. In the pattern below, "{{}}" gives the
        // rules within a pair of braces.
        qsizetype& number = FClasses[rules.Bytes()];
        if (number == 0) {
            number = FClasses.size();
            FRules += Markup(".s{}{{}}\n", number, rules);
        }
        return Markup("class=\"s{}\"", number);
    }

    static TMarkup Image(const TPageBox& box)
    {
        return Markup(R"(<img style="{}" alt="{}" src="data:image/{};base64,{}">)", Place(box.Bounds), box.Description,
                      QString(box.Image->Format), QString(box.Image->Bytes.toBase64()));
    }

    TMarkup Line(const TPageBox& box)
    {
        if (!box.Outline)
            return {};
        const QRectF& bounds = box.Bounds;
        // Both kinds run from left to right. Qt measures angles counterclockwise and CSS
        // clockwise, hence the minus sign below: a line falling by 45 degrees has the angle 315,
        // and rotate(-315deg) turns it down by 45.
        const QLineF line = box.Shape.Kind == TShapeKind::Line ? QLineF(bounds.topLeft(), bounds.bottomRight())
                                                               : QLineF(bounds.bottomLeft(), bounds.topRight());
        const qreal width = OverallWidth(*box.Outline);
        // The line is the top border of a level box as long as the line. It is raised by half its
        // width, so that the middle of its left end lies on the starting point, around which it is
        // then turned.
        return Markup(R"(<div {} style="{}"></div>)",
                      ClassOf(Markup("border-top:{};transform-origin:0 50%;transform:rotate({}deg)",
                                     Border(*box.Outline), -line.angle())),
                      Place({line.x1(), line.y1() - width / 2, line.length(), width}));
    }

    TMarkup Box(const TPageBox& box)
    {
        constexpr std::array places{"flex-start", "center", "flex-end"};
        TMarkup rules =
            Markup("justify-content:{};white-space:{};", places.at(size_t(box.VAlign)), box.Wraps ? "pre-wrap" : "pre");
        TMarkup content;
        for (const TParagraph& paragraph : box.Paragraphs)
            content += Paragraph(paragraph);

        if (box.Rotation == 0) {
            rules += Markup("padding:{}px {}px;", box.Gaps.height(), box.Gaps.width());
        } else {
            // Turned text gets a box of its own within the shape, which itself is not turned.
            // "flex:none" keeps that box from shrinking when it is longer than the shape is wide.
            // Rotation 90 becomes rotate(-90deg) and reads upwards.
            rules += Markup("flex:none;width:{}px;height:{}px;transform:rotate({}deg)", box.Room.width(),
                            box.Room.height(), -box.Rotation);
            content = Markup("<div {}>{}</div>", ClassOf(rules), content);
            // The rules so far went to the inner box; the outer one starts afresh and just centres
            // it.
            rules = Markup("justify-content:center;align-items:center;");
        }
        return Markup(R"(<div {} style="{}">{}</div>)", ClassOf(ShapeRules(box) + rules), Place(box.Bounds), content);
    }

    TMarkup Paragraph(const TParagraph& paragraph)
    {
        TMarkup runs;
        // An empty run becomes a line break, as a paragraph without any content would have no
        // height.
        for (const TTextRun& run : paragraph.Runs)
            runs +=
                run.Text.isEmpty() ? Markup("<br>") : Markup("<span {}>{}</span>", ClassOf(FontRules(run)), run.Text);
        return Markup("<p {}{}>{}</p>", ClassOf(ParagraphRules(paragraph)),
                      If(paragraph.RightToLeft, Markup(R"( dir="rtl")")), runs);
    }

    TBoxMaker FBoxes;
    // From the text of the rules to the number of their class. Equal rules share a class only if
    // they are written in the same order.
    QHash<QByteArray, qsizetype> FClasses;
    QList<QSizeF> FPapers;
    TMarkup FRules;
    TMarkup FBody;
};

} // namespace

QByteArray WriteHtml(const TPageSelection& pages, const TExportOptions& options)
{
    THtmlWriter writer(options.Limits);
    pages.ForEach([&](const TPreparedPage& page) { writer.AddPage(page); });
    // HTML wants a title that is not empty, so a report without one gets a general word.
    return writer.Document(options.Info.Title.isEmpty() ? QObject::tr("Report") : options.Info.Title);
}

} // namespace harbane::reports
