/*
 * Writes pages as a DOCX whose text can still be edited. Markup is built from the inside out: runs
 * form paragraphs, paragraphs a text body, and that becomes a shape together with its geometry,
 * fill and outline. The writer gathers these drawings page by page and hands the pictures to the
 * package, which returns the ids that the body refers to. So the package is packed after the last
 * page has been added.
 */
#include "reports/engine/export/documents/uDocumentExport.h"
#include "reports/engine/export/documents/uDocxPackage.h"
#include "reports/engine/export/documents/uOfficeUnits.h"

namespace harbane::reports {
namespace {

// The elements follow the order that the WordprocessingML schema prescribes within w:rPr, so a new
// one has to go to its proper place and not just to the end. The variants with "Cs" repeat a
// setting for complex scripts such as Arabic, which ignore the plain ones. A left-to-right word in
// a right-to-left paragraph gets no w:rtl and keeps its own direction.
TMarkup RunProperties(const TTextRun& run, bool rightToLeft)
{
    const TFont& font = run.Font;
    const QString name = ExportableText(font.Name);
    return Markup(R"(<w:rPr><w:rFonts w:ascii="{}" w:hAnsi="{}" w:cs="{}"/>)", name, name, name)
           + If(font.Bold, Markup("<w:b/><w:bCs/>")) + If(font.Italic, Markup("<w:i/><w:iCs/>"))
           + If(font.StrikeOut, Markup("<w:strike/>")) + Markup(R"(<w:color w:val="{}"/>)", font.Color)
           + If(font.Stretch != 100, Markup(R"(<w:w w:val="{}"/>)", font.Stretch))
           + Markup(R"(<w:sz w:val="{}"/><w:szCs w:val="{}"/>)", HalfPoints(font), HalfPoints(font))
           + If(font.Underline, Markup(R"(<w:u w:val="single"/>)"))
           + If(run.Background.isValid(), Markup(R"(<w:shd w:val="clear" w:fill="{}"/>)", run.Background))
           + If(run.Place != TTextRun::TPlace::Normal,
                Markup(R"(<w:vertAlign w:val="{}"/>)",
                       run.Place == TTextRun::TPlace::Raised ? "superscript" : "subscript"))
           + If(rightToLeft && run.Text.isRightToLeft(), Markup("<w:rtl/>")) + Markup("</w:rPr>");
}

// Line breaks and tabs are elements of their own here, so the text is cut at them: "a", tab, "b"
// becomes a w:t, a w:tab and another w:t. A piece may be empty, and an empty text gives one empty
// w:t. Without xml:space, the spaces at the ends of a piece would be lost.
TMarkup Characters(QStringView text)
{
    TMarkup xml;
    while (true) {
        const auto end = std::ranges::find_if(text, [](QChar c) { return c == u'\n' || c == u'\t'; });
        xml += Markup(R"(<w:t xml:space="preserve">{}</w:t>)", QStringView(text.begin(), end).toString());
        if (end == text.end())
            return xml;
        xml += *end == u'\n' ? Markup("<w:br/>") : Markup("<w:tab/>");
        text = {end + 1, text.end()};
    }
}

TMarkup Paragraph(const TParagraph& paragraph)
{
    // Left and right mean the start and the end of the line.
    const bool mirrored = paragraph.RightToLeft;
    // The alignment's value is the index, so the order has to match the enumeration. For a
    // mirrored paragraph index 0 gives "right", which there means the left edge.
    const std::array alignments{mirrored ? "right" : "left", "center", mirrored ? "left" : "right", "both"};
    const QMarginsF& margins = paragraph.Margins;
    // Without a line height, 240 and "auto" mean single spacing, as "auto" counts in 240ths of a
    // line; an exact height is in twips. A negative indent is written as "hanging" with its
    // absolute value. The last run also formats the paragraph mark, so there must be at least one
    // run, even if its text is empty.
    TMarkup xml =
        Markup(R"(<w:p><w:pPr>{}<w:spacing w:before="{}" w:after="{}" w:line="{}" w:lineRule="{}"/>)"
               R"(<w:ind w:left="{}" w:right="{}" w:{}="{}"/><w:jc w:val="{}"/>{}</w:pPr>)",
               If(mirrored, Markup("<w:bidi/>")), Twips(margins.top()), Twips(margins.bottom()),
               paragraph.LineHeight > 0 ? Twips(paragraph.LineHeight) : 240,
               paragraph.LineHeight > 0 ? "exact" : "auto", Twips(margins.left()), Twips(margins.right()),
               paragraph.FirstLineIndent < 0 ? "hanging" : "firstLine", Twips(std::abs(paragraph.FirstLineIndent)),
               alignments.at(size_t(paragraph.Align)), RunProperties(paragraph.Runs.back(), mirrored));
    for (const TTextRun& run : paragraph.Runs)
        xml += Markup("<w:r>{}{}</w:r>", RunProperties(run, mirrored), Characters(run.Text));
    return xml + Markup("</w:p>");
}

TMarkup Fill(const TFill& fill)
{
    if (fill.Kind == TFillKind::None)
        return Markup("<a:noFill/>");
    if (fill.Kind == TFillKind::Plain)
        return Markup(R"(<a:solidFill><a:srgbClr val="{}"/></a:solidFill>)", fill.Color);
    // The angle counts in 60,000ths of a degree: 5'400'000 is 90 degrees, from top to bottom, and
    // 0 runs from left to right.
    return Markup(
        R"(<a:gradFill><a:gsLst><a:gs pos="0"><a:srgbClr val="{}"/></a:gs>)"
        R"(<a:gs pos="100000"><a:srgbClr val="{}"/></a:gs></a:gsLst><a:lin ang="{}" scaled="0"/></a:gradFill>)",
        fill.Color, fill.EndColor, fill.Direction == TGradientDirection::Vertical ? 5'400'000 : 0);
}

TMarkup Outline(const std::optional<TFrame>& pen)
{
    if (!pen)
        return Markup("<a:ln><a:noFill/></a:ln>");
    // Indexed by the line style. A double line has a solid dash, since "cmpd" does the doubling,
    // and its width takes in both lines and the room between them: a pen of 1 gives 3.
    constexpr std::array dashes{"solid", "dash", "sysDot", "dashDot", "sysDashDotDot", "solid"};
    return Markup(R"(<a:ln w="{}" cmpd="{}">{}<a:prstDash val="{}"/></a:ln>)", Emus(OverallWidth(*pen)),
                  pen->Style == TLineStyle::Double ? "dbl" : "sng", Fill(TFill::Plain(pen->Color)),
                  dashes.at(size_t(pen->Style)));
}

TMarkup Geometry(const TPageBox& box)
{
    // Both kinds of line share one preset, which falls from the top left to the bottom right; the
    // rising one is flipped. The corner is given in 100,000ths of the shorter side: a radius of 5
    // on a box of 40 by 20 gives 25000, and the share is capped at 50000.
    constexpr std::array presets{"rect", "roundRect", "ellipse", "line", "line"};
    const TShapeKind kind = box.Shape.Kind;
    return Markup(R"(<a:xfrm flipV="{}"><a:off x="0" y="0"/><a:ext cx="{}" cy="{}"/></a:xfrm>)"
                  R"(<a:prstGeom prst="{}"><a:avLst>{}</a:avLst></a:prstGeom>)",
                  kind == TShapeKind::RisingLine, Emus(box.Bounds.width()), Emus(box.Bounds.height()),
                  presets.at(size_t(kind)),
                  If(kind == TShapeKind::RoundedRectangle,
                     Markup(R"(<a:gd name="adj" fmla="val {}"/>)", qRound(CornerShare(box) * 100'000))));
}

TMarkup TextBody(const TPageBox& box)
{
    // This also keeps TextInsets from being called without a paragraph, as it looks at the first
    // one.
    if (box.Paragraphs.empty())
        return Markup("<wps:bodyPr/>");
    TMarkup paragraphs;
    for (const TParagraph& paragraph : box.Paragraphs)
        paragraphs += Paragraph(paragraph);
    const QMarginsF insets = TextInsets(box);
    constexpr std::array anchors{"t", "ctr", "b"};
    // Rotation counts counterclockwise, so 90 reads upwards, which is "vert270". Whatever is
    // neither 0 nor 90 is taken for 270.
    const char* flow = box.Rotation == 0 ? "horz" : box.Rotation == 90 ? "vert270" : "vert";
    return Markup(R"(<wps:txbx><w:txbxContent>{}</w:txbxContent></wps:txbx><wps:bodyPr vert="{}" wrap="square" )"
                  R"(lIns="{}" tIns="{}" rIns="{}" bIns="{}" anchor="{}"><a:noAutofit/></wps:bodyPr>)",
                  paragraphs, flow, Emus(insets.left()), Emus(insets.top()), Emus(insets.right()),
                  Emus(insets.bottom()), anchors.at(size_t(box.VAlign)));
}

TMarkup Section(const TPreparedPage& page)
{
    const QSizeF size = page.Size();
    const QMarginsF& margins = page.Margins;
    return Markup(
        R"(<w:sectPr><w:pgSz w:w="{}" w:h="{}" w:orient="{}"/><w:pgMar w:top="{}" w:right="{}" w:bottom="{}" )"
        R"(w:left="{}" w:header="0" w:footer="0" w:gutter="0"/></w:sectPr>)",
        Twips(size.width()), Twips(size.height()), size.width() > size.height() ? "landscape" : "portrait",
        Twips(margins.top()), Twips(margins.right()), Twips(margins.bottom()), Twips(margins.left()));
}

/// Each page is a section of one paragraph, to which its boxes are anchored.
class TDocxWriter
{
public:
    // The angles for which TextBody has a text flow. One more here would need a flow of its own
    // there.
    explicit TDocxWriter(const TLimits& limits) : FBoxes({0, 90, 270}, limits) {}

    void AddPage(const TPreparedPage& page, bool isLast)
    {
        // A section's properties stand in its last paragraph, but those of the final section stand
        // at the end of the body, outside any paragraph. So `isLast` must be true for the last
        // page and no other. The paragraph stays open until the boxes are in it.
        FBody += Markup("<w:p><w:pPr>{}</w:pPr>", If(!isLast, Section(page)));
        for (const TPageBox& box : FBoxes.BoxesOf(page))
            FBody += Drawing(box);
        FBody += Markup("</w:p>{}", If(isLast, Section(page)));
    }

    QByteArray Package(const TDocumentInfo& info) const { return FPackage.Pack(FBody, info); }

private:
    TMarkup Drawing(const TPageBox& box)
    {
        // Shapes and pictures share this count over the whole document, as the ids of drawings
        // should not repeat. The stacking height rises with it, so a later box lies over an
        // earlier one.
        const int id = ++FDrawings;
        return Markup(R"(<w:r><w:drawing><wp:anchor distT="0" distB="0" distL="0" distR="0" simplePos="0" )"
                      R"(relativeHeight="{}" behindDoc="0" locked="0" layoutInCell="1" allowOverlap="1">)"
                      R"(<wp:simplePos x="0" y="0"/>)"
                      R"(<wp:positionH relativeFrom="page"><wp:posOffset>{}</wp:posOffset></wp:positionH>)"
                      R"(<wp:positionV relativeFrom="page"><wp:posOffset>{}</wp:posOffset></wp:positionV>)"
                      R"(<wp:extent cx="{}" cy="{}"/><wp:wrapNone/><wp:docPr id="{}" name="Item {}" descr="{}"/>)"
                      R"(<a:graphic>{}</a:graphic></wp:anchor></w:drawing></w:r>)",
                      id + 1, Emus(box.Bounds.left()), Emus(box.Bounds.top()), Emus(box.Bounds.width()),
                      Emus(box.Bounds.height()), id, id, box.Description, box.Image ? Picture(box) : Shape(box));
    }

    static TMarkup Shape(const TPageBox& box)
    {
        return Markup(R"(<a:graphicData uri="{}"><wps:wsp><wps:cNvSpPr txBox="{}"/><wps:spPr>{}{}{}</wps:spPr>{})"
                      R"(</wps:wsp></a:graphicData>)",
                      ShapeSchema, !box.Paragraphs.empty(), Geometry(box), Fill(box.Fill), Outline(box.Outline),
                      TextBody(box));
    }

    TMarkup Picture(const TPageBox& box)
    {
        // The id names the relationship that r:embed points to, so it has to be the one the
        // package gave out.
        const QString id = FPackage.AddImage(*box.Image);
        return Markup(
            R"(<a:graphicData uri="{}drawingml/2006/picture"><pic:pic><pic:nvPicPr>)"
            R"(<pic:cNvPr id="0" name="{}"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed="{}"/>)"
            R"(<a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr>{}</pic:spPr></pic:pic>)"
            R"(</a:graphicData>)",
            OpenXml, id, id, Geometry(box));
    }

    TBoxMaker FBoxes;
    TMarkup FBody;
    int FDrawings = 0;
    TDocxPackage FPackage;
};

} // namespace

QByteArray WriteDocx(const TPageSelection& pages, const TExportOptions& options)
{
    TDocxWriter writer(options.Limits);
    // Counts down to find the last page: with three pages it is 2, 1 and then 0. This relies on
    // ForEach visiting as many pages as Count tells.
    int left = pages.Count();
    pages.ForEach([&](const TPreparedPage& page) { writer.AddPage(page, --left == 0); });
    return writer.Package(options.Info);
}

} // namespace harbane::reports
