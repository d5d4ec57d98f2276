#pragma once

#include <QStringList>
#include <QTextListFormat>

class QTextCursor;
class QTextDocument;

namespace harbane::email {

/// The next of the three cases that Shift+F3 cycles through: "Word", "word", "WORD". `cycle` counts from 0.
QString CycledCase(const QString& text, int cycle);

/// Swaps the cursor's paragraph with the one before it (-1) or after it (+1), and keeps the cursor in it. The first
/// paragraph does not move up, nor the last one down.
void MoveParagraph(QTextCursor& cursor, int direction);

/// Discs, circles and squares, which the levels of a bulleted list take in turn.
bool IsBulleted(QTextListFormat::Style style);

/// One level deeper (+1) or shallower (-1): a list item changes its list's indent, other text its paragraph's. The
/// shallowest list item leaves its list.
void ChangeLevel(QTextCursor& cursor, int delta);

/// One indent step, half an inch, in twips; a document's indent width is this step in pixels.
constexpr int IndentStepTwips = 720;
constexpr int TwipsPerPixel = 15;
constexpr int IndentStepPixels = IndentStepTwips / TwipsPerPixel;

/// How far the cursor's paragraph stands from the left margin, in twips: its indent, its list's and its own margin.
int LeftIndentTwips(const QTextCursor& cursor);

/// Moves the cursor's paragraph one indent step to the left; a list item goes one list level up, and the top level
/// leaves its list. A paragraph that stood one step in, or less, goes to the margin with its first line. False, with
/// the selection collapsed, when it already stood at the margin.
bool PriorLevel(QTextCursor& cursor);

/// Takes the colour off the selection, and off the text typed next, so that the reader's own colour shows.
void ClearTextColor(QTextCursor& cursor);

/// The document as the HTML body of a message. Paragraph indents become margins, which mail readers know.
QString MessageHtml(const QTextDocument& document);

/// The name of the icon that shows what kind of file a name stands for, by its extension: a PDF, a picture, a
/// spreadsheet and so on, or a plain sheet when the kind is not known.
QString FileKindIconName(const QString& fileName);

/// The file types of the attachments, each once, by upper-case extension; an icon's number is its position.
class TFileIcons
{
public:
    /// Returns the extension's number.
    int AddFile(const QString& path);
    int AddExtension(const QString& extension);
    /// -1 for one that is not there, 0 for none.
    int GetImageIndexByExt(const QString& extension) const;
    const QStringList& Extensions() const { return FExtensions; }
    void Clear() { FExtensions.clear(); }

private:
    QStringList FExtensions;
};

} // namespace harbane::email
