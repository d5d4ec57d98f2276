/*
 * Builds the ribbon of the profile window and starts e-mails to the person. The commands hold no
 * state of their own: saving goes through SaveProfile or SaveAndStay, and the addresses are asked
 * from the profile frame at the moment of use. The e-mail button writes to the first address, its
 * menu to one chosen address or to all.
 */
#include "checkin/frame/ciDataDictionary.h"
#include "checkin/people/ciValueTexts.h"
#include "checkin/people/profile/ciProfileFields.h"
#include "checkin/people/profile/ui/ciIndividualProfileFrame.h"
#include "checkin/people/profile/ui/frmIndividualProfile.h"
#include "common/mail/TOLMEmailBuilder.h"
#include "common/ribbon/ui/VXRibbon.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"

#include <QMenu>

namespace harbane::checkin {

QWidget* TFormIndividualProfile::MakeRibbon()
{
    const auto command = [this](const QString& name, const QString& caption, const QString& icon,
                                std::function<void()> action) {
        auto* made = Named<QAction>(name, Icon(icon), caption, this);
        OnClick(made, std::move(action));
        return made;
    };
    auto* ribbon = new TRibbon;
    TRibbonTab* tab = ribbon->AddTab(tr("Profile"));

    TRibbonGroup* saving = tab->AddGroup(tr("Save & Close"));
    // The window closes only after a successful save; otherwise it stays open with the edits. The
    // doubled ampersand shows as a single one.
    saving->AddLargeButton(command("btnSaveClose", tr("Save && Close"), "check2-square", [this] {
        if (SaveProfile())
            accept();
    }));
    saving->AddLargeButton(command("btnCancel", tr("Cancel && Close"), "x-square", [this] { done(mrCancel); }));
    QAction* save = command("btnSaveProfile", tr("Save"), "save", [this] { SaveAndStay(); });
    save->setShortcut(Qt::CTRL | Qt::Key_S);
    saving->AddLargeButton(save);

    QAction* email =
        command("btnSendEmail", tr("Email"), "envelope", [this] { SendEmail(FProfile->Emails().first()); });
    auto* addresses = Named<QMenu>("pmEmail", this);
    // The addresses can be edited while the window is open, so the menu is filled anew each time
    // it opens.
    connect(addresses, &QMenu::aboutToShow, this, [this, addresses] { FillEmailMenu(*addresses); });
    email->setMenu(addresses);
    tab->AddGroup(tr("Communicate"))->AddLargeButton(email);
    return ribbon;
}

void TFormIndividualProfile::FillEmailMenu(QMenu& menu)
{
    menu.clear();
    const QStringList emails = FProfile->Emails();
    const std::array fields{field::Email, field::Email2, field::Email3};
    // Addresses and fields are paired by position, so blank ones are skipped and not removed: with
    // the second blank, the third still gets the description of Email3.
    for (int n = 0; n < emails.size(); ++n) {
        if (emails[n].isEmpty())
            continue;
        QString caption = FContext.Dictionary.GetDescription(fields[n]) + ":  " + emails[n];
        OnClick(menu.addAction(caption.replace('&', "&&")), [this, address = emails[n]] { SendEmail(address); });
    }
    // Counted before this entry is added: with a single address it would only repeat the one
    // above.
    if (menu.actions().size() > 1)
        OnClick(menu.addAction(tr("Send to All Emails")), [this, emails] { SendEmail(JoinStringArray(";", emails)); });
}

void TFormIndividualProfile::SendEmail(const QString& addresses)
{
    // An empty address does nothing, as when the button is clicked while the first address is
    // blank.
    if (!addresses.isEmpty() && !OpenEmailClientTo(addresses))
        throw EError(tr("The e-mail program could not be started."));
}

} // namespace harbane::checkin
