#pragma once

#include "common/ui/forms/VXForm.h"
#include "email/Postwick/uSpellCheck.h"

#include <QSyntaxHighlighter>

class QLineEdit;
class QListWidget;
class QMenu;
class QTextEdit;

namespace harbane::email {

/// Underlines, as the user types, the words that the dictionary does not know.
class TSpellingHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    TSpellingHighlighter(QTextDocument* document, const TSpellChecker& checker);

protected:
    void highlightBlock(const QString& text) override;

private:
    const TSpellChecker& FChecker;
};

/// One unknown word: ignore it, change it, or add it to the user's words.
class TFormSpelling : public TVXForm
{
    Q_OBJECT

public:
    enum TChoice { Ignore = 100, Change, Add };

    TFormSpelling(const QString& word, const QStringList& suggestions, QWidget* owner);

    QString Replacement() const;

private:
    QLineEdit* FChangeTo;
    QListWidget* FSuggestions;
};

/// Walks through the body's unknown words from the start, each in the dialog.
void CheckSpelling(QTextEdit& body, TSpellChecker& checker, QWidget* owner);

/// The entries that the body's context menu puts first for the word at `position`: its suggestions when it is
/// unknown, and its synonyms.
void AddWordEntries(QMenu& menu, QTextEdit& body, TSpellChecker& checker, const QPoint& position);

} // namespace harbane::email
