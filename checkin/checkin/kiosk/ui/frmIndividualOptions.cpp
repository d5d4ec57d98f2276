/*
 * Edits a copy of one person's badge options, held in FOptions, in four categories that take turns
 * in one dialog. ShowOptions fills the copy, SetListType brings up a category, and each change is
 * written to FOptions at once. The buttons at the bottom only choose the result; the caller
 * decides from it whether to take Options(), to reset the person's options or to leave them.
 */
#include "checkin/checkin/kiosk/ui/frmIndividualOptions.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/people/lists/ciDataLists.h"
#include "common/ui/controls/VXPainting.h"
#include "common/ui/keyboard/VXTouchKeyboard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>

namespace harbane::checkin {
namespace {

// Counted as QString::size() does, in UTF-16 units, so many emoji count as two.
constexpr qsizetype MaxNoteLength = 120;

// The values are indexes into FPanels, so they must follow the order in which the constructor adds
// the panels.
enum TPanel { ChoicesPanel, NotesPanel };

} // namespace

TFormIndividualOptions::TFormIndividualOptions(const TAppConfiguration& config, const TDataLists& lists, QWidget* owner)
    : TTouchForm(owner),
      FTitle(TouchLabel("TitleText", 22, true)),
      FPanels(new QStackedWidget),
      FPages(new TChoicePages(tr("Previous 10"), tr("Next 10"), TChoicePages::TTagButtons::Shown)),
      FNotes(Named<QPlainTextEdit>("edNotes")),
      FCharacterCount(TouchLabel("lbCharCnt", 12)),
      FSaveNotes(TickButton("btnSaveNotes", tr("Save Notes\nfor Next\nCheck-In")))
{
    setWindowTitle(tr("Choose Badge Information"));
    UpdateScreen(config, {1024, 700});

    FPanels->addWidget(FPages);
    FPanels->addWidget(CreateNotesPanel());
    auto* clear = CommandButton("btnClear", tr("Clear\nBadge\nChoices"), "eraser", TButtonUseType::Cancel);
    auto* cancel = CommandButton("btnCancel", tr("Cancel"), "x-lg");
    auto* save = CommandButton("btnSave", tr("Save\nBadge\nChoices"), "check-lg", TButtonUseType::Save);
    SetPage(Row{FTitle}, Column{CreateCategories(config, lists), Space(4), Grow(FPanels)},
            Row{clear, Stretch(), cancel, save});
    SetFace(*save, Qt::darkGreen, Qt::white);
    SetFace(*clear, Qt::red, Qt::white);
    for (TKioskButton* button : {clear, save})
        button->SetFontSize(12, true);

    // Writes through FSelection into the matching list of FOptions. A category with lists must be
    // selected when the pages report a change, as the notes have no Chosen list.
    connect(FPages, &TChoicePages::ChoiceChanged, this, [this] { *FSelection->Chosen = FPages->Chosen(); });
    OnClick(save, [this] { done(mrOk); });
    OnClick(clear, [this] { done(mrAbort); });
    OnClick(cancel, [this] { done(mrCancel); });
}

TLayoutItem TFormIndividualOptions::CreateCategories(const TAppConfiguration& config, const TDataLists& lists)
{
    const QString needs = config.SpecialNeedsLabel.isEmpty() ? tr("Special Needs") : config.SpecialNeedsLabel;
    // The categories point into `lists`, which must outlive the dialog, and into FOptions.
    // Assigning a whole new value to FOptions keeps these pointers valid, since its members stay
    // where they are. The last entry has null lists, which is what marks it as the notes.
    FCategories = {{
        {CommandButton("btnAllergies", tr("Allergies"), "exclamation-triangle"), &lists.ListAllergies,
         &FOptions.AllergyIDList},
        {CommandButton("btnNeeds", needs, "heart"), &lists.ListSpecialNeeds, &FOptions.NeedsIDList},
        {CommandButton("btnItems", tr("Drop-Off Items"), "bag"), &lists.ListDropOffItems, &FOptions.ItemsIDList},
        {CommandButton("btnNotes", tr("Notes"), "pencil")},
    }};

    auto* row = new QHBoxLayout;
    row->setSpacing(TouchGap);
    for (const TCategory& category : FCategories) {
        row->addWidget(category.Button, 1);
        // Capturing the element by reference works because FCategories is a member array whose
        // elements never move.
        OnClick(category.Button, [this, &category] { SetListType(category); });
    }
    return row;
}

QWidget* TFormIndividualOptions::CreateNotesPanel()
{
    FNotes->setFont(SizedFont(16));
    FNotes->setAccessibleName(tr("Notes"));
    FNotes->setContextMenuPolicy(Qt::NoContextMenu);
    // Tab moves on to the next control instead of entering a tab character in the note.
    FNotes->setTabChangesFocus(true);
    FNotes->setFixedHeight(96);
    FSaveNotes->SetFontSize(12);
    FSaveNotes->SetPreferredSize({180, 96});
    TKioskButton* clear = CommandButton("btnClearNotes", tr("Clear\nNotes"), "eraser");
    clear->SetPreferredSize({140, 96});

    connect(FNotes, &QPlainTextEdit::textChanged, this, &TFormIndividualOptions::NotesChanged);
    OnClick(FSaveNotes, [this] { FOptions.SaveKioskNote = FSaveNotes->Checked(); });
    OnClick(clear, [this] { ClearNotes(); });

    auto* keyboard = Named<TVXTouchKeyboard>("Keyboard");
    const Row note{Grow(FNotes), clear, FSaveNotes};
    auto* panel = new QWidget;
    harbane::SetContent(panel, Column{note.Spacing(TouchGap), FCharacterCount, Grow(keyboard)}.Margins(0));
    return panel;
}

void TFormIndividualOptions::Load(const TIndividual& person)
{
    FTitle->setText(tr("Choose badge information for %1").arg(person.NameFull));
    ShowOptions(person.Options);
}

void TFormIndividualOptions::Clear()
{
    FTitle->clear();
    ShowOptions({});
}

void TFormIndividualOptions::ShowOptions(const TBadgeOptions& options)
{
    // The copy comes first, because the steps below read the count and the chosen lists from
    // FOptions. The dialog always opens on the first category, allergies.
    FOptions = options;
    // The editor would change a stored note's line breaks, and a note that nobody touches must stay as it is.
    const QSignalBlocker untouched(FNotes);
    FNotes->setPlainText(options.KioskNote);
    // NotesChanged trims in front of the cursor, and typing should continue the note, so the
    // cursor starts at the end.
    FNotes->moveCursor(QTextCursor::End);
    FSaveNotes->SetChecked(options.SaveKioskNote);
    ShowCharacterCount();
    SetListType(FCategories.front());
}

void TFormIndividualOptions::SetListType(const TCategory& category)
{
    FSelection = &category;
    // All four buttons are set, so the one chosen before loses its emphasis.
    for (const TCategory& other : FCategories)
        Emphasize(*other.Button, &other == FSelection ? TEmphasis::Chosen : TEmphasis::Tinted);

    FPanels->setCurrentIndex(category.Offered ? ChoicesPanel : NotesPanel);
    if (!category.Offered)
        return FNotes->setFocus();

    QList<TChoice> choices;
    for (const TItemData& item : *category.Offered)
        choices.append({item, item.Description});
    // Passing the list chosen so far keeps earlier ticks when the adult returns to a category.
    FPages->Offer(choices, *category.Chosen);
}

// The limit is worked out from the note as it was before this edit, so FOptions must be updated
// after it. A stored note of 150 characters has a limit of 150; cut down to 140, it can grow to
// 140 again but no further, and below 120 the usual limit holds.
void TFormIndividualOptions::NotesChanged()
{
    // A longer note that was written elsewhere may shrink, but is not cut.
    const qsizetype limit = std::max(MaxNoteLength, FOptions.KioskNote.size());
    const QSignalBlocker trimming(FNotes);
    // Removes what stands just before the cursor, which is what was typed or pasted last. Three
    // characters inserted into the middle of a full note of 120 make 123, and three deletions take
    // out those three and spare the rest. The blocker keeps each deletion from calling this method
    // again.
    for (QTextCursor cursor = FNotes->textCursor(); FNotes->toPlainText().size() > limit && !cursor.atStart();)
        cursor.deletePreviousChar();

    FOptions.KioskNote = FNotes->toPlainText();
    ShowCharacterCount();
}

void TFormIndividualOptions::ClearNotes()
{
    // Clearing the editor runs NotesChanged, which empties the stored note and updates the count.
    // The save flag otherwise follows taps on its button, so it is reset here together with the
    // tick.
    FNotes->clear();
    FNotes->setFocus();
    FOptions.SaveKioskNote = false;
    FSaveNotes->SetChecked(false);
}

void TFormIndividualOptions::ShowCharacterCount()
{
    // Counts the note in FOptions rather than the editor's text, so callers must update FOptions
    // first.
    FCharacterCount->setText(tr("%1 of %2 Characters Entered").arg(FOptions.KioskNote.size()).arg(MaxNoteLength));
}

} // namespace harbane::checkin
