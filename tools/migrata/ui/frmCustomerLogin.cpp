/*
 * Asks for the customer's name, user and licence key in a modal window and hands them to the
 * hosted login. TConverterDialogs opens the form with the values it was given and returns the
 * entries after Connect, or nothing after another ending.
 */
#include "tools/migrata/ui/frmCustomerLogin.h"

#include "cloud/ui/frmCustomerLogin.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXLayout.h"
#include "common/ui/VXWaitCursor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace harbane::migrata {
namespace {

QLineEdit* Box(const QString& objectName, const QString& hint)
{
    auto* box = Named<QLineEdit>(objectName);
    box->setPlaceholderText(hint);
    return box;
}

} // namespace

TFormCustomerLogin::TFormCustomerLogin(const cloud::TCustomerCredentials& shown, QWidget* owner)
    : TVXForm(owner),
      FCustomer(Box("edCustomerName", tr("Enter your Customer Name"))),
      FUser(Box("edUserName", tr("Enter your Username"))),
      FKey(Box("edPassword", tr("Enter your Hosted License Key")))
{
    FCustomer->setText(shown.CustomerName);
    FUser->setText(shown.Username);
    FKey->setText(shown.Password);
    // The key is filled in from the given values like the other two, but shows as dots.
    FKey->setEchoMode(QLineEdit::Password);
    auto* connect = Named<QPushButton>("btnConnect", tr("Connect"));
    auto* cancel = Named<QPushButton>("btnCancel", tr("Cancel"));
    connect->setDefault(true);
    QLabel* note =
        PlainLabel(tr("Enter your customer account information to connect to your Harbane 7 cloud database."));
    note->setWordWrap(true);

    setWindowTitle(tr("Customer Login"));
    // Customised hints with the title alone leave out the close button, so the window is left
    // through its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetContent(Column{
        note,
        Space(8),
        PlainLabel(tr("Customer Name:")),
        FCustomer,
        PlainLabel(tr("Username:")),
        FUser,
        PlainLabel(tr("Hosted Database License Key:")),
        FKey,
        Stretch(),
        Buttons{connect, cancel},
    });
    setMinimumSize(287, 318);

    OnClick(connect, [this] { Connect(); });
    OnClick(cancel, [this] { done(mrCancel); });
}

cloud::TCustomerCredentials TFormCustomerLogin::Credentials() const
{
    // Spaces around an entry, as pasting often brings along, are cut off here; the boxes keep
    // them.
    return {FCustomer->text().trimmed(), FUser->text().trimmed(), FKey->text().trimmed()};
}

void TFormCustomerLogin::Connect()
{
    // The form stays open until the check accepts the three boxes.
    if (cloud::CustomerInformationComplete({FCustomer, FUser, FKey}, this))
        done(mrOk);
}

std::optional<cloud::TCustomerCredentials> TConverterDialogs::AskForCredentials(
    const cloud::TCustomerCredentials& shown)
{
    // Declared before the form, so it lasts until the form is gone.
    const TArrowCursor pointer;
    TFormCustomerLogin form(shown, FOwner);
    if (form.ShowModal() != mrOk)
        return std::nullopt;
    return form.Credentials();
}

} // namespace harbane::migrata
