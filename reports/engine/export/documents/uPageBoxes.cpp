/*
 * Turns a prepared page into a flat list of boxes, from back to front, that a document writer can
 * place one by one. BoxesOf lays down the page colour and hands the items to Add in their own
 * order, so that later boxes cover earlier ones. Shapes stay shapes, texts and rich texts become
 * paragraphs of runs, and pictures, barcodes, charts and texts at an angle outside FRotations
 * become encoded images. One item can give several boxes: its fill, then its image, then its frame
 * lines. Encoded pictures are kept between calls, which pays off when one TBoxMaker serves a whole
 * export.
 */
#include "reports/engine/export/documents/uPageBoxes.h"

#include "common/text/VXRtf.h"
#include "reports/engine/export/uExportText.h"
#include "reports/engine/pages/uRichText.h"

#include <QBuffer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace harbane::reports {
namespace {

/// Sharp in print, and a whole multiple of a screen's pixels.
constexpr qreal ImageScale = 3;

TEncodedImage Encode(const QImage& image, const QByteArray& format)
{
    QBuffer buffer;
    // Quality 90 applies to JPEG; -1 leaves the other format at Qt's default. A failed save
    // throws, so no empty image gets into a box.
    if (!image.save(&buffer, format, format == "jpeg" ? 90 : -1))
        throw EError(QObject::tr("A picture could not be converted for the export."));
    return {buffer.data(), format, image.size()};
}

TTextRun RunOf(const QString& text, const QTextCharFormat& format, const QTextDocument& document)
{
    // A character format holds only what was set on it, so the document's default font fills in
    // the rest.
    const QFont font = format.font().resolve(document.defaultFont());
    // A brush without a style means that no colour was set. Letters then turn black, while the
    // background becomes an invalid QColor, which stands for none.
    const auto colorOf = [](const QBrush& brush, QColor otherwise) {
        return brush.style() == Qt::NoBrush ? otherwise : brush.color();
    };
    TTextRun run{ExportableText(text + u'.').chopped(1), // a line break at the end of a run counts
                 {font.family(), font.pointSizeF(), colorOf(format.foreground(), Qt::black), font.bold(), font.italic(),
                  font.underline(), font.strikeOut()},
                 colorOf(format.background(), {})};
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        run.Place = TTextRun::TPlace::Raised;
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        run.Place = TTextRun::TPlace::Lowered;
    return run;
}

TParagraph ParagraphOf(const QTextBlock& block)
{
    const QTextDocument& document = *block.document();
    const QTextBlockFormat format = block.blockFormat();
    const QTextList* list = block.textList();
    // A list's own indent replaces that of the block. With an indentWidth of 40, a list at indent
    // 2 has its text at 80 and its first line, with the mark, at 80 - 20 = 60.
    const qreal indent = (list ? list->format().indent() : format.indent()) * document.indentWidth();
    TParagraph paragraph{
        .Align = format.alignment() & Qt::AlignHCenter   ? THAlign::Center
                 : format.alignment() & Qt::AlignRight   ? THAlign::Right
                 : format.alignment() & Qt::AlignJustify ? THAlign::Justify
                                                         : THAlign::Left,
        .Margins = {format.leftMargin() + indent, format.topMargin(), format.rightMargin(), format.bottomMargin()},
        .FirstLineIndent = list ? -document.indentWidth() / 2 : format.textIndent()};

    for (auto part = block.begin(); !part.atEnd(); ++part)
        paragraph.Runs.push_back(RunOf(part.fragment().text(), part.fragment().charFormat(), document));
    // An empty block has no fragments. The empty run keeps its font, and with it the height of the
    // blank line, and lets front() below rely on a run being there.
    if (paragraph.Runs.empty())
        paragraph.Runs.push_back(RunOf({}, block.charFormat(), document));
    if (list) {
        // Qt numbers its list styles downwards: bullets are -1 to -3, and ListDecimal, at -4, is
        // followed by letters and Roman numerals below it.
        const bool isNumbered = list->format().style() <= QTextListFormat::ListDecimal;
        // Refers into the vector that insert is about to shift. The mark's run copies name, size
        // and colour before that, and the reference is not used afterwards. Bold, italic and the
        // like are not taken over.
        const TFont& font = paragraph.Runs.front().Font;
        paragraph.Runs.insert(paragraph.Runs.begin(),
                              {(isNumbered ? list->itemText(block) : "•") + u'\t', {font.Name, font.Size, font.Color}});
    }
    return paragraph;
}

std::vector<TParagraph> ParagraphsOf(const QByteArray& rtf)
{
    QTextDocument document;
    // Must be set before the runs are read out, as RunOf falls back on it for whatever the RTF
    // leaves open.
    document.setDefaultFont(QFont(TFont().Name, int(TFont().Size)));
    ReadRtf(rtf, document);
    std::vector<TParagraph> paragraphs;
    // Even an empty QTextDocument has one block, so the result has at least one paragraph.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        paragraphs.push_back(ParagraphOf(block));
    return paragraphs;
}

/// A box hides what does not fit without a sign, so it gets the text as the page shows it, with its "…". A line that
/// was wrapped at a blank is joined to the next; any other break stays, for a word processor may not break there.
QStringList ParagraphsAsFitted(const QString& text, const TFittedText& fitted)
{
    QStringList paragraphs;
    QString paragraph;
    qsizetype position = 0;
    for (const TTextLine& line : fitted.Lines) {
        // The search goes on from the end of the line before, so that a repeated line finds its
        // own place. A line that is not in the text, such as one ending in an added "…", leaves
        // the position alone.
        const qsizetype found = text.indexOf(line.Text, position);
        position = found < 0 ? position : found + line.Text.size();
        paragraph += line.Text;
        // The last line closes its paragraph even without the flag, or its text would be lost.
        // Otherwise "red green" wrapped after "red" finds a blank at position 3 and is joined by
        // one, while "long-word" wrapped after the hyphen finds "w" and gets a line break.
        if (line.EndsParagraph || &line == &fitted.Lines.back())
            paragraphs.append(std::exchange(paragraph, {}));
        else
            paragraph += found >= 0 && text.mid(position, 1) == u" " ? u' ' : u'\n';
    }
    return paragraphs;
}

void AddFrameLines(std::vector<TPageBox>& boxes, const TFrame& frame, const QRectF& bounds)
{
    // Each side is a rectangle without thickness, whose two corner points are the ends of the
    // line.
    const std::pair<bool, QRectF> sides[] = {{frame.Left, {bounds.topLeft(), bounds.bottomLeft()}},
                                             {frame.Top, {bounds.topLeft(), bounds.topRight()}},
                                             {frame.Right, {bounds.topRight(), bounds.bottomRight()}},
                                             {frame.Bottom, {bounds.bottomLeft(), bounds.bottomRight()}}};
    for (const auto& [isDrawn, line] : sides) {
        if (isDrawn && frame.Width > 0)
            boxes.push_back({.Bounds = line, .Shape = {TShapeKind::Line}, .Outline = frame});
    }
}

} // namespace

std::vector<TPageBox> TBoxMaker::BoxesOf(const TPreparedPage& page)
{
    std::vector<TPageBox> boxes;
    // White is taken as the paper's own colour and needs no box.
    if (page.Color.isValid() && page.Color != Qt::white)
        boxes.push_back({.Bounds = {{}, page.Size()}, .Fill = TFill::Plain(page.Color)});
    for (const TPageItem& item : page.Items)
        Add(boxes, item);
    return boxes;
}

void TBoxMaker::Add(std::vector<TPageBox>& boxes, const TPageItem& item)
{
    const TItemStyle& style = *item.Style;
    const TFrame& frame = style.Frame;
    TPageBox box{.Bounds = item.Bounds, .Fill = style.Fill};
    if (const auto* shape = item.As<TShapeItem>()) {
        box.Shape = *shape;
        box.Outline = frame.Width > 0 ? std::optional(frame) : std::nullopt;
        // IsLine looks at box.Shape, so the shape has to be set first. A line has no area to fill.
        box.Fill = box.IsLine() ? TFill() : box.Fill;
        boxes.push_back(box);
        return;
    }

    // Kept apart from the box, which then carries just the fill and lies beneath the image.
    std::optional<TPageBox> image;
    // A blank text matches no branch that adds content, but its fill and frame are still exported.
    if (const auto* text = item.As<TTextItem>(); text && !text->Text.trimmed().isEmpty()) {
        if (FRotations.contains(style.Text.Rotation))
            SetText(box, ExportableText(text->Text), style.Text);
        else
            image = PaintedBox(item, text->Text);
    } else if (const auto* richText = item.As<TRichTextItem>()) {
        box.Paragraphs = ParagraphsOf(ElidedRichText(richText->Rtf, item.Bounds.size()));
        box.Gaps = {TTextStyle().GapX, 0};
    } else if (const auto* picture = item.As<TPictureItem>(); picture && !picture->Picture.IsEmpty()) {
        image = PictureBox(*picture, item.Bounds);
    } else if (const auto* barcode = item.As<TBarcodeItem>(); barcode && !barcode->Text.isEmpty()) {
        image = PaintedBox(item, barcode->Text);
    } else if (const auto* chart = item.As<TChartItem>()) {
        image = PaintedBox(item, chart->Title);
    }

    // A whole frame is the box's own, so that it follows when the box is moved; but a picture would cover it.
    if (!image && frame.Left && frame.Top && frame.Right && frame.Bottom && frame.Width > 0)
        box.Outline = frame;
    // An item with nothing to show of its own, such as a picture without a fill, adds no empty box
    // here.
    if (box.Outline || box.Fill.Kind != TFillKind::None || !box.Paragraphs.empty())
        boxes.push_back(box);
    if (image && !image->Bounds.isEmpty())
        boxes.push_back(*image);
    // Reached with a partial frame or one around an image. The lines come last so that the image
    // does not cover them.
    if (!box.Outline)
        AddFrameLines(boxes, frame, item.Bounds);
}

void TBoxMaker::SetText(TPageBox& box, const QString& text, const TTextStyle& style)
{
    const TFittedText fitted = FMeasurer.Fit(text, style, box.Bounds.size());
    TFont font = style.Font;
    font.Size = fitted.FontSize;

    const QStringList paragraphs = ParagraphsAsFitted(text, fitted);
    for (const QString& paragraph : paragraphs)
        box.Paragraphs.push_back({{{paragraph, font}}, style.HAlign, style.RightToLeft, {}, 0, fitted.LineHeight});

    // Lines taller than the room take half their overhang from the gap above and half from the one
    // below. With a room of 30, three lines of 12 and a GapY of 2, spare is -6, the gap max(0, 2 -
    // 3) = 0 and SpareHeight 0. With two lines spare is 6, and the gap stays 2.
    const qreal spare = fitted.Room.height() - qreal(fitted.Lines.size()) * fitted.LineHeight;
    box.Room = fitted.Room;
    box.Gaps = {style.GapX, std::max(0.0, style.GapY + std::min(0.0, spare / 2))};
    box.SpareHeight = std::max(0.0, spare);
    box.VAlign = style.VAlign;
    box.Rotation = style.Rotation;
    // More lines than paragraphs means that some were joined and have to wrap again.
    box.Wraps = fitted.Lines.size() > paragraphs.size();
}

TPageBox TBoxMaker::PictureBox(const TPictureItem& picture, const QRectF& bounds)
{
    const QRectF target = PictureBounds(picture, bounds);
    // At most three pixels per unit, and no more than the picture has: a target of 100 by 50 asks
    // for 300 by 150, but a picture of 200 by 100 stays at that. One pixel is the least, as an
    // empty image cannot be saved.
    const QSize size = (target.size() * ImageScale).toSize().boundedTo(picture.Picture.Size()).expandedTo({1, 1});
    // Encoding anew also leaves behind where and when a photo was taken.
    TEncodedImage& image = FPictures[{picture.Picture.Bytes(), size}];
    // The lookup has added an empty entry if there was none, and empty bytes mark it as still to
    // be made. If encoding throws, the entry stays empty and the next call tries again.
    if (image.Bytes.isEmpty()) {
        image = Encode(picture.Picture.Image().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                       picture.Picture.Bytes().startsWith("\xFF\xD8") ? "jpeg" : "png");
    }
    return {.Bounds = target, .Image = image};
}

TPageBox TBoxMaker::PaintedBox(TPageItem item, const QString& description)
{
    // The item is a copy and gets a style of its own with just the text settings. Fill and frame
    // would otherwise be painted into the image as well as exported by Add.
    item.Style = std::make_shared<TItemStyle>(TItemStyle{.Text = item.Style->Text});
    return {.Bounds = item.Bounds,
            .Image = Encode(FPainter.RenderItem(item, UnitsPerInch * ImageScale, FLimits), "png"),
            .Description = ExportableText(description)};
}

} // namespace harbane::reports
