/*
 * Shows one dialog for two occasions: a plain password change, and the change that a login forces,
 * which also offers the address. Whether an address was passed decides which it is; the email
 * panel is shown or hidden accordingly, and Save picks the matching call on the accounts by that.
 * The dialog ends with mrOk only once the change is stored, which is what ForcePasswordChange
 * reports to the login.
 */
#include "checkin/frame/security/ui/frmChangePass.h"

#include "checkin/frame/security/ui/ciPasswordFields.h"
#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/frame/ui/ciMessages.h"
#include "checkin/frame/ui/editors/ciEmailEdit.h"
#include "common/text/VXPasswordHash.h"
#include "common/text/VXStrings.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QPushButton>

namespace harbane::checkin {
namespace {

class TFormChangePass : public TCheckInBaseForm
{
    Q_OBJECT

public:
    /// With an address, the form is the one that a login forces.
    TFormChangePass(TUserAccounts& accounts, int recID, const std::optional<QString>& email, QWidget* owner);

private:
    void Save();

    TUserAccounts& FAccounts;
    const int FRecID;
    TEmailEdit* FEmail = Named<TEmailEdit>("edEmail");
    TPasswordFields* FPasswords = new TPasswordFields;
};

TFormChangePass::TFormChangePass(TUserAccounts& accounts, int recID, const std::optional<QString>& email,
                                 QWidget* owner)
    : TCheckInBaseForm(owner), FAccounts(accounts), FRecID(recID)
{
    setWindowTitle(tr("Change Password"));
    SetDefaultSize({569, 249});

    QLabel* title =
        PlainLabel(email ? tr("Enter the new password and if needed the email to use to log into Check-In and Harbane.")
                         : tr("Enter the new password."));
    title->setWordWrap(true);
    FEmail->setPlaceholderText(tr("Enter your email"));
    FEmail->setText(email.value_or(QString()));
    QWidget* emailPanel = CaptionedField(tr("Email"), FEmail).AsWidget();
    auto* save = Named<QPushButton>("btnSave", tr("Save"));
    auto* cancel = Named<QPushButton>("btnCancel", tr("Cancel"));

    SetContent(Column{title, emailPanel, FPasswords, Stretch(), Buttons{save, cancel}}.Spacing(12));
    // Save asks whether the field is visible, so hiding the panel also keeps the address out of
    // the update.
    emailPanel->setVisible(email.has_value());
    save->setDefault(true);
    // The fields emitted their first Changed while they were being constructed, before the
    // connection below, so the initial state has to be set here.
    save->setEnabled(false);

    OnSignal(FPasswords, &TPasswordFields::Changed, this, [=, this] { save->setEnabled(FPasswords->LampsLit()); });
    OnClick(save, [this] {
        RunAction(
            this, [this] { Save(); }, DataErrorMessage(this));
    });
    OnClick(cancel, [this] {
        // Declining the question leaves the dialog open with its entries.
        if (ConfirmYesNo(tr("Confirm Cancel"), tr("Are you sure you want to cancel?"), {}, this) == FirstButton)
            done(mrCancel);
    });
}

void TFormChangePass::Save()
{
    if (!FPasswords->Validate())
        return;

    // Hashed before the accounts are called, so the slow part runs outside any transaction.
    const QString hash = HashPassword(FPasswords->Password());
    const QString email = Trim(FEmail->text());
    const TAccountChange change = FEmail->isVisible() ? FAccounts.UpdatePasswordAndEmail(FRecID, hash, email)
                                                      : FAccounts.UpdatePassword(FRecID, hash);
    // The dialog stays open after a refusal, so the user can correct the address and save again.
    if (change != TAccountChange::Done)
        return ExplainAccountChange(change, email, this);

    MessageDialog(tr("Password Changed"), tr("The password has been changed."), {}, TTaskDialogIcon::tiInformation,
                  TMessageButton::OK, this);
    done(mrOk);
}

} // namespace

void ChangeUserPassword(TUserAccounts& accounts, int recID, QWidget* owner)
{
    TFormChangePass(accounts, recID, std::nullopt, owner).ShowModal();
}

bool ForcePasswordChange(TUserAccounts& accounts, const TUserRec& user, QWidget* owner)
{
    // An empty address still counts as given, so the email field appears for accounts that have
    // none yet.
    return TFormChangePass(accounts, user.UserRecID, user.EMail, owner).ShowModal() == mrOk;
}

} // namespace harbane::checkin

#include "frmChangePass.moc"
