#include "email/accounts/ui/frmUserEmailSettings.h"

#include "common/system/VXCodePage.h"
#include "common/text/VXValidateEmail.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXWaitCursor.h"
#include "common/ui/controls/VXPasswordEdit.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "email/accounts/ui/uProviderLogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolTip>

namespace harbane::email {
namespace {

enum TAuthChoice { NoAuthentication = 0 };

QComboBox* Choices(const QString& objectName, const QStringList& items, int chosen)
{
    auto* box = Named<QComboBox>(objectName);
    box->addItems(items);
    box->setCurrentIndex(chosen);
    return box;
}

/// The cipher of the account file keeps only what Windows-1252 has.
bool Storable(const QString& text)
{
    return FitsAnsi(text);
}

} // namespace

TFormUserEmailSettings::TFormUserEmailSettings(const TSMTPSettingsList& accounts, TTOLMSMTPClient& client,
                                               const QString& titleText, std::optional<int> accountID, QWidget* owner)
    : TVXForm(owner),
      FAccounts(accounts),
      FClient(client),
      FAccountID(accountID),
      FName(Named<QLineEdit>("edName")),
      FDefault(Named<QCheckBox>("cbDefault", tr("Default"))),
      FProvider(Named<QComboBox>("cbProvider")),
      FLogo(Named<QLabel>("imgProvider")),
      FAddress(Named<QLineEdit>("edEmail")),
      FPriority(Choices("cbPriority", {tr("Highest"), tr("High"), tr("Normal"), tr("Low"), tr("Lowest")}, 2)),
      FServer(Named<QLineEdit>("edServer")),
      FPort(Named<QSpinBox>("edPort")),
      FSecurity(Choices("cbSSLType", {tr("None"), tr("SSL"), tr("TLS")}, 0)),
      FAuthentication(Choices("cbAuthentication",
                              {tr("No Authentication"), tr("Simple Username/ Password Login"),
                               tr("Secure Password Authentication"), tr("AutoSelect")},
                              3)),
      FUser(Named<QLineEdit>("edUsername")),
      FPassword(Named<TPasswordEdit>("edPassword")),
      FTest(Named<QPushButton>("btnTest", tr("Send Test Email"))),
      FResult(Named<QLabel>("lblResult")),
      FSave(Named<QPushButton>("btnSave", tr("Save"))),
      FCancel(Named<QPushButton>("btnCancel", tr("Cancel")))
{
    const QList<std::pair<QString, TMailService>> providers{{tr("Choose your Email Service"), TMailService::None},
                                                            {tr("GMail"), TMailService::GMail},
                                                            {tr("Yahoo"), TMailService::Yahoo},
                                                            {tr("AOL"), TMailService::AOL},
                                                            {tr("Outlook365"), TMailService::Outlook365},
                                                            {tr("Other Email Provider"), TMailService::Other}};
    for (const auto& [caption, service] : providers)
        FProvider->addItem(caption, int(service));
    FProvider->setCurrentIndex(0);
    FPort->setRange(0, 65535);
    FPort->setValue(25);
    FServer->setPlaceholderText(tr("Example: smtp.servername.com"));
    FName->setMinimumWidth(260);
    FPassword->Edit()->setObjectName("edPasswordText");
    FResult->setTextFormat(Qt::PlainText);
    QFont bold = FResult->font();
    bold.setBold(true);
    FResult->setFont(bold);
    auto* title = PlainLabel(titleText);
    title->setWordWrap(true);
    auto* note =
        PlainLabel(tr("* Some email providers like GMail require you to enable less secure app access or third "
                      "party app access. Please refer to your email providers support pages for more "
                      "information."));
    note->setWordWrap(true);
    ShowLogo(0);

    setWindowTitle(tr("Email Settings"));
    SetContent(Column{
        title,
        Space(6),
        FormRows{
            {tr("Name:"), Row{Grow(FName), FDefault}.Margins(0)},
            {tr("Email Provider:"), Row{Grow(FProvider), FLogo}.Margins(0)},
            {tr("Email Address:"), FAddress},
            {tr("Email Priority:"), FPriority},
            {tr("Outgoing mail server (SMTP):"), FServer},
            {tr("Port:"), Row{FPort, Stretch()}.Margins(0)},
            {tr("SSL Type"), FSecurity},
            {tr("Authentication"), FAuthentication},
            {tr("Username:"), FUser},
            {tr("Password:"), FPassword},
        },
        note,
        Row{FTest, Stretch()}.Margins(0),
        FResult,
        Buttons{FSave, FCancel},
    });
    FSave->setDefault(true);
    SetLoginVisible(false);

    if (FAccountID)
        LoadSettings(*FAccountID);

    const auto changed = [this] { FChanged = true; };
    for (QLineEdit* box : {FName, FServer, FUser})
        connect(box, &QLineEdit::textEdited, this, changed);
    connect(FPassword->Edit(), &QLineEdit::textEdited, this, changed);
    connect(FPort, &QSpinBox::valueChanged, this, changed);
    connect(FDefault, &QCheckBox::clicked, this, changed);
    for (QComboBox* box : {FPriority, FSecurity})
        connect(box, &QComboBox::activated, this, changed);
    OnSignal(FAddress, &QLineEdit::textEdited, this, [this](const QString& address) {
        FUser->setText(address.section('@', 0, 0));
        FChanged = true;
    });
    OnSignal(FProvider, &QComboBox::activated, this, [this] { ProviderChanged(); });
    OnSignal(FAuthentication, &QComboBox::activated, this, [this] {
        AuthenticationChanged();
        FChanged = true;
    });
    OnClick(FTest, [this] { SendTestEmail(); });
    OnClick(FSave, [this] {
        if (Validate()) {
            FChanged = false;
            done(mrOk);
        }
    });
    OnClick(FCancel, [this] { reject(); });
    SetCloseQuery([this] { return MayClose(); });
    connect(this, &TVXForm::FirstShown, this, [this] {
        FName->setFocus();
        FChanged = false;
    });
}

int TFormUserEmailSettings::GetServicesType() const
{
    return FProvider->currentIndex() < 0 ? -1 : FProvider->currentData().toInt();
}

TSMTPData TFormUserEmailSettings::Account() const
{
    TSMTPData account;
    account.ID = FAccountID.value_or(FAccounts.GetCount());
    account.Name = FName->text();
    account.Default = FDefault->isChecked() ? 1 : 0;
    account.Email = FAddress->text();
    account.Host = FServer->text();
    account.Port = FPort->value();
    account.Username = FUser->text();
    account.Password = FPassword->Text();
    account.AuthType = FAuthentication->currentIndex();
    account.SSLMode = FSecurity->currentIndex();
    account.MsgPriority = FPriority->currentIndex();
    account.Service = GetServicesType();
    return account;
}

void TFormUserEmailSettings::LoadSettings(int id)
{
    const auto account = FAccounts.GetSettings(id);
    if (!account)
        return;
    if (const int item = FProvider->findData(account->Service); item >= 0)
        FProvider->setCurrentIndex(item);
    FSecurity->setCurrentIndex(account->SSLMode >= 0 && account->SSLMode < FSecurity->count() ? account->SSLMode : -1);
    FAuthentication->setCurrentIndex(
        account->AuthType >= 0 && account->AuthType < FAuthentication->count() ? account->AuthType : -1);
    ShowLogo(account->Service);
    SetLoginVisible(account->Service >= 1 && account->Service <= 5);
    FServer->setText(account->Host);
    FPort->setValue(account->Port);
    FName->setText(account->Name);
    FAddress->setText(account->Email);
    FUser->setText(account->Username);
    FPassword->SetText(account->Password);
    FDefault->setChecked(account->Default == 1);
    FPriority->setCurrentIndex(
        account->MsgPriority >= 0 && account->MsgPriority < FPriority->count() ? account->MsgPriority : -1);
}

void TFormUserEmailSettings::ProviderChanged()
{
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->setEnabled(true);
    const TProviderPreset preset = FAccounts.Preset(GetServicesType());
    FServer->setText(preset.Host);
    FPort->setValue(preset.Port);
    FAuthentication->setCurrentIndex(
        preset.AuthType >= 0 && preset.AuthType < FAuthentication->count() ? preset.AuthType : -1);
    FSecurity->setCurrentIndex(preset.SSLMode >= 0 && preset.SSLMode < FSecurity->count() ? preset.SSLMode : -1);
    FPriority->setCurrentIndex(2);
    AuthenticationChanged();
    ShowLogo(GetServicesType());
    FChanged = true;
}

void TFormUserEmailSettings::AuthenticationChanged()
{
    if (FAuthentication->currentIndex() == NoAuthentication) {
        FUser->clear();
        FPassword->Clear();
        SetLoginVisible(false);
        SetLoginEnabled(false);
        return;
    }
    SetLoginVisible(true);
    SetLoginEnabled(true);
    if (FUser->text().isEmpty())
        Fault(FUser, tr("You must enter a username for server authentication."), 2500);
    else if (FPassword->Text().isEmpty())
        Fault(FPassword->Edit(), tr("You must enter a password for server authentication."), 2500);
}

QFormLayout* TFormUserEmailSettings::LoginRows() const
{
    for (auto* form : findChildren<QFormLayout*>()) {
        if (form->indexOf(FUser) >= 0)
            return form;
    }
    return nullptr;
}

void TFormUserEmailSettings::SetLoginVisible(bool visible)
{
    // The rows go with their captions, and leave no gap.
    QFormLayout* rows = LoginRows();
    rows->setRowVisible(FUser, visible);
    rows->setRowVisible(FPassword, visible);
}

void TFormUserEmailSettings::SetLoginEnabled(bool enabled)
{
    QFormLayout* rows = LoginRows();
    for (QWidget* field : std::initializer_list<QWidget*>{FUser, FPassword}) {
        field->setEnabled(enabled);
        rows->labelForField(field)->setEnabled(enabled);
    }
}

void TFormUserEmailSettings::ShowLogo(int service)
{
    FLogo->setPixmap(ProviderLogo(service, devicePixelRatioF()));
}

void TFormUserEmailSettings::Fault(QWidget* control, const QString& text, int milliseconds)
{
    // A hint on a hidden box would point at nothing.
    if (control == FUser || control == FPassword->Edit())
        SetLoginVisible(true);
    control->setFocus();
    QToolTip::showText(control->mapToGlobal(QPoint(0, control->height())), text, control, {}, milliseconds);
}

bool TFormUserEmailSettings::Validate()
{
    const bool login = FAuthentication->currentIndex() != NoAuthentication;
    if (FName->text().isEmpty()) {
        Fault(FName, tr("The name for this configuration cannot be blank!"));
    } else if (!IsValidEmailAddress(FAddress->text())) {
        Fault(FAddress, tr("The email address is not valid!"));
    } else if (login && FUser->text().isEmpty()) {
        Fault(FUser, tr("The username cannot be blank!"));
    } else if (!Storable(FUser->text())) {
        Fault(FUser, tr("This character cannot be stored."));
    } else if (login && FPassword->Text().isEmpty()) {
        Fault(FPassword->Edit(), tr("The password cannot be blank!"));
    } else if (!Storable(FPassword->Text())) {
        Fault(FPassword->Edit(), tr("This character cannot be stored."));
    } else if (FServer->text().isEmpty()) {
        Fault(FServer, tr("The Outgoing mail server name cannot be blank!"));
    } else if (FPort->value() == 0 || FPort->text().isEmpty()) {
        Fault(FPort, tr("The email server port number is invalid!"));
    } else {
        return true;
    }
    return false;
}

bool TFormUserEmailSettings::MayClose()
{
    if (!FChanged)
        return true;
    const int answer = MessageDialog(tr("Save Changes"), tr("Do you want to save the changes before you close?"), {},
                                     TTaskDialogIcon::tiQuestion, TMessageButton::Yes | TMessageButton::No, this);
    if (answer != FirstButton)
        return answer == FirstButton + 1;
    if (Validate()) {
        FChanged = false;
        // Closing with OK, not with the Cancel that asked.
        QTimer::singleShot(0, this, [this] { done(mrOk); });
    }
    return false;
}

void TFormUserEmailSettings::SendTestEmail()
{
    FResult->clear();
    const TSMTPData account = Account();
    FClient.SetSMTPSettings(account);
    if (!Validate())
        return;

    QString error;
    bool connected = false;
    TSendResult sent;
    {
        const TWaitCursor busy;
        connected = FClient.TryAuthenticate(error);
        if (connected)
            sent = FClient.SendTestMessage();
    }
    if (!connected) {
        MessageDialog(error,
                      tr("Unable to connect to %1. \r\nPlease check your settings and try again.").arg(account.Host),
                      {}, TTaskDialogIcon::tiError, TMessageButton::OK, this);
        return;
    }
    if (!sent.Sent) {
        FResult->setText(tr("Test Message Failed\r\nPlease check your settings and try again."));
        FResult->setToolTip(sent.Failure);
        return;
    }
    FResult->setText(tr("Test Message Sent Successfully!"));
    MessageDialog(
        tr("Settings Saved"),
        tr("The test message was sent successfully.\r\n\r\nCheck the inbox for %1 to confirm you received the "
           "message.\r\n\r\nThe email setting were saved.")
            .arg(account.Email),
        {}, TTaskDialogIcon::tiInformation, TMessageButton::OK, this);
    FChanged = false;
    done(mrOk);
}

} // namespace harbane::email
