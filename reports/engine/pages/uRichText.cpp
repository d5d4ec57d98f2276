/*
 * Measures, splits, shortens, changes and paints RTF text with Qt's text documents. Measuring and
 * painting use TRichTextLayout, an enlarged copy whose formats are altered and which is never
 * written back as RTF. What is found there is a character position. Enlarging changes formats but
 * no characters, so the position also holds in a fresh TRtfDocument made from the same bytes, and
 * that one is cut and written out with its own sizes. Each public function parses the RTF anew,
 * and no state is kept between calls.
 */
#include "reports/engine/pages/uRichText.h"

#include "common/text/VXRtf.h"
#include "reports/engine/pages/uStyles.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace harbane::reports {
namespace {

class TRtfDocument : public QTextDocument
{
public:
    explicit TRtfDocument(const QByteArray& rtf)
    {
        setUndoRedoEnabled(false);
        // Set before reading, for text in the RTF that names no font of its own.
        setDefaultFont(QFont(TFont().Name, int(TFont().Size)));
        ReadRtf(rtf, *this);
    }

    QTextCursor Select(int from, int to)
    {
        QTextCursor cursor(this);
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        return cursor;
    }

    // The count includes the separator that ends the last paragraph: "abc" counts 4 characters,
    // and 3 is the last position that a cursor can take.
    int End() const { return characterCount() - 1; }
};

/// The text laid out much enlarged and with its fonts in pixels, where no screen's resolution has a say.
class TRichTextLayout
{
public:
    TRichTextLayout(const QByteArray& rtf, qreal width) : FDocument(rtf)
    {
        for (QTextBlock block = FDocument.begin(); block.isValid(); block = block.next()) {
            // textFormats returns a copy, and a change of format moves no character, so the ranges
            // stay right while the loop alters the text.
            for (const QTextLayout::FormatRange& range : block.textFormats()) {
                const int start = block.position() + range.start;
                FDocument.Select(start, start + range.length).setCharFormat(Enlarged(range.format));
            }
            QTextCursor cursor(block);
            // An empty paragraph has no characters to carry a font; its height comes from this
            // format.
            cursor.setBlockCharFormat(Enlarged(block.charFormat()));
            cursor.setBlockFormat(Enlarged(block.blockFormat()));
        }
        FDocument.setIndentWidth(FDocument.indentWidth() * Scale);
        FDocument.setDocumentMargin(0);
        QTextOption option;
        option.setUseDesignMetrics(true);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTabStopDistance(UnitsPerInch / 2 * Scale);
        FDocument.setDefaultTextOption(option);
        // The gap goes off both sides: a width of 100 leaves 96 units, laid out as 576. At least
        // one unit is kept, since a negative width would turn wrapping off.
        FDocument.setTextWidth(std::max(width - 2 * Gap, 1.0) * Scale);
    }

    // Qt gives even an empty document the height of one line.
    qreal Height() const { return FDocument.isEmpty() ? 0 : FDocument.size().height() / Scale; }

    /// Where the first line starts that reaches below `height`.
    std::optional<int> Overflow(qreal height) const
    {
        for (QTextBlock block = FDocument.begin(); block.isValid(); block = block.next()) {
            // Qt lays a document out lazily; asking for the rectangle makes sure that this block
            // has its lines before they are counted.
            FDocument.documentLayout()->blockBoundingRect(block);
            const QTextLayout& layout = *block.layout();
            // A block of length 1 is an empty paragraph, which may hang over, as nothing of it is
            // seen. The tenth of a unit absorbs rounding: for a height of 100 a line may reach
            // down to 600.6 in the enlarged layout.
            for (int i = 0; i < layout.lineCount(); ++i)
                if (const QTextLine line = layout.lineAt(i);
                    block.length() > 1 && layout.position().y() + line.rect().bottom() > (height + 0.1) * Scale)
                    return block.position() + line.textStart();
        }
        return std::nullopt;
    }

    /// Gives the position of the mark, if there is need of one.
    std::optional<int> Elide(qreal height)
    {
        // The first line counts as fitting even when the box is lower, so that some text is shown
        // and not just the mark.
        const std::optional<int> overflow = Overflow(std::max(height, FirstLineBottom()));
        if (!overflow)
            return std::nullopt;
        int end = *overflow;
        // The mark then follows the last word directly. A paragraph separator is a space too, so a
        // cut at the start of a paragraph moves back to the end of the text before it.
        while (end > 0 && FDocument.characterAt(end - 1).isSpace())
            --end;
        // The mark may itself be too much for the last line; then it takes the place of more characters.
        for (; end >= 0; --end) {
            FDocument.Select(end, FDocument.End()).insertText(QStringLiteral("…"));
            // The first line is measured again, because the text that now ends in the mark may
            // break differently.
            if (!Overflow(std::max(height, FirstLineBottom())))
                return end;
        }
        return 0;
    }

    void Paint(QPainter& painter, QPointF origin) const
    {
        QAbstractTextDocumentLayout::PaintContext context;
        // Text without a colour of its own is black, whatever the palette of the application.
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.save();
        painter.setBrush(Qt::NoBrush);
        painter.translate(origin + QPointF(Gap, 0));
        painter.scale(1 / Scale, 1 / Scale);
        FDocument.documentLayout()->draw(&painter, context);
        painter.restore();
    }

private:
    static constexpr qreal Scale = 6;
    /// Keeps the letters off a frame on either side.
    static constexpr qreal Gap = 2;

    qreal FirstLineBottom() const
    {
        // Forces the layout of the first block, as in Overflow.
        FDocument.documentLayout()->blockBoundingRect(FDocument.begin());
        const QTextLayout& layout = *FDocument.begin().layout();
        return layout.lineCount() > 0 ? (layout.position().y() + layout.lineAt(0).rect().bottom()) / Scale : 0;
    }

    static QTextCharFormat Enlarged(QTextCharFormat format)
    {
        // A format in pixels may have no point size left, and a second pass would then replace its
        // size with the default one.
        if (format.hasProperty(QTextFormat::FontPixelSize))
            return format;
        const qreal points = format.fontPointSize() > 0 ? format.fontPointSize() : TFont().Size;
        format.clearProperty(QTextFormat::FontPointSize);
        // Pixel sizes are whole numbers. Rounding after the enlargement keeps the error within a
        // twelfth of a unit.
        format.setProperty(QTextFormat::FontPixelSize, qRound(points * UnitsPerPoint * Scale));
        format.setFontHintingPreference(QFont::PreferNoHinting);
        format.setFontStyleStrategy(QFont::NoSubpixelAntialias);
        // Any letter spacing turns ligatures off, which a PDF reader could not take apart again.
        format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        format.setFontLetterSpacing(1.0 / 64);
        return format;
    }

    static QTextBlockFormat Enlarged(QTextBlockFormat format)
    {
        for (const int length : {QTextFormat::BlockLeftMargin, QTextFormat::BlockRightMargin, QTextFormat::TextIndent,
                                 QTextFormat::BlockTopMargin, QTextFormat::BlockBottomMargin})
            format.setProperty(length, format.doubleProperty(length) * Scale);
        return format;
    }

    TRtfDocument FDocument;
};

// Turns a list item into a plain paragraph at the same place. The list's indent becomes part of
// the left margin: an indent of 2 with an indent width of 40 adds 80. It has to be read while the
// block still belongs to the list, which the object index of -1 ends.
void TakeOutOfList(const QTextBlock& block, qreal textIndent)
{
    QTextBlockFormat format = block.blockFormat();
    if (const QTextList* list = block.textList())
        format.setLeftMargin(format.leftMargin() + list->format().indent() * block.document()->indentWidth());
    format.setObjectIndex(-1);
    format.setTextIndent(textIndent);
    QTextCursor(block).setBlockFormat(format);
}

/// A list always counts from 1, so the items that go on after a cut get their numbers as text.
void SpellOutNumbers(TRtfDocument& document, int cut)
{
    // Goes backwards, because an item that leaves its list changes the numbers of those after it.
    // With a cut in item 3 of 5, item 5 gets its "5." first and then item 4 its "4.". The item
    // that the cut runs through starts before it and is left to RestOf.
    for (QTextBlock block = document.lastBlock(); block.isValid() && block.position() >= cut;
         block = block.previous()) {
        const QTextList* list = block.textList();
        // Qt's list styles are negative, and those from ListDecimal down are the numbered ones;
        // bullets lie above. A list that begins after the cut keeps counting by itself.
        if (list && list->format().style() <= QTextListFormat::ListDecimal && list->item(0).position() < cut) {
            // Taken before the item leaves the list, as it has no number afterwards.
            const QString number = list->itemText(block) + u' ';
            TakeOutOfList(block, -document.indentWidth() / 2);
            QTextCursor(block).insertText(number);
        }
    }
}

QByteArray RestOf(TRtfDocument& document, int cut)
{
    // Comes first, while the lists are whole and their numbers right. It inserts text only at or
    // after the cut, so the cut stays where it was.
    SpellOutNumbers(document, cut);
    const QTextBlock block = document.findBlock(cut);
    // The cut runs through a paragraph. Its second half goes on without a bullet, a number or a
    // first-line indent.
    if (block.position() < cut)
        TakeOutOfList(block, 0);
    // The first paragraph outlives the removal, and has to take on the look of the one that moves up.
    const QTextBlockFormat format = block.blockFormat();
    QTextCursor cursor = document.Select(0, cut);
    cursor.setBlockFormat(format);
    cursor.removeSelectedText();
    return WriteRtf(document);
}

} // namespace

QString PlainTextOf(const QByteArray& rtf)
{
    return TRtfDocument(rtf).toPlainText();
}

QByteArray ReplaceInRichText(const QByteArray& rtf, const QList<TTextReplacement>& replacements)
{
    TRtfDocument document(rtf);
    // From the last to the first, so that a change of length does not move the places still to
    // come: of two at 2 and 10, the one at 10 is done first. The list must therefore be in
    // ascending order and without overlaps.
    for (const TTextReplacement& replacement : replacements | std::views::reverse) {
        const int from = int(replacement.Position);
        // A selection of one character gives the format of that character, so the new text looks
        // like the start of what it replaces. At the end of the document there is none to select.
        const QTextCharFormat format = document.Select(from, std::min(from + 1, document.End())).charFormat();
        QString text = replacement.Text;
        // A plain line feed would start a new paragraph; a line separator breaks the line within
        // the same one. The pair goes first, or it would leave a stray carriage return.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\n', QChar::LineSeparator);
        document.Select(from, from + int(replacement.Length)).insertText(text, format);
    }
    return WriteRtf(document);
}

qreal RichTextHeight(const QByteArray& rtf, qreal width)
{
    return TRichTextLayout(rtf, width).Height();
}

TRichTextSplit SplitRichText(const QByteArray& rtf, QSizeF box)
{
    const std::optional<int> cut = TRichTextLayout(rtf, box.width()).Overflow(box.height());
    if (!cut)
        return {rtf, {}};
    // Not even the first line fits, so the head is empty and all of the text is the rest.
    if (*cut == 0)
        return {{}, rtf};

    TRtfDocument head(rtf);
    const bool betweenParagraphs = head.findBlock(*cut).position() == *cut;
    // Between paragraphs the separator goes too, or the head would end in an empty paragraph. With
    // "ab" and "cd" as paragraphs and a cut at 3, the head is cleared from 2 on and keeps "ab".
    head.Select(betweenParagraphs ? *cut - 1 : *cut, head.End()).removeSelectedText();
    // The head has lost its end by now, so the rest needs a document of its own.
    TRtfDocument rest(rtf);
    return {WriteRtf(head), RestOf(rest, *cut)};
}

QByteArray ElidedRichText(const QByteArray& rtf, QSizeF box)
{
    const std::optional<int> mark = TRichTextLayout(rtf, box.width()).Elide(box.height());
    if (!mark)
        return rtf;
    TRtfDocument document(rtf);
    // The position was found with the mark in place, so the shortened text fits together with it.
    document.Select(*mark, document.End()).insertText(QStringLiteral("…"));
    return WriteRtf(document);
}

void PaintRichText(QPainter& painter, const QByteArray& rtf, const QRectF& bounds)
{
    TRichTextLayout layout(rtf, bounds.width());
    // The position is not needed here, since Elide has already shortened the layout that is
    // painted next.
    layout.Elide(bounds.height());
    layout.Paint(painter, bounds.topLeft());
}

} // namespace harbane::reports
