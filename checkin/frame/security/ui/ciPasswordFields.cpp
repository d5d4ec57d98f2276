/*
 * Offers a pair of password fields whose lamps show, while the user types, whether the entry will
 * do. Each change in either field runs UpdateLamps, which sets both lamps and emits Changed, so a
 * form can enable its button by LampsLit. Validate is the separate check at saving, which explains
 * a problem in a message. Two free functions serve the account forms: one builds a captioned
 * field, the other words a refused change.
 */
#include "checkin/frame/security/ui/ciPasswordFields.h"

#include "common/ui/controls/VXLed.h"
#include "common/ui/controls/VXPasswordEdit.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

namespace harbane::checkin {

TPasswordFields::TPasswordFields()
    : FPassword(Named<TPasswordEdit>("edp1")),
      FConfirmation(Named<TPasswordEdit>("edp2")),
      FPasswordLamp(Named<TVXLed>("ledPass")),
      FConfirmationLamp(Named<TVXLed>("ledPass2"))
{
    FPassword->SetTextHint(tr("Enter the password"));
    FPassword->SetShowStrengthBar(true);
    FConfirmation->SetTextHint(tr("Confirm password"));
    FConfirmation->SetShowStrengthBar(false);

    SetContent(this, Row{Grow(CaptionedField(tr("Password"), FPassword, FPasswordLamp)),
                         Grow(CaptionedField(tr("Confirm Password"), FConfirmation, FConfirmationLamp))}
                         .Spacing(16)
                         .Margins(0));

    // Both fields are watched, since editing the first can break a match that the second had
    // reached.
    for (const TPasswordEdit* field : {FPassword, FConfirmation})
        connect(field, &TPasswordEdit::PasswordChange, this, &TPasswordFields::UpdateLamps);
    UpdateLamps();
}

QString TPasswordFields::Password() const
{
    return FPassword->Text();
}

bool TPasswordFields::LampsLit() const
{
    // The second lamp alone is enough, because it is lit only when the first is.
    return FConfirmationLamp->Status();
}

bool TPasswordFields::Validate()
{
    // The mismatch is tested first. Two blank fields match and so reach the test for a blank
    // password below.
    if (Password() != FConfirmation->Text()) {
        InfoMessage(tr("Password Error"), tr("The passwords you have entered do not match."),
                    tr("The user passwords must match before you can save."), {}, window());
        return false;
    }
    if (Password().isEmpty()) {
        InfoMessage(tr("Password Error"),
                    tr("The password cannot be blank. Enter a password and then reenter the password to confirm."), {},
                    {}, window());
        return false;
    }
    return true;
}

void TPasswordFields::UpdateLamps()
{
    FPasswordLamp->SetStatus(FPassword->PasswordGood());
    // A weak password typed the same twice leaves both lamps dark; a good one with a different
    // confirmation lights only the first.
    FConfirmationLamp->SetStatus(FPassword->PasswordGood() && Password() == FConfirmation->Text());
    emit Changed();
}

TLayoutItem CaptionedField(const QString& caption, QWidget* field, TVXLed* lamp)
{
    QLabel* label = PlainLabel(caption);
    // Ties the caption to its field for accessibility tools and for keyboard mnemonics.
    label->setBuddy(field);
    const TLayoutItem heading = lamp ? Row{Align(lamp, Qt::AlignVCenter), Grow(label)}.Spacing(6) : label;
    return Column{heading, field, Stretch(1)}.Spacing(4);
}

void ExplainAccountChange(TAccountChange change, const QString& email, QWidget* owner)
{
    // A free function has no tr() of its own, so the texts are looked up in the context of
    // TPasswordFields.
    const auto tr = [](const char* text) { return TPasswordFields::tr(text); };
    switch (change) {
    case TAccountChange::Done:
        break;
    case TAccountChange::EmailInUse:
        InfoMessage(tr("User Exists"),
                    tr("The user id %1 already exists in the database. Enter another user id to continue.").arg(email),
                    tr("You cannot have 2 users with the same user id."), {}, owner);
        break;
    case TAccountChange::NoSuchAccount:
        InfoMessage(tr("Error Processing Data"), tr("This user account no longer exists."), {}, {}, owner);
        break;
    case TAccountChange::LastAccount:
        InfoMessage(tr("Cannot Delete User"),
                    tr("You cannot delete the last user login account. At least one user is required for logging into "
                       "Check-In"),
                    {}, {}, owner);
        break;
    }
}

} // namespace harbane::checkin
