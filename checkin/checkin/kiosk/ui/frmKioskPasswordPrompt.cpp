/*
 * Checks the typed password without an Enter key and steers the dialog by two timers. Each edit
 * runs CheckPassword, which waits until the input is as long as the password, then shows a verdict
 * and locks the field. FVerdictTimer accepts the dialog or goes back to AskForPassword, while
 * FKioskPassTimer rejects it when typing stops.
 */
#include "checkin/checkin/kiosk/ui/frmKioskPasswordPrompt.h"

#include "checkin/checkin/kiosk/ui/ciTouchForm.h"
#include "checkin/frame/ui/ciStyle.h"
#include "common/ui/VXInk.h"
#include "common/ui/controls/VXPainting.h"
#include "common/ui/forms/VXPanel.h"
#include "common/ui/keyboard/VXTouchKeyboard.h"

#include <QLabel>
#include <QLineEdit>

namespace harbane::checkin {

using namespace std::chrono_literals;

TFormKioskPasswordPrompt::TFormKioskPasswordPrompt(QString kioskPass, QWidget* owner)
    : TCheckInBaseForm(owner),
      FKioskPass(std::move(kioskPass)),
      FPrompt(TouchLabel("lbPrompt", 16, true)),
      FInput(Named<QLineEdit>("edPassword"))
{
    setWindowTitle(tr("Unlock Kiosk"));
    setWindowFlag(Qt::FramelessWindowHint);
    SetDefaultSize({400, 520});

    FPrompt->setAlignment(Qt::AlignCenter);
    FInput->setEchoMode(QLineEdit::Password);
    FInput->setAlignment(Qt::AlignCenter);
    FInput->setFont(SizedFont(22));
    FInput->setContextMenuPolicy(Qt::NoContextMenu);
    FInput->setAccessibleName(tr("Unlock password"));

    auto* keypad = Named<TVXTouchKeyboard>("Keypad");
    keypad->SetLayout("NumPad");
    keypad->CaptionOverrides().SetCaption("Backspace", tr("Clear"));
    keypad->CaptionOverrides().SetCaption("Enter", tr("Cancel"));
    keypad->Redraw();

    auto* panel = new TVXPanel;
    panel->SetColor(AppStyle().Colors().ThemePrimaryColor, AppStyle().Colors().ThemeTextColor);
    panel->SetShowBorder(true);
    harbane::SetContent(panel, Column{FPrompt, FInput, Grow(keypad)}.Spacing(14).Margins(20));
    SetContent(Column{panel}.Margins(0));
    ColorTouchForm(*this);

    FKioskPassTimer.setSingleShot(true);
    FVerdictTimer.setSingleShot(true);
    connect(&FKioskPassTimer, &QTimer::timeout, this, &QDialog::reject);
    connect(&FVerdictTimer, &QTimer::timeout, this, [this] { FAccepted ? accept() : AskForPassword(); });
    connect(FInput, &QLineEdit::textEdited, this, &TFormKioskPasswordPrompt::CheckPassword);
    connect(keypad, &TVXTouchKeyboard::KeyClicked, this, &TFormKioskPasswordPrompt::PadKeyClicked);

    AskForPassword();
    FKioskPassTimer.start(6s);
}

void TFormKioskPasswordPrompt::AskForPassword()
{
    FPrompt->setText(tr("Enter Unlock Password"));
    FPrompt->setPalette({});
    FInput->setReadOnly(false);
    FInput->setFocus();
}

void TFormKioskPasswordPrompt::CheckPassword(const QString& input)
{
    if (input.isEmpty())
        return;
    // Each edit that leaves some text restarts the time-out. It runs on through the verdict: 8 s
    // from the last key, less the 1 s of a wrong verdict, leaves 7 s for the next try.
    FKioskPassTimer.start(8s);
    // With a four-character password, three characters return here and the fourth brings the
    // verdict.
    if (input.size() < FKioskPass.size())
        return;

    FAccepted = input == FKioskPass;
    FPrompt->setText(FAccepted ? tr("Password Accepted") : tr("Password Error"));
    SetInk(FPrompt, FAccepted ? TInk::Green : TInk::Red);
    FInput->setReadOnly(true);
    // setText() doesn't emit textEdited, so clearing the field doesn't call this method again.
    if (!FAccepted)
        FInput->setText({});
    FVerdictTimer.start(FAccepted ? 250ms : 1000ms);
}

// Handles the two relabelled keys, "Clear" and "Cancel". Once the password is accepted, "Cancel"
// has no effect, so it can't overturn the verdict in the 250 ms before accept().
void TFormKioskPasswordPrompt::PadKeyClicked(int key)
{
    if (key == TVXTouchKeyboard::PadBackspace)
        FInput->setText({});
    else if (key == TVXTouchKeyboard::PadEnter && !FAccepted)
        reject();
}

} // namespace harbane::checkin
