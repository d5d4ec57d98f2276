#pragma once

#include "cloud/uUserCredentialUtils.h"
#include "common/ui/forms/VXForm.h"

class QLineEdit;
class QPushButton;

namespace harbane::cloud {

/// Asks for the three values with which a customer logs in. Credentials copied from the web site as one text may be
/// pasted into any box, or with the paste button, and fill all three.
class TFormCustomerLogin : public TVXForm
{
    Q_OBJECT

public:
    TFormCustomerLogin(const TCustomerCredentials& shown, QWidget* owner);

    TCustomerCredentials Credentials() const;

    /// The values of the last encoded credentials pasted.
    const TCustomerCredentials& PastedCredentials() const { return FPasted; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Whether the clipboard held encoded credentials, which are then in the boxes.
    bool PasteCredentials();
    void UpdateConnect();
    void Connect();

    QLineEdit* FCustomer;
    QLineEdit* FUser;
    QLineEdit* FKey;
    QPushButton* FConnect;
    TCustomerCredentials FPasted;
};

/// Whether every box holds more than blanks; if not, the user is told and the first empty box takes the cursor.
bool CustomerInformationComplete(const QList<QLineEdit*>& boxes, QWidget* owner);

/// Nothing when the user cancels.
std::optional<TCustomerCredentials> ShowCustomerLogin(const TCustomerCredentials& shown, QWidget* owner);

} // namespace harbane::cloud
