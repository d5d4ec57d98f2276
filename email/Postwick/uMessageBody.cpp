#include "email/Postwick/uMessageBody.h"

#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>

namespace harbane::email {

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
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    return cursor.selection();
}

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

    const int landed = direction < 0 ? firstStart : firstStart + secondLength;
    const QTextBlock target = cursor.document()->findBlock(landed);
    cursor.setPosition(target.position() + std::min(offset, target.length() - 1));
}

void ChangeLevel(QTextCursor& cursor, int delta)
{
    if (QTextList* list = cursor.currentList()) {
        QTextListFormat format = list->format();
        const int indent = format.indent() + delta;
        if (indent < 1) {
            list->remove(cursor.block());
            QTextBlockFormat plain = cursor.blockFormat();
            plain.setIndent(0);
            cursor.setBlockFormat(plain);
            return;
        }
        format.setIndent(indent);
        // Bullets change their shape with the level, as numbers do not.
        static const QTextListFormat::Style bullets[] = {QTextListFormat::ListDisc, QTextListFormat::ListCircle,
                                                         QTextListFormat::ListSquare};
        if (std::ranges::find(bullets, format.style()) != std::end(bullets))
            format.setStyle(bullets[(indent - 1) % 3]);
        cursor.createList(format);
        return;
    }
    QTextBlockFormat format = cursor.blockFormat();
    format.setIndent(std::max(0, format.indent() + delta));
    cursor.setBlockFormat(format);
}

int TFileIcons::AddFile(const QString& path)
{
    return AddExtension(QFileInfo(path).suffix());
}

int TFileIcons::AddExtension(const QString& extension)
{
    const QString key = extension.trimmed().toUpper();
    if (key.isEmpty())
        return 0;
    if (!FExtensions.contains(key))
        FExtensions += key;
    return int(FExtensions.indexOf(key));
}

int TFileIcons::GetImageIndexByExt(const QString& extension) const
{
    const QString key = extension.trimmed().toUpper();
    return key.isEmpty() ? 0 : int(FExtensions.indexOf(key));
}

} // namespace harbane::email
