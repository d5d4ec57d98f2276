/*
 * Edits paragraphs, lists and colours in the message editor, and turns the result into HTML for
 * sending. The editing functions work on the caller's cursor and its document; where several
 * changes belong together, a second cursor makes them in one edit block, so that they undo as one
 * step. Indents may come from the paragraph, its list or its margin, and PriorLevel compares their
 * sum before and after a change to see whether anything moved. The file icons depend on names
 * alone.
 */
#include "email/Postwick/uMessageBody.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>

namespace harbane::email {

// Only the first character of the whole text is raised, so "hELLO wORLD" becomes "Hello world" at
// 0. A cycle of 3 starts over.
QString CycledCase(const QString& text, int cycle)
{
    switch (cycle % 3) {
    case 0:
        return text.left(1).toUpper() + text.mid(1).toLower();
    case 1:
        return text.toLower();
    default:
        return text.toUpper();
    }
}

namespace {

/// The paragraph's text, with its own formatting.
QTextDocumentFragment Contents(const QTextBlock& block)
{
    // The end of the block lies before the paragraph break, so the break is not copied.
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    return cursor.selection();
}

// Overwrites the text but leaves the paragraph break in place. The format is set last, so that it
// holds whatever the inserted fragment brought with it.
void Replace(const QTextBlock& block, const QTextDocumentFragment& contents, const QTextBlockFormat& format)
{
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertFragment(contents);
    cursor.setBlockFormat(format);
}

} // namespace

void MoveParagraph(QTextCursor& cursor, int direction)
{
    const QTextBlock block = cursor.block();
    const QTextBlock other = direction < 0 ? block.previous() : block.next();
    if (!other.isValid())
        return;
    const int offset = cursor.position() - block.position();
    const QTextBlock first = direction < 0 ? other : block;
    const QTextBlock second = direction < 0 ? block : other;
    // Texts, formats and positions are all taken before the first edit, as the blocks show the
    // document as it currently is.
    const QTextDocumentFragment firstText = Contents(first);
    const QTextDocumentFragment secondText = Contents(second);
    const QTextBlockFormat firstFormat = first.blockFormat();
    const QTextBlockFormat secondFormat = second.blockFormat();
    const int firstStart = first.position();
    const int secondLength = second.length();

    // The later one first, so that the earlier one stays where it was.
    QTextCursor edit(cursor);
    edit.beginEditBlock();
    Replace(second, firstText, firstFormat);
    Replace(first, secondText, secondFormat);
    edit.endEditBlock();

    // Moving down, the other paragraph now stands in front. With "ab" at 0 and "xyz" at 3, the
    // length of "xyz" with its break is 4, so "ab" lands at 4.
    const int landed = direction < 0 ? firstStart : firstStart + secondLength;
    const QTextBlock target = cursor.document()->findBlock(landed);
    // The length counts the paragraph break, so the last place inside the paragraph is one less.
    cursor.setPosition(target.position() + std::min(offset, target.length() - 1));
}

bool IsBulleted(QTextListFormat::Style style)
{
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
           || style == QTextListFormat::ListSquare;
}

void ChangeLevel(QTextCursor& cursor, int delta)
{
    if (QTextList* list = cursor.currentList()) {
        QTextListFormat format = list->format();
        const int indent = format.indent() + delta;
        if (indent < 1) {
            list->remove(cursor.block());
            // Leaving a list passes the list's indent on to the paragraph, so it is read again and
            // cleared.
            QTextBlockFormat plain = cursor.blockFormat();
            plain.setIndent(0);
            cursor.setBlockFormat(plain);
            return;
        }
        format.setIndent(indent);
        // Bullets change their shape with the level, as numbers do not.
        static const QTextListFormat::Style bullets[] = {QTextListFormat::ListDisc, QTextListFormat::ListCircle,
                                                         QTextListFormat::ListSquare};
        if (IsBulleted(format.style()))
            format.setStyle(bullets[(indent - 1) % 3]);
        // A new list takes the paragraph, rather than the old list changing its format, which
        // would move its other items too.
        cursor.createList(format);
        return;
    }
    QTextBlockFormat format = cursor.blockFormat();
    format.setIndent(std::max(0, format.indent() + delta));
    cursor.setBlockFormat(format);
}

int LeftIndentTwips(const QTextCursor& cursor)
{
    const QTextBlockFormat format = cursor.blockFormat();
    // A list item at level 2 with no indent or margin of its own, at 48 pixels a level, gives 96
    // pixels, or 1,440 twips.
    const int levels = format.indent() + (cursor.currentList() ? cursor.currentList()->format().indent() : 0);
    const qreal pixels = levels * cursor.document()->indentWidth() + format.leftMargin();
    return qRound(pixels * TwipsPerPixel);
}

bool PriorLevel(QTextCursor& cursor)
{
    const int before = LeftIndentTwips(cursor);
    if (before <= 0) {
        cursor.clearSelection();
        return false;
    }
    QTextBlockFormat format = cursor.blockFormat();
    if (cursor.currentList()) {
        ChangeLevel(cursor, -1);
        // Read again, because ChangeLevel has changed the format and the old copy would undo that
        // when it is set below.
        format = cursor.blockFormat();
    } else if (format.indent() > 0) {
        format.setIndent(format.indent() - 1);
    } else {
        // One step is 48 pixels: a margin of 100 becomes 52, and one of 30 stops at 0.
        format.setLeftMargin(std::max<qreal>(0, format.leftMargin() - qreal(IndentStepTwips) / TwipsPerPixel));
    }
    cursor.setBlockFormat(format);
    // What stood at one step, or held its place there, goes to the margin.
    if (before <= IndentStepTwips || LeftIndentTwips(cursor) == before) {
        if (QTextList* list = cursor.currentList())
            list->remove(cursor.block());
        format = cursor.blockFormat();
        format.setIndent(0);
        format.setLeftMargin(0);
        format.setTextIndent(0);
        cursor.setBlockFormat(format);
    }
    return true;
}

void ClearTextColor(QTextCursor& cursor)
{
    if (!cursor.hasSelection()) {
        // Without a selection there is no text to change, only the format for what is typed next.
        QTextCharFormat typing = cursor.charFormat();
        typing.clearForeground();
        cursor.setCharFormat(typing);
        return;
    }
    // Each run keeps its own font; only the colour goes. The runs are listed first, as changing one may merge it
    // with its neighbour.
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    struct TRun
    {
        int From;
        int To;
        QTextCharFormat Format;
    };
    std::vector<TRun> runs;
    for (QTextBlock block = cursor.document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Clips the run to the selection: 5 to 12 against a run from 8 to 20 leaves 8 to 12. A
            // run outside it comes out empty and is skipped.
            const int from = std::max(start, fragment.position());
            const int to = std::min(end, fragment.position() + fragment.length());
            if (from < to)
                runs.push_back({from, to, fragment.charFormat()});
        }
    }
    QTextCursor edit(cursor.document());
    edit.beginEditBlock();
    for (TRun& run : runs) {
        run.Format.clearForeground();
        edit.setPosition(run.From);
        edit.setPosition(run.To, QTextCursor::KeepAnchor);
        // This replaces the run's whole format, which is why each run was stored with its own.
        edit.setCharFormat(run.Format);
    }
    edit.endEditBlock();
}

// Copies the HTML piece by piece, rewriting the matched style attributes on the way; `done` marks
// the end of what has been copied.
QString MessageHtml(const QTextDocument& document)
{
    // Only inside style attributes: the text itself has its quotation marks escaped.
    static const QRegularExpression styled(R"(style="[^"]*-qt-block-indent:(\d+);[^"]*")");
    static const QRegularExpression margin(R"(margin-left:(\d+)px;)");
    const QString html = document.toHtml();
    QString out;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : styled.globalMatch(html)) {
        QString style = match.captured(0);
        const int indent = match.captured(1).toInt();
        const QRegularExpressionMatch left = margin.match(style);
        if (indent > 0 && left.hasMatch()) {
            // The indent is added to the margin already there: 10 pixels and two levels of 48 give
            // 106.
            const qreal pixels = left.captured(1).toInt() + indent * document.indentWidth();
            style.replace(left.capturedStart(), left.capturedLength(), QString("margin-left:%1px;").arg(pixels));
        }
        out += html.mid(done, match.capturedStart() - done) + style;
        done = match.capturedEnd();
    }
    return out + html.mid(done);
}

QString FileKindIconName(const QString& fileName)
{
    // Matching by extension does not open the file, so it need not exist.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    const QString name = type.name();
    const auto any = [&](std::initializer_list<const char*> parts) {
        return std::ranges::any_of(parts, [&](const char* part) { return name.contains(QLatin1String(part)); });
    };
    // Office documents first: some of them are zip files, and a table of values is also text.
    if (name == "application/pdf")
        return "file-earmark-pdf";
    if (any({"spreadsheet", "ms-excel", "text/csv"}))
        return "file-earmark-spreadsheet";
    if (any({"presentation", "powerpoint"}))
        return "file-earmark-slides";
    if (any({"wordprocessing", "msword", "opendocument.text", "application/rtf"}))
        return "file-earmark-word";
    if (name.startsWith("image/"))
        return "file-earmark-image";
    if (name.startsWith("audio/"))
        return "file-earmark-music";
    if (name.startsWith("video/"))
        return "file-earmark-play";
    if (any({"zip", "compressed", "-tar", "x-rar", "vnd.rar"}))
        return "file-earmark-zip";
    // Comes late because many more specific types also inherit from plain text.
    if (type.inherits("text/plain"))
        return "file-earmark-text";
    return "file-earmark";
}

int TFileIcons::AddFile(const QString& path)
{
    // Only what follows the last dot counts: "a.tar.gz" is filed under GZ.
    return AddExtension(QFileInfo(path).suffix());
}

int TFileIcons::AddExtension(const QString& extension)
{
    const QString key = extension.trimmed().toUpper();
    if (key.isEmpty())
        return 0;
    // New extensions go at the end, so numbers already given stay valid until Clear: pdf, jpg, PDF
    // give 0, 1, 0.
    if (!FExtensions.contains(key))
        FExtensions += key;
    return int(FExtensions.indexOf(key));
}

// Looks up by the same trimmed, upper-case key as AddExtension, but adds nothing.
int TFileIcons::GetImageIndexByExt(const QString& extension) const
{
    const QString key = extension.trimmed().toUpper();
    return key.isEmpty() ? 0 : int(FExtensions.indexOf(key));
}

} // namespace harbane::email
