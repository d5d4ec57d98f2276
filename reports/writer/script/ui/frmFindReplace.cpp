/*
 * Searches and replaces text in one of two places: the script editor while the document has no
 * current page, otherwise the text objects of the report. A search or replacement first copies the
 * boxes into FOptions, and a change there forgets the last page match and emits SearchChanged.
 * Script searches continue from the editor's selection and page searches from FLast, which a
 * change of the document clears. The outcome goes to one status label, so a later message replaces
 * an earlier one.
 */
#include "reports/writer/script/ui/frmFindReplace.h"

#include "common/ui/VXActions.h"
#include "common/ui/VXLayout.h"
#include "reports/engine/template/uTextViews.h"
#include "reports/writer/script/ui/frmScriptEditor.h"
#include "reports/writer/uDesignDocument.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <ranges>

namespace harbane::reports {

TFindReplaceForm::TFindReplaceForm(TDesignDocument& document, TScriptEditor& script, QWidget* owner)
    : TVXForm(owner),
      FDocument(document),
      FScript(script),
      FFind(Named<QLineEdit>("FindText")),
      FReplace(Named<QLineEdit>("ReplaceText")),
      FReplaceCaption(PlainLabel(tr("Replace with"))),
      FMatchCase(Named<QCheckBox>("MatchCase", tr("Match case"))),
      FWholeWords(Named<QCheckBox>("WholeWords", tr("Whole words only"))),
      FReplaceOne(Named<QPushButton>("Replace", tr("Replace"))),
      FReplaceAll(Named<QPushButton>("ReplaceAll", tr("Replace All"))),
      FStatus(PlainLabel())
{
    setObjectName(QStringLiteral("FindReplace"));
    setModal(false);
    SetDefaultSize({440, 0});
    FFind->setAccessibleName(tr("Find what"));
    FReplace->setAccessibleName(tr("Replace with"));
    FStatus->setObjectName(QStringLiteral("FindStatus"));
    auto* findNext = Named<QPushButton>("FindNext", tr("Find Next"));
    findNext->setDefault(true);
    auto* close = Named<QPushButton>("Close", tr("Close"));
    auto* findCaption = PlainLabel(tr("Find what"));
    findCaption->setBuddy(FFind);
    FReplaceCaption->setBuddy(FReplace);
    SetContent(Column{
        Row{Column{findCaption, FReplaceCaption}, Grow(Column{FFind, FReplace})},
        Row{FMatchCase, FWholeWords, Stretch()},
        FStatus,
        Buttons{findNext, FReplaceOne, FReplaceAll, close},
    });
    OnClick(findNext, [this] { FindNext(); });
    OnClick(FReplaceOne, [this] { Replace(); });
    OnClick(FReplaceAll, [this] { ReplaceAll(); });
    // Closing merely hides the form, so FOptions lives on and FindNext can still be called with
    // the form out of sight.
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    // Whatever the design did since, the last match may no longer be where it was.
    connect(&FDocument, &TDesignDocument::Changed, this, [this] { FLast.reset(); });
}

void TFindReplaceForm::Open(bool replace)
{
    setWindowTitle(replace ? tr("Replace") : tr("Find"));
    for (QWidget* part : std::initializer_list<QWidget*>{FReplace, FReplaceCaption, FReplaceOne, FReplaceAll})
        part->setVisible(replace);
    if (InScript() && FScript.textCursor().hasSelection())
        FFind->setText(FScript.textCursor().selectedText());
    FStatus->clear();
    // Has to follow the showing or hiding of the replace parts, so that the height fits the mode.
    adjustSize();
    show();
    raise();
    activateWindow();
    FFind->setFocus();
    FFind->selectAll();
}

bool TFindReplaceForm::FindNext()
{
    TakeOptions();
    if (FOptions.Text.isEmpty())
        return false;
    const bool found = InScript() ? FindInScript() : FindOnPages();
    Say(found ? QString() : tr("\"%1\" was not found.").arg(FOptions.Text));
    return found;
}

bool TFindReplaceForm::InScript() const
{
    return FDocument.Page() == nullptr;
}

void TFindReplaceForm::TakeOptions()
{
    // Before the first search the boxes are what the user typed; "Find Next" after closing keeps them.
    const TFindOptions options{
        .Text = FFind->text(), .MatchCase = FMatchCase->isChecked(), .WholeWords = FWholeWords->isChecked()};
    // Equal options keep FLast, so asking again goes on to the next match. Ticking "Match case"
    // after a search drops the place reached on the pages.
    if (options.Text != FOptions.Text || options.MatchCase != FOptions.MatchCase
        || options.WholeWords != FOptions.WholeWords) {
        FOptions = options;
        FLast.reset();
        emit SearchChanged();
    }
}

bool TFindReplaceForm::FindInScript()
{
    const QString text = FScript.toPlainText();
    const QTextCursor caret = FScript.textCursor();
    // Begins at the selection's end, so the match selected last time is passed over: in "ab ab"
    // with the first "ab" selected the search starts at 2 and finds 3. With the second one
    // selected nothing follows 5, and the search wraps round to 0.
    auto match = FindInText(text, caret.selectionEnd(), FOptions);
    if (!match)
        match = FindInText(text, 0, FOptions);
    if (!match)
        return false;
    QTextCursor select(FScript.document());
    select.setPosition(int(match->Start));
    select.setPosition(int(match->Start + match->Length), QTextCursor::KeepAnchor);
    FScript.setTextCursor(select);
    FScript.centerCursor();
    return true;
}

bool TFindReplaceForm::FindOnPages()
{
    FLast = FindInObjects(FDocument, FOptions, FLast);
    if (!FLast)
        return false;
    // Taken out of FLast before the page and the selection change, since a Changed signal from the
    // document would empty FLast.
    TTextView& object = *FLast->Object;
    FDocument.SetPage(object.Ancestor<TPage>());
    FDocument.Select({&object});
    return true;
}

void TFindReplaceForm::Replace()
{
    TakeOptions();
    if (InScript()) {
        QTextCursor selection = FScript.textCursor();
        // Replaces when the whole selection is one match and otherwise just moves on: searching
        // "tot" with "total" selected gives a match of length 3, not 5, so the selection stays as
        // it is.
        if (selection.hasSelection()
            && FindInText(selection.selectedText(), 0, FOptions) == TTextMatch{0, selection.selectedText().size()})
            selection.insertText(FReplace->text());
    } else if (FLast && !ReplaceMatch(FDocument, *FLast, FOptions, FReplace->text())) {
        // Returns without searching on, because FindNext would overwrite this message.
        Say(tr("\"%1\" may not be changed.").arg(FLast->Object->Name));
        return;
    }
    FindNext();
}

void TFindReplaceForm::ReplaceAll()
{
    TakeOptions();
    int replaced = 0;
    if (InScript()) {
        const QString text = FScript.toPlainText();
        const std::vector<TTextMatch> matches = FindAllInText(text, FOptions);
        // One step of the editor's own undo.
        QTextCursor cursor(FScript.document());
        cursor.beginEditBlock();
        // Works from the last match back, so the offsets still to be used stay right. With "a"
        // replaced by "xyz" in "a b a" the matches are at 0 and 4; starting at 0 would push the
        // second one to 6.
        for (const TTextMatch& match : matches | std::views::reverse) {
            cursor.setPosition(int(match.Start));
            cursor.setPosition(int(match.Start + match.Length), QTextCursor::KeepAnchor);
            cursor.insertText(FReplace->text());
        }
        cursor.endEditBlock();
        replaced = int(matches.size());
    } else {
        replaced = ReplaceInObjects(FDocument, FOptions, FReplace->text());
    }
    Say(tr("%n replaced.", nullptr, replaced));
}

void TFindReplaceForm::Say(const QString& text)
{
    FStatus->setText(text);
}

} // namespace harbane::reports
