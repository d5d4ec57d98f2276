/*
 * Drives the account editor and the account list through their widgets and checks what reaches the
 * account data, the settings folder and a local mail server. Some tests build the editor directly
 * and read it back; others open it as a modal window. For modal windows the TUser steps and
 * answers are queued first, in the order in which windows and questions will appear, and only then
 * comes the call that blocks. The windows of one test share the fixture's account list and client.
 */
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "common/ui/controls/VXPasswordEdit.h"
#include "email/accounts/ui/frmEmailSettingsList.h"
#include "email/accounts/ui/frmUserEmailSettings.h"
#include "tests/support/TestMailServer.h"
#include "tests/support/ui/TestWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTreeWidget>

namespace harbane::email {
namespace {

using namespace test;

// An entry that is not in the box gives index -1. The assertion then leaves only this helper; the
// calling test goes on with the box unchanged.
void Choose(const QWidget& window, const QString& box, const QString& item)
{
    auto& combo = Find<QComboBox>(window, box);
    const int index = combo.findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    combo.setCurrentIndex(index);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
    // sent by hand.
    emit combo.activated(index);
}

/// Fills the editor as a user would, for a server on 127.0.0.1.
void FillIn(QWidget& editor, const QString& name, quint16 port, const QString& password = "s3cret!")
{
    Type(editor, "edName", name);
    Choose(editor, "cbProvider", "Other Email Provider");
    // No user name is typed anywhere here: the editor takes it from the part before the @, in this
    // case "relay".
    Type(editor, "edEmail", "relay@example.org");
    Type(editor, "edServer", "127.0.0.1");
    Find<QSpinBox>(editor, "edPort").setValue(port);
    Choose(editor, "cbAuthentication", "Simple Username/ Password Login");
    Type(editor, "edPasswordText", password);
}

// GoogleTest builds a new fixture object for each test, so changes to the list in memory do not
// carry over.
class AccountWindows : public testing::Test
{
protected:
    TSMTPSettingsList Accounts{MakerSettingsFolder()};
    TTOLMSMTPClient Client;
};

TEST_F(AccountWindows, EditorTakesTheUserNameFromTheAddressAndTheProviderPreset)
{
    CreatePrivateFolder(MakerSettingsFolder());
    // YAHOO has neither HOST nor AUTH, so that the second half of the test can see an empty host
    // and a login type of 0.
    WriteFileAtomically(Accounts.PresetFileName(), "[GMAIL]\nHOST=smtp.one.test\nPORT=465\nAUTH=1\n[YAHOO]\nPORT=587\n",
                        TFileAccess::OwnerOnly);
    TFormUserEmailSettings editor(Accounts, Client, "title", std::nullopt, nullptr);
    editor.show();
    EXPECT_FALSE(Find<QLineEdit>(editor, "edUsername").isVisible());

    Choose(editor, "cbProvider", "GMail");
    EXPECT_TRUE(editor.IsChanged());
    Type(editor, "edEmail", "ann.lee@example.org");
    Type(editor, "edPasswordText", "pw");
    Type(editor, "edName", "Ann");
    TSMTPData account = editor.Account();
    // Host, port and login type come from the GMAIL section; SSLMode and Service are not in the
    // preset file.
    EXPECT_EQ(std::tuple(account.Host, account.Port, account.AuthType, account.SSLMode, account.Service),
              std::tuple("smtp.one.test", 465, 1, -1, 1));
    EXPECT_EQ(account.Username, "ann.lee");
    EXPECT_TRUE(Find<QLineEdit>(editor, "edUsername").isVisible());

    // A preset without a login empties and hides the login.
    Choose(editor, "cbProvider", "Yahoo");
    account = editor.Account();
    EXPECT_EQ(std::tuple(account.Host, account.Port, account.AuthType, account.Username, account.Password),
              std::tuple("", 587, 0, "", ""));
    EXPECT_FALSE(Find<QLineEdit>(editor, "edUsername").isVisible());
}

TEST_F(AccountWindows, ValidationStopsAtTheFirstFaultAndPointsAtIt)
{
    TFormUserEmailSettings editor(Accounts, Client, "title", std::nullopt, nullptr);
    editor.show();
    struct TStep
    {
        QString Box, Text, FaultyBox;
    };
    // The steps build on each other in one editor, so their order matters. Each fills one box, and
    // the fault must then move to the next: a name of one blank is enough to move it from edName
    // to edEmail. An empty FaultyBox stands for a valid account.
    for (const auto& [box, text, faulty] : {
             TStep{{}, {}, "edName"},
             TStep{"edName", " ", "edEmail"},
             TStep{"edEmail", "ann@example.org", "edPasswordText"},
             TStep{"edPasswordText", "x", "edServer"},
             TStep{"edServer", "smtp.example.org", {}},
         }) {
        if (!box.isEmpty())
            Type(editor, box, text);
        EXPECT_EQ(editor.Validate(), faulty.isEmpty()) << faulty.toStdString();
        if (!faulty.isEmpty())
            EXPECT_EQ(editor.focusWidget()->objectName(), faulty);
    }

    Choose(editor, "cbAuthentication", "No Authentication");
    EXPECT_TRUE(editor.Validate());
    // After "No Authentication" no user name is left to satisfy AutoSelect, so the fault is
    // edUsername. "Łukasz" is refused there as well, while "lukasz" passes and lets the check get
    // as far as port 0.
    Choose(editor, "cbAuthentication", "AutoSelect");
    EXPECT_FALSE(editor.Validate());
    EXPECT_EQ(editor.focusWidget()->objectName(), "edUsername");
    Type(editor, "edUsername", "Łukasz");
    Type(editor, "edPasswordText", "x");
    EXPECT_FALSE(editor.Validate());
    EXPECT_EQ(editor.focusWidget()->objectName(), "edUsername");
    Type(editor, "edUsername", "lukasz");
    Find<QSpinBox>(editor, "edPort").setValue(0);
    EXPECT_FALSE(editor.Validate());
    EXPECT_EQ(editor.focusWidget()->objectName(), "edPort");
}

TEST_F(AccountWindows, AccountAddedAndThenEditedInOneWindowIsTheNewOne)
{
    Accounts.SaveNewSettings(TSMTPData{{.Host = "old.example.org", .Email = "old@example.org"}, 0, 1, "Old"});
    TUser user;
    // This step is still running while both editors come and go: btnAdd opens the one that the
    // second step fills, btnEdit the one for the third.
    user.AtNextWindow([](QWidget& manager) {
        Click(manager, "btnAdd");
        auto& list = Find<QTreeWidget>(manager, "lvAccounts");
        // Row 0 is "Old", saved before the window opened; row 1 is the account just added.
        list.setCurrentItem(list.topLevelItem(1));
        Click(manager, "btnEdit");
        EXPECT_EQ(list.topLevelItem(1)->text(1), "Newer");
        EXPECT_EQ(list.topLevelItem(1)->text(0), "Yes");
        list.setCurrentItem(list.topLevelItem(0));
        Click(manager, "btnDelete");
        Click(manager, "btnClose");
    });
    user.AtNextWindow([](QWidget& editor) {
        FillIn(editor, "New", 2525);
        Click(editor, "btnSave");
    });
    user.AtNextWindow([](QWidget& editor) {
        EXPECT_EQ(Find<QLineEdit>(editor, "edName").text(), "New");
        EXPECT_EQ(Find<QLineEdit>(editor, "edUsername").text(), "relay");
        Type(editor, "edName", "Newer");
        Find<QCheckBox>(editor, "cbDefault").click();
        // Cancel with unsaved changes raises the question answered "Yes" below, so the new name
        // and the default mark are kept after all.
        Click(editor, "btnCancel");
    });
    user.Answers("Do you want to save the changes before you close?", "Yes");
    user.Answers("Are you sure want to delete the selected account?", "Delete");

    ConfigureSettingsV2(Accounts, Client, {});
    // A second list reads the folder again, so the checks see what was stored and not what
    // Accounts holds in memory.
    TSMTPSettingsList reloaded(MakerSettingsFolder());
    reloaded.Initialize();
    ASSERT_EQ(reloaded.GetCount(), 1);
    EXPECT_EQ(reloaded.GetSettings(0)->Name, "Newer");
    EXPECT_EQ(reloaded.GetDefaultEmail(), "relay@example.org");
}

TEST_F(AccountWindows, TestMessageReachesTheAccountAndAFailedLoginIsShown)
{
    const TMailServer server("implicit");
    server.TrustAuthority();
    TUser user;
    // Both window steps act on the one editor built below. The first tries a wrong password; the
    // second corrects only that and tries again.
    user.AtNextWindow([&](QWidget& editor) {
        FillIn(editor, "Wrong", server.Port, "wr0ng");
        Click(editor, "btnTest");
    });
    user.Answers("Unable to connect to 127.0.0.1.", "OK");
    user.AtNextWindow([&](QWidget& editor) {
        Type(editor, "edPasswordText", "s3cret!");
        Click(editor, "btnTest");
    });
    user.Answers("Check the inbox for relay@example.org", "OK");

    TFormUserEmailSettings editor(Accounts, Client, "title", std::nullopt, nullptr);
    // No step clicks btnSave, yet the window has to end with mrOk once the test message is sent.
    EXPECT_EQ(editor.ShowModal(), mrOk);
    EXPECT_EQ(Find<QLabel>(editor, "lblResult").text(), "Test Message Sent Successfully!");
    // One message, not two: the attempt with the wrong password must deliver nothing.
    ASSERT_EQ(server.Messages().size(), 1);
    EXPECT_EQ(server.Messages()[0]["headers"].toMap()["Subject"], "Test Message");
}

} // namespace
} // namespace harbane::email
