/*
 * Edits the kiosk password and the time-out. Both password fields write through on every
 * keystroke, the first to the options and the second to a string of the page, which
 * RepeatedPassword gives to whoever compares the two. The page does no checking itself: the caller
 * finds the fault and hands it to RefusePassword, which explains it and leads the user back to the
 * field. The options must outlive the page.
 */
#include "checkin/app/options/ui/ciKioskPage.h"

#include "common/ui/VXInk.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QComboBox>

namespace harbane::checkin {

TKioskPage::TKioskPage(TStationOptions& options)
    : FRepeatedPassword(options.KioskPassword),
      FPassword(OptionField("kioskPassword", options.KioskPassword)),
      FRule(Note(tr("The password can contain only numbers and can be up to 10 digits in length."))),
      FMismatch(Text(tr("The password do not match.")))
{
    // FRepeatedPassword starts as a copy of the stored password, so a user who leaves both fields
    // alone has two equal passwords.
    QLineEdit* repeated = OptionField("kioskPasswordAgain", FRepeatedPassword);
    auto* showPassword = Named<QCheckBox>("showPassword", tr("Show Password"));
    for (QLineEdit* field : {FPassword, repeated}) {
        field->setMaxLength(TStationOptions::MaxPasswordLength);
        field->setEchoMode(QLineEdit::Password);
        field->setMaximumWidth(220);
        // The notice goes away as soon as the user edits either field. textEdited, unlike
        // textChanged, is not emitted when the program sets the text.
        connect(field, &QLineEdit::textEdited, FMismatch, &QWidget::hide);
        connect(showPassword, &QCheckBox::toggled, field,
                [field](bool show) { field->setEchoMode(show ? QLineEdit::Normal : QLineEdit::Password); });
    }

    const QString timeOutTitle = tr("Self-Check In Kiosk Timeout duration");
    auto* timeOut = Named<QComboBox>("kioskTimeOut");
    timeOut->setAccessibleName(timeOutTitle);
    timeOut->setMinimumWidth(220);
    // The option stores the index in this list, not the seconds: step 1 adds "10 seconds" at index
    // 0, and "1 minute" comes last, at TimeOutCount - 1. Reordering the items would change the
    // meaning of stored settings.
    for (int step = 1; step < TStationOptions::TimeOutCount; ++step)
        timeOut->addItem(tr("%1 seconds").arg(step * 10));
    timeOut->addItem(tr("1 minute"));
    timeOut->setCurrentIndex(options.KioskTimeOut);
    connect(timeOut, &QComboBox::currentIndexChanged, this,
            [this, &options](int index) { Change(options.KioskTimeOut, index); });

    const TLayoutItem password = Column{
        FormRows{{tr("Password:"), FPassword}, {tr("Re-enter:"), repeated}, {{}, showPassword}},
        FMismatch,
        FRule,
    };
    const TLayoutItem inactivity = Column{
        Align(timeOut, Qt::AlignLeft),
        Note(tr("This is the period of inactivity before a kiosk will stop check in session and return to the main "
                "check in screen.")),
    };
    Arrange(tr("Enter the password to unlock Harbane Check-In when in the the Self Check-In mode."),
            Column{Group(tr("Kiosk Password"), password), Group(timeOutTitle, inactivity), Stretch()});
    FMismatch->hide();
}

void TKioskPage::RefusePassword(TOptionsFault fault)
{
    // A password that is not all digits is answered with the rule already on the page; a fault
    // that is neither of the two named here gets the text about passwords that do not match.
    const QString instruction = fault == TOptionsFault::PasswordNotDigits ? FRule->text()
                                : fault == TOptionsFault::PasswordBlank
                                    ? tr("The kiosk password cannot be blank.")
                                    : tr("The passwords you have entered do not match.");
    MessageDialog(tr("Password Error"), instruction,
                  tr("You must enter a password for disabling the Self Check-In kiosk."), TTaskDialogIcon::tiWarning,
                  TMessageButton::OK, this);

    SetInk(FMismatch, TInk::Red);
    FMismatch->setVisible(fault != TOptionsFault::PasswordNotDigits);
    FPassword->setFocus();
    // With the old text selected, the next key typed replaces it.
    FPassword->selectAll();
}

} // namespace harbane::checkin
