#include "email/Postwick/ui/uSpelling.h"

#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>

namespace harbane::email {
namespace {

const QRegularExpression& WordPattern()
{
    static const QRegularExpression word(R"([\p{L}][\p{L}']*)");
    return word;
}

/// The next unknown word at or after `from`; an empty cursor when there is none.
QTextCursor NextUnknownWord(QTextDocument& document, const TSpellChecker& checker, int from)
{
    for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
        auto words = WordPattern().globalMatch(block.text());
        while (words.hasNext()) {
            const QRegularExpressionMatch word = words.next();
            const int start = block.position() + int(word.capturedStart());
            if (start < from || checker.IsCorrect(word.captured()))
                continue;
            QTextCursor cursor(&document);
            cursor.setPosition(start);
            cursor.setPosition(start + int(word.capturedLength()), QTextCursor::KeepAnchor);
            return cursor;
        }
    }
    return {};
}

} // namespace

TSpellingHighlighter::TSpellingHighlighter(QTextDocument* document, const TSpellChecker& checker)
    : QSyntaxHighlighter(document), FChecker(checker)
{
}

void TSpellingHighlighter::highlightBlock(const QString& text)
{
    QTextCharFormat unknown;
    unknown.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    unknown.setUnderlineColor(Qt::red);
    auto words = WordPattern().globalMatch(text);
    while (words.hasNext()) {
        const QRegularExpressionMatch word = words.next();
        if (!FChecker.IsCorrect(word.captured()))
            setFormat(int(word.capturedStart()), int(word.capturedLength()), unknown);
    }
}

TFormSpelling::TFormSpelling(const QString& word, const QStringList& suggestions, QWidget* owner)
    : TVXForm(owner), FChangeTo(Named<QLineEdit>("edChangeTo")), FSuggestions(Named<QListWidget>("lbSuggestions"))
{
    auto* unknown = Named<QLineEdit>("edNotInDictionary", word);
    unknown->setReadOnly(true);
    FSuggestions->addItems(suggestions);
    FChangeTo->setText(suggestions.value(0, word));
    FSuggestions->setCurrentRow(suggestions.isEmpty() ? -1 : 0);
    auto* ignore = Named<QPushButton>("btnIgnore", tr("Ignore"));
    auto* change = Named<QPushButton>("btnChange", tr("Change"));
    auto* add = Named<QPushButton>("btnAdd", tr("Add"));
    auto* close = Named<QPushButton>("btnClose", tr("Close"));

    setWindowTitle(tr("Spelling"));
    SetContent(Row{
        Grow(Column{FormRows{{tr("Not in Dictionary:"), unknown}, {tr("Change To:"), FChangeTo}},
                    PlainLabel(tr("Suggestions:")), Grow(FSuggestions)}),
        Column{ignore, change, add, Stretch(), close},
    });
    change->setDefault(true);
    connect(FSuggestions, &QListWidget::currentTextChanged, FChangeTo, &QLineEdit::setText);
    OnSignal(FSuggestions, &QListWidget::itemDoubleClicked, this, [this] { done(Change); });
    OnClick(ignore, [this] { done(Ignore); });
    OnClick(change, [this] { done(Change); });
    OnClick(add, [this] { done(Add); });
    OnClick(close, [this] { done(mrCancel); });
}

QString TFormSpelling::Replacement() const
{
    return FChangeTo->text();
}

void CheckSpelling(QTextEdit& body, TSpellChecker& checker, QWidget* owner)
{
    if (!checker.Available()) {
        InfoMessage(TFormSpelling::tr("Check Spelling"), TFormSpelling::tr("Spelling cannot be checked."),
                    checker.MissingText(), {}, owner);
        return;
    }
    int from = 0;
    for (QTextCursor word = NextUnknownWord(*body.document(), checker, from); !word.isNull();
         word = NextUnknownWord(*body.document(), checker, from)) {
        body.setTextCursor(word);
        const QString text = word.selectedText();
        TFormSpelling dialog(text, checker.Suggestions(text), owner);
        switch (dialog.ShowModal()) {
        case TFormSpelling::Ignore:
            checker.Ignore(text);
            break;
        case TFormSpelling::Change:
            word.insertText(dialog.Replacement());
            break;
        case TFormSpelling::Add:
            checker.AddWord(text);
            break;
        default:
            return;
        }
        from = word.selectionEnd();
        body.document()->markContentsDirty(0, body.document()->characterCount());
    }
    ShowPlainMessage(TFormSpelling::tr("The spelling check is complete."), owner);
}

void AddWordEntries(QMenu& menu, QTextEdit& body, TSpellChecker& checker, const QPoint& position)
{
    QTextCursor cursor = body.cursorForPosition(position);
    cursor.select(QTextCursor::WordUnderCursor);
    const QString word = cursor.selectedText();
    if (!WordPattern().match(word).hasMatch())
        return;
    QAction* first = menu.actions().value(0);
    const auto replaceWith = [&body, cursor](const QString& text) {
        QTextCursor word = cursor;
        word.insertText(text);
        body.setTextCursor(word);
    };
    if (!checker.IsCorrect(word)) {
        for (const QString& suggestion : checker.Suggestions(word).mid(0, 6)) {
            auto* action = new QAction(suggestion, &menu);
            QObject::connect(action, &QAction::triggered, &body,
                             [replaceWith, suggestion] { replaceWith(suggestion); });
            menu.insertAction(first, action);
        }
    }
    if (const QStringList synonyms = checker.Synonyms(word); !synonyms.isEmpty()) {
        auto* submenu = new QMenu(TFormSpelling::tr("Synonyms"), &menu);
        for (const QString& synonym : synonyms.mid(0, 12))
            submenu->addAction(synonym, &body, [replaceWith, synonym] { replaceWith(synonym); });
        menu.insertMenu(first, submenu);
    }
    if (first)
        menu.insertSeparator(first);
}

} // namespace harbane::email
