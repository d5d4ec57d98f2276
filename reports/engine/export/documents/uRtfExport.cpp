/*
 * Writes pages as one RTF document in which each box is a drawing shape at a fixed place on its
 * page. WriteRtfDocument feeds the pages to a TRtfPageWriter, which appends their sections to
 * FBody and collects fonts and colours in FTables as the runs name them. Document puts the tables
 * before the body, so it may be called only after the last page. The free functions translate one
 * aspect of a box each, such as fill, outline or insets, into shape properties.
 */
#include "common/text/VXGraphics.h"
#include "common/text/VXRtf.h"
#include "reports/engine/export/documents/uDocumentExport.h"
#include "reports/engine/export/documents/uOfficeUnits.h"

namespace harbane::reports {
namespace {

// Writes one name and value pair of a shape. The value goes in as it is, so free text has to be
// escaped by the caller.
QByteArray Property(const char* name, const QByteArray& value)
{
    return QByteArray("{\\sp{\\sn ") + name + "}{\\sv " + value + "}}";
}

QByteArray Property(const char* name, qint64 value)
{
    return Property(name, QByteArray::number(value));
}

QByteArray FillProperties(const TFill& fill)
{
    if (fill.Kind == TFillKind::None)
        return Property("fFilled", 0);
    const QByteArray rtf = Property("fFilled", 1) + Property("fillColor", ColorToStored(fill.Color));
    if (fill.Kind == TFillKind::Plain)
        return rtf;
    // What is neither None nor Plain is a gradient from Color to EndColor. Angles are fixed-point
    // numbers with 16 bits of fraction, so -90 * 65'536 means minus 90 degrees.
    return rtf + Property("fillType", 7) + Property("fillBackColor", ColorToStored(fill.EndColor))
           + Property("fillFocus", 100)
           + Property("fillAngle", fill.Direction == TGradientDirection::Vertical ? 0 : -90 * 65'536);
}

QByteArray OutlineProperties(const std::optional<TFrame>& pen)
{
    if (!pen)
        return Property("fLine", 0);
    // Indexed by TLineStyle, so the order must follow that enum; at() throws for a value beyond
    // the table. A double line gets its look from lineStyle instead of a dash pattern.
    constexpr std::array dashes{0, 6, 2, 8, 4, 0};
    return Property("fLine", 1) + Property("lineColor", ColorToStored(pen->Color))
           + Property("lineWidth", Emus(OverallWidth(*pen))) + Property("lineDashing", dashes.at(size_t(pen->Style)))
           + Property("lineStyle", pen->Style == TLineStyle::Double ? 1 : 0);
}

QByteArray KindProperties(const TPageBox& box)
{
    constexpr int textBox = 202;
    // Indexed by TShapeKind and bound to its order. Both kinds of line share type 20, which runs
    // from the top left to the bottom right; fFlipV below turns it into the rising one.
    constexpr std::array shapeTypes{1, 2, 3, 20, 20};
    // Content decides before the shape does: a box with a picture or text is a text box, whatever
    // its Shape says.
    if (box.Image || !box.Paragraphs.empty())
        return Property("shapeType", textBox);

    QByteArray rtf = Property("shapeType", shapeTypes.at(size_t(box.Shape.Kind)));
    if (box.Shape.Kind == TShapeKind::RisingLine)
        rtf += Property("fFlipV", 1);
    // The corner is given in a shape space 21'600 wide, so a CornerShare of 0.25 becomes 5400.
    if (box.Shape.Kind == TShapeKind::RoundedRectangle)
        rtf += Property("adjustValue", qRound(CornerShare(box) * 21'600));
    return rtf;
}

QByteArray InsetProperties(const QMarginsF& insets)
{
    // Written even when they are 0, because a reader puts in a default space of its own where an
    // inset is left out.
    return Property("dxTextLeft", Emus(insets.left())) + Property("dyTextTop", Emus(insets.top()))
           + Property("dxTextRight", Emus(insets.right())) + Property("dyTextBottom", Emus(insets.bottom()));
}

/// As the text of its box: a shape that is itself a picture upsets LibreOffice's order of all the others.
QByteArray Picture(const TPageBox& box)
{
    const TEncodedImage& image = *box.Image;
    // picw and pich are the image's pixels, while the two goals are the size in twips at which it
    // is shown. The format name completes the control word, as in "pngblip".
    QByteArray rtf = QByteArray("{\\pict\\") + image.Format + "blip" + RtfControl("picw", image.Size.width())
                     + RtfControl("pich", image.Size.height()) + RtfControl("picwgoal", Twips(box.Bounds.width()))
                     + RtfControl("pichgoal", Twips(box.Bounds.height()));
    constexpr qsizetype bytesPerLine = 64;
    // Each line holds 64 bytes as 128 hex digits; mid cuts the last one short by itself.
    for (qsizetype i = 0; i < image.Bytes.size(); i += bytesPerLine)
        rtf += '\n' + image.Bytes.mid(i, bytesPerLine).toHex();
    // The insets are 0 so that the picture fills its box, and the one-point font keeps the
    // paragraph around it from adding height.
    return Property("wzDescription", EscapeRtf(box.Description.simplified())) + InsetProperties({})
           + "{\\shptxt \\pard\\plain\\fs2 " + rtf + "}\\par}";
}

QByteArray TextProperties(const TPageBox& box)
{
    // Not every reader aligns a box's text downwards, but all keep its insets.
    constexpr std::array shares{0.0, 0.5, 1.0};
    // Part of the spare height is handed on as an inset at the top: of 10 spare units, none for
    // the first alignment, 5 for the second and all 10 for the third. The order of shares must
    // follow TVAlign. Of the rotations the writer allows, 270 is what remains for flow 1.
    return InsetProperties(TextInsets(box, box.SpareHeight * shares.at(size_t(box.VAlign))))
           + (box.Rotation == 0 ? QByteArray() : Property("txflTextFlow", box.Rotation == 90 ? 2 : 1));
}

/// The size and margins of the paper; `words` names them for the document or for a section.
QByteArray PageSetup(const TPreparedPage& page, const std::array<const char*, 6>& words)
{
    // In the order of the words that callers pass: width, height, then left, top, right and bottom
    // margin.
    const std::array lengths{page.Size().width(), page.Size().height(), page.Margins.left(),
                             page.Margins.top(),  page.Margins.right(), page.Margins.bottom()};
    QByteArray rtf;
    for (size_t i = 0; i < words.size(); ++i)
        rtf += RtfControl(words[i], Twips(lengths[i]));
    return rtf;
}

/// Each page is a section of one paragraph, to which its boxes are anchored.
class TRtfPageWriter
{
public:
    // The angles that TextProperties can express. Text at another one arrives as a picture.
    explicit TRtfPageWriter(const TLimits& limits) : FBoxes({0, 90, 270}, limits) {}

    void AddPage(const TPreparedPage& page)
    {
        // An empty body marks the first page, whose size also becomes that of the document. Before
        // later pages, \sect ends the section of the page before.
        FBody += FBody.isEmpty() ? PageSetup(page, {"paperw", "paperh", "margl", "margt", "margr", "margb"}) : "\\sect";
        // \sectd resets the section, so each one states its size and margins anew and pages may
        // differ.
        FBody +=
            "\\sectd\\sbkpage" + PageSetup(page, {"pgwsxn", "pghsxn", "marglsxn", "margtsxn", "margrsxn", "margbsxn"});
        FBody += page.Size().width() > page.Size().height() ? "\\lndscpsxn\\pard\\plain\n" : "\\pard\\plain\n";
        // The shapes must come before \par, which closes the paragraph that anchors them.
        for (const TPageBox& box : FBoxes.BoxesOf(page))
            FBody += Shape(box);
        FBody += "\\par\n";
    }

    QByteArray Document(const TDocumentInfo& info) const
    {
        return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n" + FTables.Rtf() + "{\\info{\\title " + EscapeRtf(info.Title)
               + "}{\\subject " + EscapeRtf(info.Subject) + "}{\\author " + EscapeRtf(info.Author) + "}{\\keywords "
               + EscapeRtf(info.Keywords) + "}}\n\\viewkind1" + FBody + '}';
    }

private:
    QByteArray Shape(const TPageBox& box)
    {
        // FShapes counts on through the whole document, so a box written later lies above those
        // before it. Places are measured from the page's edges, stated both as control words and
        // as posrelh and posrelv, and \shpwr3 keeps text from flowing around the shape.
        QByteArray rtf =
            "{\\shp{\\*\\shpinst" + RtfControl("shpleft", Twips(box.Bounds.left()))
            + RtfControl("shptop", Twips(box.Bounds.top())) + RtfControl("shpright", Twips(box.Bounds.right()))
            + RtfControl("shpbottom", Twips(box.Bounds.bottom())) + "\\shpbxpage\\shpbypage\\shpwr3\\shpfblwtxt0"
            + RtfControl("shpz", FShapes++) + KindProperties(box) + Property("posrelh", 1) + Property("posrelv", 1)
            + FillProperties(box.Fill) + OutlineProperties(box.Outline);
        if (box.Image)
            rtf += Picture(box);
        if (!box.Paragraphs.empty()) {
            rtf += TextProperties(box) + "{\\shptxt ";
            for (const TParagraph& paragraph : box.Paragraphs)
                rtf += Paragraph(paragraph);
            rtf += '}';
        }
        return rtf + "}}\n";
    }

    QByteArray Paragraph(const TParagraph& paragraph)
    {
        constexpr std::array alignments{"\\ql", "\\qc", "\\qr", "\\qj"};
        const QMarginsF& margins = paragraph.Margins;
        // \pard and \plain drop what the paragraph before has set. The alignments are indexed by
        // THAlign and must keep its order.
        QByteArray rtf = QByteArray("\\pard\\plain") + (paragraph.RightToLeft ? "\\rtlpar" : "")
                         + alignments.at(size_t(paragraph.Align)) + RtfControl("li", Twips(margins.left()))
                         + RtfControl("ri", Twips(margins.right())) + RtfControl("fi", Twips(paragraph.FirstLineIndent))
                         + RtfControl("sb", Twips(margins.top())) + RtfControl("sa", Twips(margins.bottom()));
        // A negative \sl is an exact height, where a positive one would be a minimum and let the
        // fonts stretch the line.
        if (paragraph.LineHeight > 0)
            rtf += RtfControl("sl", -Twips(paragraph.LineHeight)) + "\\slmult0";
        // The group ends a run's look with the run, and the blank ends the last control word so
        // that it does not swallow the text.
        for (const TTextRun& run : paragraph.Runs)
            rtf += '{' + Look(run) + ' ' + EscapeRtf(run.Text) + '}';
        // The paragraph mark has a size too. Left at the default of \plain, it could make a line
        // of small text too tall. This needs at least one run.
        return rtf + RtfControl("fs", HalfPoints(paragraph.Runs.back().Font)) + "\\par";
    }

    QByteArray Look(const TTextRun& run)
    {
        const TFont& font = run.Font;
        // Asking for a font or colour gives its number in the tables, so Look has to run before
        // the tables are written.
        QByteArray rtf = RtfControl("f", FTables.Font(font.Name)) + RtfControl("fs", HalfPoints(font))
                         + RtfControl("cf", FTables.Color(font.Color.rgb()));
        const std::pair<bool, const char*> switches[] = {{font.Bold, "\\b"},
                                                         {font.Italic, "\\i"},
                                                         {font.Underline, "\\ul"},
                                                         {font.StrikeOut, "\\strike"},
                                                         {run.Place == TTextRun::TPlace::Raised, "\\super"},
                                                         {run.Place == TTextRun::TPlace::Lowered, "\\sub"}};
        for (const auto& [isOn, word] : switches)
            rtf += isOn ? word : "";
        if (font.Stretch != 100)
            rtf += RtfControl("charscalex", font.Stretch);
        // An invalid colour means no background, and writes nothing.
        if (run.Background.isValid())
            rtf += RtfControl("chcbpat", FTables.Color(run.Background.rgb()));
        return rtf;
    }

    TBoxMaker FBoxes;
    TRtfTables FTables;
    QByteArray FBody;
    int FShapes = 0;
};

} // namespace

QByteArray WriteRtfDocument(const TPageSelection& pages, const TExportOptions& options)
{
    TRtfPageWriter writer(options.Limits);
    pages.ForEach([&](const TPreparedPage& page) { writer.AddPage(page); });
    return writer.Document(options.Info);
}

} // namespace harbane::reports
