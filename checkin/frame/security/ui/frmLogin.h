#pragma once

#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/ui/ciBaseForm.h"

class QLineEdit;
class QPushButton;

namespace harbane {
class TPasswordEdit;
class TVXMetroSwitch;
class TVXTouchKeyboard;
} // namespace harbane

namespace harbane::checkin {

class TSecuritySystem;

/// Asks for a login name and a password, three times at most.
class TFormLogin : public TCheckInBaseForm
{
    Q_OBJECT

public:
    TFormLogin(TSecuritySystem& security, TAppConfiguration& config, QWidget* owner);

    /// Shows the form. However it is closed, only a check that has passed gives lrGood.
    TLoginResult AskForLogin();

private:
    TLayoutItem Heading() const;
    bool HandleKey(const QKeyEvent& key);
    void ShowKeyboard(bool show);
    void FocusFirstEmptyField();
    void DoLogin();
    void LoadRememberedUser();
    void SaveRememberedUser() const;

    TSecuritySystem& FSecurity;
    TAppConfiguration& FConfig;
    int FLoginTryCnt = 0;
    TLoginResult FResult = TLoginResult::lrFailed;

    QLineEdit* FUser;
    TPasswordEdit* FPassword;
    TVXMetroSwitch* FRemember;
    QPushButton* FShowKeyboard;
    TVXTouchKeyboard* FKeyboard;
};

} // namespace harbane::checkin
