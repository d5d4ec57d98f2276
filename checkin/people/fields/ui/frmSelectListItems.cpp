/*
 * Moves values between an available and a selected list, and lets the user maintain the reference
 * list in the same dialog. Button, double click, Enter and drop all end in MoveFrom, so an entry
 * leaves one list as it enters the other. Selecting in one list clears the other, which lets
 * CurrentList tell the form what its Edit button acts on. Changes to the reference list are stored
 * at once, whereas the choice reaches the caller's list view only on Save.
 */
#include "checkin/people/fields/ui/frmSelectListItems.h"

#include "checkin/frame/ciDataDictionary.h"
#include "common/text/VXStrings.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QDropEvent>
#include <QPushButton>

namespace harbane::checkin {

TTwoLists::TTwoLists(QWidget* parent)
    : QWidget(parent), Available(Named<TListEdit>("lvAvailable")), Selected(Named<TListEdit>("lvSelected"))
{
    auto* select = Named<QPushButton>("btnSelect", Icon("chevron-right"), tr("Add "));
    select->setLayoutDirection(Qt::RightToLeft);
    auto* remove = Named<QPushButton>("btnRemove", Icon("chevron-left"), tr(" Remove"));
    Available->setAccessibleName(tr("Available Items"));
    Selected->setAccessibleName(tr("Selected Items"));
    SetContent(this,
               Row{
                   Grow(Column{Available->accessibleName(), Available}),
                   Column{Stretch(), select, remove, Stretch()},
                   Grow(Column{Selected->accessibleName(), Selected}),
               }
                   .Margins(0));

    OnClick(select, [this] { MoveFrom(*Available); });
    OnClick(remove, [this] { MoveFrom(*Selected); });
    for (TListEdit* list : {Available, Selected}) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setDragDropMode(QAbstractItemView::DragDrop);
        // Both need the filter: key presses go to the list itself, while drops are delivered to
        // its viewport.
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
        // Queued: the view is still working with the entry that was clicked.
        connect(
            list, &QListWidget::doubleClicked, this, [this, list] { MoveFrom(*list); }, Qt::QueuedConnection);
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
            // Clearing the other list makes it signal in turn, but with an empty selection, so it
            // does not clear this one back. Without the check the new selection would be lost at
            // once.
            if (!list->selectedItems().isEmpty())
                OtherThan(*list).clearSelection();
            emit SelectionChanged();
        });
    }
}

void TTwoLists::SetItems(TListValues all, const TListValues& selected)
{
    // `all` is a copy and can be thinned out in place. Keys decide, not texts: with keys 1, 2, 3
    // in `all` and 2 selected, 1 and 3 are offered. A selected value that is missing from `all`
    // still appears as selected.
    all.removeIf([&](const TListValue& value) {
        return std::ranges::find(selected, value.Key, &TListValue::Key) != selected.end();
    });
    Available->SetItems(all);
    Selected->SetItems(selected);
}

TListEdit& TTwoLists::CurrentList() const
{
    // Available is also the answer when neither list has a selection, so callers have to check for
    // that themselves.
    return Selected->selectedItems().isEmpty() ? *Available : *Selected;
}

void TTwoLists::MoveFrom(TListEdit& source)
{
    // The entries are added before the source drops them, since its selection is what says which
    // ones to move. With nothing selected this does nothing.
    for (const auto& [key, text] : source.SelectedValues())
        OtherThan(source).AddItem(text, key);
    source.RemoveSelected();
}

bool TTwoLists::eventFilter(QObject* watched, QEvent* event)
{
    TListEdit& list = watched == Available || watched == Available->viewport() ? *Available : *Selected;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // Returning true keeps Enter from going on to the dialog, where it could press the default
        // button.
        MoveFrom(list);
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        // The dragged entries are the other list's selection, so the drop's data need not be read.
        // A drag from the same list or from elsewhere moves nothing, but is still consumed below,
        // or the view would insert entries by itself.
        if (drop->source() == &OtherThan(list))
            MoveFrom(OtherThan(list));
        // Anything but a move, after which the source would remove entries by itself.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        return true;
    }
    return false;
}

TFormSelectListItems::TFormSelectListItems(TValueList list, const QString& title, const TListValues& selected,
                                           QWidget* owner)
    : TListForm(std::move(list), title, owner), FLists(new TTwoLists)
{
    setWindowTitle(tr("Select %1").arg(title));
    auto* save = Named<QPushButton>("btnSave", tr("&Save"));
    auto* cancel = Named<QPushButton>("btnCancel", tr("&Cancel"));
    SetContent(Column{Grow(FLists), Row{FAdd, FEdit, FDelete, FBulkAdd, Stretch(), save, cancel}});
    SetDefaultSize({600, 420});
    SetSaveFormSize(true);

    OnChange(FAdd, [this] {
        if (const auto added = AddValue()) {
            // A value added from here is taken to be wanted, so it goes straight to the selected
            // side. Selecting it there also clears the selection in Available.
            FLists->Selected->AddItem(added->Text, added->Key);
            FLists->Selected->SetItemIndex(added->Key);
        }
    });
    OnChange(FEdit, [this] { EditValue(); });
    OnChange(FDelete, [this] {
        // Only Available is looked at, in step with UpdateButtons: a value on the selected side
        // has to be moved back before it can be deleted.
        if (DeleteValue(FLists->Available->SelectedValues().value(0), tr("Cancel")))
            FLists->Available->RemoveSelected();
    });
    OnChange(FBulkAdd, [this] {
        // The list is loaded again, and what is selected so far is passed along, so new values
        // appear as available and the unsaved choice is kept.
        if (BulkAddValues())
            FLists->SetItems(FList.Load(), SelectedItems());
    });
    OnClick(save, [this] { accept(); });
    OnClick(cancel, [this] { reject(); });
    connect(FLists, &TTwoLists::SelectionChanged, this, &TFormSelectListItems::UpdateButtons);

    FLists->SetItems(FList.Load(), selected);
    // Filling the lists need not signal a selection change, so the buttons get their first state
    // here.
    UpdateButtons();
}

void TFormSelectListItems::EditValue()
{
    TListEdit& list = FLists->CurrentList();
    const TListValue value = list.SelectedValues().value(0);
    const QString text = AskForText(tr("Edit %1").arg(FTitle),
                                    tr("Enter the new text for \"%1\" in %2").arg(value.Text, FTitle), value.Text);
    if (text.isEmpty())
        return;
    if (SameText(text, value.Text)) {
        TaskMessage(tr("Item Not Changed"), tr("The text of the item \"%1\" is unchanged.").arg(value.Text), {}, {},
                    TTaskDialogIcon::tiInformation, this);
    } else if (RenameValue(value, text)) {
        // The entry is changed in place and keeps its key, its side and its selection. first()
        // relies on UpdateButtons, which enables Edit only for exactly one selected entry.
        list.selectedItems().first()->setText(text);
    }
}

void TFormSelectListItems::UpdateButtons()
{
    FEdit->setEnabled(FLists->CurrentList().selectedItems().size() == 1);
    FDelete->setEnabled(FLists->Available->selectedItems().size() == 1);
}

bool SelectListValues(const TFieldContext& context, TListEdit& list, QWidget* owner)
{
    // The dialog starts from the entries in the view, not from stored ones, so an earlier choice
    // that is not yet saved is kept. On Save the result goes back into the view and nowhere else.
    TFormSelectListItems form({context, list.Keys, list.DBKeyColumn}, context.Dictionary.GetDescription(list.DBFieldID),
                              list.Items(), owner);
    if (form.ShowModal() != mrOk)
        return false;
    list.SetItems(form.SelectedItems());
    return true;
}

} // namespace harbane::checkin
