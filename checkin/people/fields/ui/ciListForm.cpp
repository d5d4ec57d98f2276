/*
 * Carries out the changes to one reference list for the dialogs derived from it. A derived dialog
 * lays out the four buttons and binds them with OnChange, and its handlers call AddValue,
 * RenameValue, DeleteValue or BulkAddValues. These ask the user, change FList at once and report a
 * refusal themselves. The dialog only has to bring its own view up to date when the result says
 * that something was done.
 */
#include "checkin/people/fields/ui/ciListForm.h"

#include "checkin/frame/ui/ciMessages.h"
#include "checkin/people/fields/ui/frmBulkAdd.h"
#include "common/ui/dialogs/VXInputBox.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QPushButton>

namespace harbane::checkin {

TListForm::TListForm(TValueList list, QString title, QWidget* owner)
    : TCheckInBaseForm(owner),
      FList(std::move(list)),
      FTitle(std::move(title)),
      FAdd(Named<QPushButton>("btnAdd", tr("&Add"))),
      FEdit(Named<QPushButton>("btnEdit", tr("&Edit"))),
      FDelete(Named<QPushButton>("btnDelete", tr("&Delete"))),
      FBulkAdd(Named<QPushButton>("btnBulkAdd", tr("Bulk Add")))
{
    SetShowSizeGrip(true);
    // Qt keeps a widget that was hidden explicitly out of sight when its parent is shown, even
    // though the derived dialogs put this button into their layouts.
    FBulkAdd->hide();
}

void TListForm::OnChange(QPushButton* button, std::function<void()> change)
{
    // The handler outlives this call, so `change` is moved into it. If the store throws, the rest
    // of `change` does not run, and the view is not updated for a change that failed.
    OnClick(button, [this, change = std::move(change)] { RunAction(this, change, DataErrorMessage(this)); });
}

QString TListForm::AskForText(const QString& caption, const QString& prompt, const QString& defaultText)
{
    constexpr int longestValue = 60;
    return InputBoxMaxLength(caption, prompt, defaultText, this, longestValue);
}

std::optional<TListValue> TListForm::AddValue()
{
    const QString text = AskForText(tr("Add New %1").arg(FTitle), tr("Enter the new %1").arg(FTitle), {});
    if (text.isEmpty())
        return std::nullopt;
    // Add yields nothing for a text that the list already has. The caller sees the same empty
    // result as on Cancel, and has nothing to show in either case.
    const auto added = FList.Add(text);
    if (!added)
        ShowAlreadyAdded(text);
    return added;
}

std::optional<TListValue> TListForm::RenameValue(const TListValue& value, const QString& text)
{
    if (FList.Rename(value.Key, text))
        return TListValue{value.Key, text};
    ShowAlreadyAdded(text);
    return std::nullopt;
}

bool TListForm::DeleteValue(const TListValue& value, const QString& cancelCaption)
{
    // Asking about use first spares the user a confirmation that could not be honoured. Delete
    // still reports its own result, and anything but Deleted ends in the same message as a value
    // found in use at the start.
    if (!FList.IsInUse(value)) {
        if (TaskDialogTwoButtons(tr("Delete Item"),
                                 tr("Are you sure you want to delete the item \"%1\"?").arg(value.Text), {},
                                 tr("Delete"), cancelCaption, TTaskDialogIcon::tiQuestion, this, SecondButton)
            != FirstButton)
            return false;
        if (FList.Delete(value) == TDeleteItemResult::Deleted)
            return true;
    }
    ShowInUse(value.Text);
    return false;
}

bool TListForm::BulkAddValues()
{
    const QStringList lines = BulkAddItems(this);
    if (!lines.isEmpty())
        FList.BulkAdd(lines);
    // True means that lines were entered, not that each of them was new, so the caller reloads the
    // list instead of counting.
    return !lines.isEmpty();
}

void TListForm::ShowAlreadyAdded(const QString& text)
{
    TaskMessage(tr("Item Already Added"),
                tr("The item \"%1\" is already available and cannot be added again.").arg(text), {}, {},
                TTaskDialogIcon::tiInformation, this);
}

void TListForm::ShowInUse(const QString& text)
{
    TaskMessage(tr("Delete Item"),
                tr("The item \"%1\" has been assigned to one or more individuals.\n\n"
                   "In Harbane Folkbook click Tools|Edit Field Lists to manage list items.")
                    .arg(text),
                {}, {}, TTaskDialogIcon::tiInformation, this);
}

} // namespace harbane::checkin
