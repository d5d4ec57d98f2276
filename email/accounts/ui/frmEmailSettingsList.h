#pragma once

#include "common/ui/forms/VXForm.h"
#include "email/accounts/uSMTPSettingsList.h"

class QPushButton;
class QTreeWidget;

namespace harbane::email {

/// The user's mail accounts: added, edited, deleted and one made the default, each change saved at once.
class TFormEmailSettingsList : public TVXForm
{
    Q_OBJECT

public:
    TFormEmailSettingsList(TSMTPSettingsList& accounts, TTOLMSMTPClient& client, const QString& headerText,
                           QWidget* owner);

private:
    void LoadListView();
    void UpdateButtons();
    std::optional<int> SelectedID() const;
    /// For a new account without an ID.
    void OpenEditor(std::optional<int> id);
    void Edit();
    void Delete();
    void SetDefault();

    TSMTPSettingsList& FAccounts;
    TTOLMSMTPClient& FClient;
    QTreeWidget* FList;
    QPushButton* FEdit;
    QPushButton* FDelete;
    QPushButton* FSetDefault;
};

/// Shows the account manager modally, with "Manage and configure your email accounts." when the header is empty.
void ConfigureSettingsV2(TSMTPSettingsList& accounts, TTOLMSMTPClient& client, const QString& headerText,
                         QWidget* owner = nullptr);

} // namespace harbane::email
