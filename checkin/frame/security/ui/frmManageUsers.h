#pragma once

#include "checkin/frame/security/ciUserAccounts.h"
#include "checkin/frame/ui/ciBaseForm.h"

class QTreeWidget;

namespace harbane::checkin {

class TSecuritySystem;

/// The list of accounts, from which they are added, edited and deleted.
class TFormManageUsers : public TCheckInBaseForm
{
    Q_OBJECT

public:
    /// "User Reports" is disabled without `showUserReports`.
    TFormManageUsers(TSecuritySystem& security, TAppConfiguration& config, std::function<void()> showUserReports,
                     QWidget* owner);

private:
    void FillUserList();
    std::optional<TUserRec> SelectedUser() const;
    bool MayEdit(bool right);

    void AddUser();
    void EditUser();
    void ShowEditor(const TUserRec& user);
    void DeleteUser();
    void ChangePassword();

    TSecuritySystem& FSecurity;
    TAppConfiguration& FConfig;
    std::vector<TUserRec> FUsers;
    QTreeWidget* FList;
};

/// The list of logged-in users. It stays empty: no table records who is logged in.
void ShowViewUsers(QWidget* owner);

} // namespace harbane::checkin
