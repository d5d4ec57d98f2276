#pragma once

#include "common/ui/forms/VXForm.h"
#include "email/accounts/uSMTPSettingsList.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace harbane {
class TPasswordEdit;
}

namespace harbane::email {

/// Edits one mail account, and sends it a test message through the server entered.
class TFormUserEmailSettings : public TVXForm
{
    Q_OBJECT

public:
    /// Without an ID the editor is for a new account. `titleText` stands above the fields.
    TFormUserEmailSettings(const TSMTPSettingsList& accounts, TTOLMSMTPClient& client, const QString& titleText,
                           std::optional<int> accountID, QWidget* owner);

    /// The fields as an account, with the ID of the one being edited.
    TSMTPData Account() const;
    /// The provider's number; -1 when none is chosen.
    int GetServicesType() const;
    bool IsChanged() const { return FChanged; }

    /// Whether every field may be saved. If not, the first one at fault is shown, pointed at and focused.
    bool Validate();

private:
    void LoadSettings(int id);
    void ProviderChanged();
    void AuthenticationChanged();
    QFormLayout* LoginRows() const;
    void SetLoginVisible(bool visible);
    void SetLoginEnabled(bool enabled);
    void ShowLogo(int service);
    void Fault(QWidget* control, const QString& text, int milliseconds = 5000);
    void SendTestEmail();
    bool MayClose();

    const TSMTPSettingsList& FAccounts;
    TTOLMSMTPClient& FClient;
    std::optional<int> FAccountID;
    bool FChanged = false;

    QLineEdit* FName;
    QCheckBox* FDefault;
    QComboBox* FProvider;
    QLabel* FLogo;
    QLineEdit* FAddress;
    QComboBox* FPriority;
    QLineEdit* FServer;
    QSpinBox* FPort;
    QComboBox* FSecurity;
    QComboBox* FAuthentication;
    QLineEdit* FUser;
    TPasswordEdit* FPassword;
    QPushButton* FTest;
    QLabel* FResult;
    QPushButton* FSave;
    QPushButton* FCancel;
};

} // namespace harbane::email
