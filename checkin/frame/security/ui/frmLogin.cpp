/*
 * Runs the login dialog from the remembered user name to the final result. AskForLogin fills in
 * the name, shows the form and stores the preference afterwards; while the form is open, DoLogin
 * hands each attempt to the security system and either closes the form or lets the user try again,
 * up to a limit. The form can show a touch keyboard, which makes the window grow and shrink.
 */
#include "checkin/frame/security/ui/frmLogin.h"

#include "checkin/frame/security/ciSecuritySystem.h"
#include "checkin/frame/security/ui/frmChangePass.h"
#include "checkin/frame/ui/ciStyle.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXErrorSystem.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/VXWaitCursor.h"
#include "common/ui/controls/VXMetroSwitch.h"
#include "common/ui/controls/VXPasswordEdit.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/forms/VXFormSize.h"
#include "common/ui/forms/VXPanel.h"
#include "common/ui/keyboard/VXTouchKeyboard.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace harbane::checkin {
namespace {

// Reached by the third wrong attempt, when the count starts at 0: two leave the form open, the
// third closes it.
constexpr int AllowedAttempts = 3;
constexpr int FormWidth = 554;
constexpr int KeyboardHeight = 191;
constexpr int KeyboardMargin = 4;

const QString Section = "USERPREF";

QLabel* Title(const QString& text, int pixelSize, QFont::Weight weight)
{
    QLabel* label = PlainLabel(text);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    return label;
}

} // namespace

TFormLogin::TFormLogin(TSecuritySystem& security, TAppConfiguration& config, QWidget* owner)
    : TCheckInBaseForm(owner),
      FSecurity(security),
      FConfig(config),
      FUser(Named<QLineEdit>("edemail")),
      FPassword(Named<TPasswordEdit>("edPassword")),
      FRemember(Named<TVXMetroSwitch>("switchRemember")),
      FShowKeyboard(Named<QPushButton>("btnShowKB")),
      FKeyboard(Named<TVXTouchKeyboard>("kbLogin"))
{
    setWindowTitle(tr("Harbane Check-In Login"));
    setWindowFlag(Qt::FramelessWindowHint);

    FUser->setPlaceholderText(tr("Enter your Email or UserID"));
    FPassword->SetTextHint(tr("Enter your Password"));
    FPassword->SetShowStrengthBar(false);
    FShowKeyboard->setCheckable(true);
    // The touch keyboard types into the field that has the focus.
    FShowKeyboard->setFocusPolicy(Qt::TabFocus);
    // The panel has a margin on both sides, which leaves 554 - 2 * 4 = 546 pixels for the
    // keyboard.
    FKeyboard->setFixedSize(FormWidth - 2 * KeyboardMargin, KeyboardHeight);
    auto* cancel = Named<QPushButton>("btnCancel", tr("Cancel"));
    auto* login = Named<QPushButton>("btnLogin", tr("Login"));
    login->setDefault(true);

    auto* panel = new TVXPanel;
    panel->SetColor(AppStyle().Colors().AccentColor, AppStyle().Colors().ThemeTextColor);
    panel->SetColorBorder(AppStyle().Colors().AccentBorderColor);
    panel->SetShowBorder(true);
    panel->setFixedWidth(FormWidth);
    harbane::SetContent(panel,
                        Column{
                            Column{
                                Heading(),
                                FormRows{{tr("Email or UserID"), FUser},
                                         {tr("Password"), FPassword},
                                         {tr("Remember Login"), Row{FRemember, Stretch()}}}
                                    .Spacing(8),
                                Row{FShowKeyboard, Stretch(), cancel, login}.Spacing(8),
                            }
                                .Spacing(16)
                                .Margins(20),
                            FKeyboard,
                        }
                            .Spacing(0)
                            .Margins(KeyboardMargin));
    SetContent(Column{panel}.Margins(0));
    // The window takes the size its layout asks for, so it follows the keyboard as that is shown
    // or hidden.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FRemember->setAccessibleName(tr("Remember Login"));
    AppStyle().ColorTouchControls(this);

    // The form sees keys before the focused control does, which lets HandleKey stop Enter from
    // pressing the default Login button.
    SetKeyPreview([this](const QKeyEvent& key) { return HandleKey(key); });
    OnClick(FShowKeyboard, [this] { ShowKeyboard(FShowKeyboard->isChecked()); });
    OnClick(cancel, [this] { done(mrCancel); });
    OnClick(login, [this] { DoLogin(); });
    ShowKeyboard(false);
}

TLayoutItem TFormLogin::Heading() const
{
    auto* emblem = new QLabel;
    emblem->setPixmap(Icon("people-fill", AppStyle().Colors().ThemeTextColor).pixmap({56, 56}, devicePixelRatio()));
    return Row{Stretch(), emblem,
               Column{Title(tr("HARBANE"), 24, QFont::Bold), Title(tr("Check-In"), 18, QFont::Normal)}.Spacing(0),
               Stretch()}
        .Spacing(16);
}

TLoginResult TFormLogin::AskForLogin()
{
    // Holds while the form is open, so the configuration does not show an earlier result during a
    // new login.
    FConfig.LoginResult = TLoginResult::lrFailed;
    LoadRememberedUser();
    // Must follow the loading: with a remembered name the focus goes straight to the password.
    FocusFirstEmptyField();
    ShowModal();
    // Runs however the form was closed, so the switch is remembered after a cancelled login too.
    SaveRememberedUser();
    return FConfig.LoginResult = FResult;
}

bool TFormLogin::HandleKey(const QKeyEvent& key)
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    // A key that is still down from dismissing a message would use up the attempts, or cancel, and end the program.
    if (key.isAutoRepeat() && (enter || key.key() == Qt::Key_Escape))
        return true;

    // Enter in the name field moves on to the password and is swallowed. In other places the key
    // goes its normal way, and from the password field it can press Login.
    const bool leavesName = enter && focusWidget() == FUser;
    if (leavesName)
        FPassword->setFocus();
    return leavesName;
}

void TFormLogin::ShowKeyboard(bool show)
{
    FShowKeyboard->setText(show ? tr("Hide Keyboard") : tr("Show Keyboard"));
    FKeyboard->setVisible(show);
    // Before the form is shown, as in the constructor, there is no position on the screen to
    // correct.
    if (!isVisible())
        return;
    // Layouts normally recalculate later, through the event loop. Activating the inner one and
    // then the outer one makes geometry() give the new size now, so that a window grown by the
    // keyboard can be moved back onto the screen.
    FKeyboard->parentWidget()->layout()->activate();
    layout()->activate();
    setGeometry(FitOnScreen(geometry()));
}

void TFormLogin::FocusFirstEmptyField()
{
    if (FUser->text().isEmpty())
        FUser->setFocus();
    else
        FPassword->setFocus();
}

void TFormLogin::DoLogin()
{
    // Must be read before Clear() empties the field.
    const QString password = FPassword->Text();
    // With no name entered the password stays, so the user has to add only the name. It still
    // counts as an attempt.
    if (!FUser->text().isEmpty())
        FPassword->Clear();

    // Optional so that it can end early: the wait cursor has to go before the dialog for a new
    // password opens, and before any message below. The second reset() does nothing if the first
    // has run.
    std::optional<TWaitCursor> hourglass(std::in_place);
    const TLoginResult result = FSecurity.ProcessLoginData(FUser->text(), password, [&](const TUserRec& user) {
        hourglass.reset();
        return ForcePasswordChange(FSecurity.Accounts(), user, this);
    });
    hourglass.reset();

    // Only wrong login data allow another try. An inactive account or one without the login right
    // closes the form as a success does, and the caller tells them apart by the result.
    if (result != TLoginResult::lrTrying) {
        FResult = result;
        done(mrOk);
    } else if (++FLoginTryCnt >= AllowedAttempts) {
        InfoMessage(tr("Login Failed"), tr("Your login information was not correct. The program will now exit."), {},
                    {}, this);
        done(mrCancel);
    } else {
        InfoMessage(tr("Login Failed"), tr("Your login information was not correct. Check your username and password."),
                    {}, {}, this);
        FocusFirstEmptyField();
    }
}

void TFormLogin::LoadRememberedUser()
{
    const TIniFile preferences(FConfig.CIUserPrefINI);
    FRemember->setChecked(preferences.ReadBool(Section, "REMEMBER_USER"));
    // With the switch off the name field is left as it is.
    if (FRemember->isChecked())
        FUser->setText(preferences.ReadString(Section, "LASTUSER"));
}

void TFormLogin::SaveRememberedUser() const
{
    try {
        TIniFile::Update(FConfig.CIUserPrefINI, [this](TIniFile& preferences) {
            preferences.WriteBool(Section, "REMEMBER_USER", FRemember->isChecked());
            // Switching it off overwrites the stored name with an empty text, so the last user
            // does not linger in the file.
            preferences.WriteString(Section, "LASTUSER", FRemember->isChecked() ? FUser->text() : QString());
        });
    } catch (const EFileError& error) {
        // A convenience must not keep the station from opening.
        LogException(error, this);
    }
}

} // namespace harbane::checkin
