/*
 * Shows a TBadgeList as a table with buttons to add, edit and delete. The constructor leaves the
 * table empty, so the owner has to call Reload to fill it. Changes go to the database through
 * TryDatabase first, and the view is redrawn from FItems after they succeed. Row n of the view is
 * FItems[n], on which Selected relies, so whoever changes FItems must call ShowItems as well.
 */
#include "checkin/app/options/ui/ciBadgeListEditor.h"

#include "checkin/frame/ui/ciMessages.h"
#include "common/text/VXStrings.h"
#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXInputBox.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace harbane::checkin {

// The editor owns the list. It keeps words as a function and calls it when a dialog needs it, so
// the wording is that of the moment.
TBadgeListEditor::TBadgeListEditor(std::unique_ptr<TBadgeList> list, TColumns columns,
                                   std::function<TBadgeListWords()> words)
    : FList(std::move(list)),
      FHasPrintTag(columns == TColumns::TextAndPrintTag),
      FWords(std::move(words)),
      FView(Named<QTreeWidget>("items")),
      FEdit(Named<QPushButton>("edit", tr("Edit"))),
      FDelete(Named<QPushButton>("delete", tr("Delete")))
{
    auto* add = Named<QPushButton>("add", tr("Add"));

    FView->setRootIsDecorated(false);
    FView->setUniformRowHeights(true);
    FView->setHeaderHidden(!FHasPrintTag);
    if (FHasPrintTag) {
        FView->setHeaderLabels({tr("Item"), tr("Print Tag")});
        // A tree view stretches its last column by default, which would widen Print Tag instead of
        // the text.
        FView->header()->setStretchLastSection(false);
        FView->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        FView->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    }
    // With its size hint ignored, the list takes the room that the layout has, and long items do
    // not widen the window.
    FView->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    SetContent(this, Row{Grow(FView), Column{add, FEdit, FDelete, Stretch()}}.Margins(0));

    OnClick(add, [this] { Add(); });
    OnClick(FEdit, [this] { Edit(); });
    OnClick(FDelete, [this] { Delete(); });
    OnSignal(FView, &QTreeWidget::doubleClicked, this, [this] { Edit(); });
    connect(FView, &QTreeWidget::itemSelectionChanged, this, &TBadgeListEditor::UpdateListButtons);
    // Nothing is selected yet and no signal has come, so Edit and Delete have to be disabled
    // outright.
    UpdateListButtons();
}

void TBadgeListEditor::Reload()
{
    // Read before FItems is replaced, because Selected looks the row up in it. Without a selection
    // the ID is empty and ShowItems selects nothing.
    const QString selectedID = Selected().value_or(TBadgeListItem{}).ID;
    FItems = FList->Load();
    ShowItems(selectedID);
}

void TBadgeListEditor::Add()
{
    const TBadgeListWords words = FWords();
    auto item = Ask(words.AddTitle, words.AddPrompt, {});
    if (item && TryDatabase([&] { item->ID = FList->Add(*item); })) {
        // The new item is appended without loading again, so it stands last until the next Reload.
        FItems += *item;
        ShowItems(item->ID);
    }
}

void TBadgeListEditor::Edit()
{
    const auto before = Selected();
    if (!before)
        return;
    const TBadgeListWords words = FWords();
    const auto item = Ask(words.EditTitle, words.EditPrompt, *before);
    // Cancelling and confirming without a change both end here, and nothing is written.
    if (!item || (item->Text == before->Text && item->PrintTag == before->PrintTag))
        return;
    if (TryDatabase([&] { FList->Update(*item); }))
        Reload();
}

void TBadgeListEditor::Delete()
{
    // Without a selection value() would throw. The Delete button is enabled only while a row is
    // selected; Edit, which a double click also reaches, tests for itself.
    const TBadgeListItem item = Selected().value();
    const TBadgeListWords words = FWords();
    // The question is asked inside the work because the database calls on either side of it can
    // both fail. A return leaves just this lambda.
    TryDatabase([&] {
        if (FList->IsInUse(item))
            return RefuseDeleting(item);
        if (ConfirmYesNo(tr("Confirm Delete"),
                         tr("Are you sure you want to delete the %1 %2?").arg(words.QuestionNoun, item.Text), {}, this,
                         tr("Yes, delete the %1.").arg(words.AnswerNoun),
                         tr("No, do not delete the %1.").arg(words.AnswerNoun))
            != FirstButton)
            return;
        // Another station may have given it to somebody while the question was open.
        if (FList->Delete(item) == TDeleteItemResult::InUse)
            return RefuseDeleting(item);
        // The deleted ID is no longer among the loaded items, so no row is selected afterwards and
        // the buttons go off.
        Reload();
    });
}

std::optional<TBadgeListItem> TBadgeListEditor::Ask(const QString& title, const QString& prompt,
                                                    const TBadgeListItem& item)
{
    // The value starts out empty, so a cancelled box with the option falls back to it and is
    // caught by the isEmpty test below. In a list without print tags the item keeps the tag it
    // had.
    TInputAnswer answer{{}, item.PrintTag};
    if (FHasPrintTag)
        answer = InputBoxWithOption(title, prompt, item.Text, tr("Print Tag"), item.PrintTag, this,
                                    TBadgeList::MaxTextLength)
                     .value_or(answer);
    else
        answer.Value = InputBoxMaxLength(title, prompt, item.Text, this, TBadgeList::MaxTextLength);
    if (answer.Value.isEmpty())
        return std::nullopt;

    const TBadgeListItem wanted{item.ID, answer.Value, answer.OptionChecked};
    // Tested only when the text has changed, so that switching the print tag alone is not refused
    // in a list that already holds two like items.
    if (wanted.Text != item.Text && HasDuplicate(FItems, wanted)) {
        const TBadgeListWords words = FWords();
        InfoMessage(words.FoundTitle, tr("The %1 %2 is already in the %1 list.").arg(words.FoundNoun, wanted.Text), {},
                    {}, this);
        return std::nullopt;
    }
    return wanted;
}

void TBadgeListEditor::RefuseDeleting(const TBadgeListItem& item)
{
    TaskMessage(tr("Delete Item"),
                tr("The item \"%1\" has been assigned to one or more individuals.\n\nIn Harbane Folkbook click "
                   "Tools|Edit Field Lists to manage list items.")
                    .arg(item.Text),
                {}, {}, TTaskDialogIcon::tiInformation, this);
}

bool TBadgeListEditor::TryDatabase(const std::function<void()>& work)
{
    // Add and Edit update the view only when this returns true; Delete has its Reload inside the
    // work instead.
    return RunAction(this, work, DataErrorMessage(this));
}

std::optional<TBadgeListItem> TBadgeListEditor::Selected() const
{
    const QList<QTreeWidgetItem*> rows = FView->selectedItems();
    return rows.isEmpty() ? std::nullopt : std::optional(FItems[FView->indexOfTopLevelItem(rows.first())]);
}

void TBadgeListEditor::ShowItems(const QString& selectedID)
{
    FView->clear();
    // as_const keeps the loop from detaching the list, which would copy it if it were shared.
    for (const TBadgeListItem& item : std::as_const(FItems)) {
        auto* row = new QTreeWidgetItem(FView, {item.Text});
        if (FHasPrintTag)
            row->setText(1, BoolToYN(item.PrintTag, true));
        if (item.ID == selectedID)
            FView->setCurrentItem(row);
    }
    // Called directly because redrawing without a row to select need not send the selection
    // signal.
    UpdateListButtons();
}

void TBadgeListEditor::UpdateListButtons()
{
    for (QPushButton* button : {FEdit, FDelete})
        button->setEnabled(FView->selectionModel()->hasSelection());
}

} // namespace harbane::checkin
