#pragma once

#include <QStringList>

class QTextCursor;

namespace harbane::email {

/// The next of the three cases that Shift+F3 cycles through: "Word", "word", "WORD". `cycle` counts from 0.
QString CycledCase(const QString& text, int cycle);

/// Swaps the cursor's paragraph with the one before it (-1) or after it (+1), and keeps the cursor in it. The first
/// paragraph does not move up, nor the last one down.
void MoveParagraph(QTextCursor& cursor, int direction);

/// One level deeper (+1) or shallower (-1): a list item changes its list's indent, other text its paragraph's. The
/// shallowest list item leaves its list.
void ChangeLevel(QTextCursor& cursor, int delta);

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
