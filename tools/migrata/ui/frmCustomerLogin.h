#pragma once

#include "cloud/ui/uCloudDialogs.h"
#include "common/ui/forms/VXForm.h"

class QLineEdit;

namespace harbane::migrata {

/// The converter's own window for the customer's account: name, user and licence key, all three needed.
class TFormCustomerLogin : public TVXForm
{
    Q_OBJECT

public:
    TFormCustomerLogin(const cloud::TCustomerCredentials& shown, QWidget* owner);

    cloud::TCustomerCredentials Credentials() const;

private:
    void Connect();

    QLineEdit* FCustomer;
    QLineEdit* FUser;
    QLineEdit* FKey;
};

/// The hosted login's questions and notices, with the converter's login window in place of the shared one.
class TConverterDialogs : public cloud::TCloudDialogs
{
public:
    explicit TConverterDialogs(QWidget* owner) : cloud::TCloudDialogs(owner), FOwner(owner) {}

    std::optional<cloud::TCustomerCredentials> AskForCredentials(const cloud::TCustomerCredentials& shown) override;

private:
    QWidget* FOwner;
};

} // namespace harbane::migrata
