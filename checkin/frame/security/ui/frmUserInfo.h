#pragma once

#include "checkin/frame/security/ciRightsTree.h"
#include "checkin/frame/security/ciUserAccounts.h"
#include "checkin/frame/ui/ciBaseForm.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace harbane {
class TVXLed;
}

namespace harbane::checkin {

class TPasswordFields;

/// Edits an account and its rights, or makes a new one. It closes with mrOk only after a good save.
class TFormUserInfo : public TCheckInBaseForm
{
    Q_OBJECT

public:
    TFormUserInfo(TUserAccounts& accounts, TUserRec user, const std::vector<TSecurityItem>& groups, QWidget* owner);

private:
    bool IsNewUserProfile() const { return FUserInfo.UserRecID == 0; }
    void AddNodes(QTreeWidgetItem* parent, const std::vector<TSecurityItem>& items);
    void TagAll(bool granted, const QString& title, const QString& question);
    void UpdateControls();

    TUserRec BuildRecord() const;
    void Save();
    /// Asks whether to save first; a good save closes the form by itself.
    bool MayDiscard();

    TUserAccounts& FAccounts;
    const TUserRec FUserInfo;
    std::vector<std::pair<QTreeWidgetItem*, TSecurityItem>> FNodes;

    QLineEdit* FEmail;
    QLineEdit* FName;
    TVXLed* FEmailLamp;
    TVXLed* FNameLamp;
    TPasswordFields* FPasswords;
    QTreeWidget* FRights;
    QPushButton* FSave;
};

} // namespace harbane::checkin
