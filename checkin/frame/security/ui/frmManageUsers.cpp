/*
 * Lists the Check-In accounts and starts each change to them. The rows are built from FUsers in
 * the same order, and a row's position is the only link back to its record, so FillUserList renews
 * both together. The selected record is a snapshot: editing loads the account afresh by its id,
 * and a saved edit or a finished deletion ends in a refill. ShowViewUsers is a window of its own
 * and uses none of this state.
 */
#include "checkin/frame/security/ui/frmManageUsers.h"

#include "checkin/frame/security/ciSecuritySystem.h"
#include "checkin/frame/security/ui/ciPasswordFields.h"
#include "checkin/frame/security/ui/frmChangePass.h"
#include "checkin/frame/security/ui/frmUserInfo.h"
#include "checkin/frame/ui/ciListView.h"
#include "checkin/frame/ui/ciMessages.h"
#include "common/system/VXErrorSystem.h"
#include "common/ui/VXIcons.h"
#include "common/ui/VXWaitCursor.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QPushButton>
#include <QTreeWidget>

namespace harbane::checkin {

TFormManageUsers::TFormManageUsers(TSecuritySystem& security, TAppConfiguration& config,
                                   std::function<void()> showUserReports, QWidget* owner)
    : TCheckInBaseForm(owner),
      FSecurity(security),
      FConfig(config),
      FList(NewListView("lviewUsers", {tr("Email"), tr("Username"), tr("Last Login"), tr("Login Count")}))
{
    setWindowTitle(tr("Manage Check-In Users"));
    setMinimumSize(655, 400);
    SetDefaultSize({780, 460});
    SetSaveFormSize(true);
    SetShowSizeGrip(true);

    // The enabled state is settled once, from the rights held when the form is built. Adding and
    // editing look at the right again through MayEdit.
    const auto button = [](const QString& caption, const QString& icon, bool enabled, std::function<void()> action) {
        auto* button = new QPushButton(Icon(icon), caption);
        button->setEnabled(enabled);
        OnClick(button, std::move(action));
        return button;
    };
    QLabel* title = PlainLabel(tr("Manage user rights for Check-In"));
    title->setFont(Bold(title->font()));
    SetContent(Column{
        title,
        Grow(Row{
            Grow(FList),
            Column{
                button(tr("Add User"), "person-plus", security.bAddUser, [this] { AddUser(); }),
                button(tr("Edit User"), "pencil", security.bEditUser, [this] { EditUser(); }),
                button(tr("Delete User"), "trash", security.bDeleteUser, [this] { DeleteUser(); }),
                button(tr("Change Password"), "key", security.bChangePass, [this] { ChangePassword(); }),
                button(tr("User Reports"), "printer", security.bPrintAllUsers && showUserReports, showUserReports),
                Stretch(),
                button(tr("Close"), "x-lg", true, [this] { done(mrOk); }),
            },
        }),
    });
    // A double click does not pass through the Edit User button, so it arrives even when that
    // button is disabled. The check in EditUser is what stops it then.
    OnSignal(FList, &QTreeWidget::itemDoubleClicked, this, [this] { EditUser(); });

    FillUserList();
}

void TFormManageUsers::FillUserList()
{
    const TWaitCursor hourglass;
    const int selected = FList->currentIndex().row();
    // Read before the rows are cleared: if UserList throws, the old rows and the old FUsers still
    // match.
    FUsers = FSecurity.Accounts().UserList();

    FList->clear();
    for (const TUserRec& user : FUsers) {
        // An account without a login count gets an empty cell, which keeps it apart from a count
        // of 0.
        new QTreeWidgetItem(FList, {user.EMail, user.UserName, user.LastLogin.toString("MM/dd/yyyy"),
                                    user.LoginCount ? QString::number(*user.LoginCount) : QString()});
    }
    FitColumns(*FList);
    // The selection returns by position, not by account. With rows 0 to 2, deleting row 1 selects
    // the account that moved up into it; deleting row 2 leaves topLevelItem(2) null and nothing
    // selected.
    FList->setCurrentItem(FList->topLevelItem(selected));
}

// Gives a copy, which stays valid when a refill replaces FUsers. The rows must keep the order of
// FUsers: sorting the widget alone would pair a row with another account.
std::optional<TUserRec> TFormManageUsers::SelectedUser() const
{
    const QList<QTreeWidgetItem*> selected = FList->selectedItems();
    return selected.isEmpty() ? std::nullopt : std::optional(FUsers[FList->indexOfTopLevelItem(selected.first())]);
}

bool TFormManageUsers::MayEdit(bool right)
{
    if (!right)
        ShowSecurityAccess(tr("Your current user security level does not allow access to Edit User Security."), this);
    return right;
}

void TFormManageUsers::AddUser()
{
    // An empty record has a UserRecID of 0, by which the editor knows that it is making a new
    // account.
    if (MayEdit(FSecurity.bAddUser))
        ShowEditor({});
}

void TFormManageUsers::EditUser()
{
    const auto listed = SelectedUser();
    if (!listed || !MayEdit(FSecurity.bEditUser))
        return;

    // Another station may have changed the account since the list was filled.
    if (const auto user = FSecurity.Accounts().LoadUser(listed->UserRecID)) {
        FConfig.EditingOwnSecurity = user->UserRecID == FConfig.UserRecordID;
        ShowEditor(*user);
    } else {
        // The account is gone, so the refill also takes its row off the list.
        ExplainAccountChange(TAccountChange::NoSuchAccount, {}, this);
        FillUserList();
    }
}

void TFormManageUsers::ShowEditor(const TUserRec& user)
{
    std::vector<TSecurityItem> groups;
    const bool read = RunAction(
        this, [&] { groups = LoadSecurityItems(FConfig.CIAppPath); },
        [this](const std::exception& error) {
            InfoMessage(tr("User Security"), tr("The list of security options could not be read. Reinstall Check-In."),
                        {}, error.what(), this);
        });
    // Without the security options the editor is not opened, as it would have no rights to show. A
    // cancelled editor has saved nothing, so the list is left as it is.
    if (read && TFormUserInfo(FSecurity.Accounts(), user, groups, this).ShowModal() == mrOk)
        FillUserList();
}

void TFormManageUsers::DeleteUser()
{
    // This count is only as fresh as the last refill. The deletion itself reports its own result,
    // which is explained below.
    if (FUsers.size() < 2)
        return ExplainAccountChange(TAccountChange::LastAccount, {}, this);
    const auto user = SelectedUser();
    if (!user)
        return;

    const QString& name = user->UserName;
    if (ConfirmYesNo(tr("Confirm Delete"), tr("Are you sure you want to delete user %1?").arg(name),
                     tr("Once deleted, %1 will not be able to log into Harbane and Check In.").arg(name), this,
                     tr("Yes, delete %1").arg(name), tr("No, do not delete %1").arg(name))
        != FirstButton)
        return;

    const auto remove = [&] {
        // The refill follows whatever the result was, so that the list shows the accounts as they
        // now are. It is skipped only if one of these calls throws.
        ExplainAccountChange(FSecurity.Accounts().DeleteUser(user->UserRecID), {}, this);
        FillUserList();
    };
    RunAction(this, remove, DataErrorMessage(this));
}

void TFormManageUsers::ChangePassword()
{
    if (const auto user = SelectedUser())
        ChangeUserPassword(FSecurity.Accounts(), user->UserRecID, this);
}

void ShowViewUsers(QWidget* owner)
{
    // A free function has no tr of its own; this one looks its texts up in the translations of
    // TFormManageUsers.
    const auto tr = [](const char* text) { return TFormManageUsers::tr(text); };
    TCheckInBaseForm form(owner);
    form.setWindowTitle(tr("Harbane Check-In Users"));
    form.SetDefaultSize({560, 360});

    auto* refresh = new QPushButton(tr("Refresh"));
    refresh->setEnabled(false);
    auto* close = new QPushButton(tr("Close"));
    OnClick(close, [&] { form.done(mrOk); });
    form.SetContent(Column{Grow(NewListView("lvUsers", {tr("UserID"), tr("Workstation"), tr("Login Date and Time")})),
                           Buttons{refresh, close}});
    form.ShowModal();
}

} // namespace harbane::checkin
