/*
 * Drives the customer login and database windows through their widgets, as a user would, and
 * checks what they show and what the Show functions return. Each modal test hands AtNextWindow a
 * lambda before it calls the Show function. The lambda works on the window that call opens and has
 * to end with a click that closes it, or the call would not return. The view test needs no such
 * script, since it builds the form itself and shows it without waiting.
 */
#include "cloud/ui/frmCustomerLogin.h"
#include "cloud/ui/frmDatabases.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXFolders.h"
#include "tests/support/ui/TestWindows.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

namespace harbane::test {
namespace {

using cloud::TCustomerCredentials;
using cloud::TFormDatabases;

// Builds the clipboard form that the login window recognises: the prefix hbcloud: and then the
// base64 of the UTF-8 text. The text holds customer name, user name and password in that order,
// with a | between them.
QString Encoded(const QString& text)
{
    return "hbcloud:" + QString(text.toUtf8().toBase64());
}

bool ConnectEnabled(const QWidget& window)
{
    return Find<QPushButton>(window, "btnConnect").isEnabled();
}

TEST(CustomerLoginWindow, ConnectNeedsAllThreeAndPastedCredentialsFillThem)
{
    TUser user;
    // This must be set up before ShowCustomerLogin below, because that call does not return until
    // the window has closed.
    user.AtNextWindow([&](QWidget& window) {
        EXPECT_FALSE(ConnectEnabled(window));
        EXPECT_EQ(Find<QLineEdit>(window, "edCustomerName").text(), "Grace");
        EXPECT_FALSE(Find<QLabel>(window, "lnkRetrieval").isVisible()) << "there is no web site to open";
        Type(window, "edUserName", "me@grace.example");
        EXPECT_FALSE(ConnectEnabled(window));
        Type(window, "edPassword", "x");
        EXPECT_TRUE(ConnectEnabled(window));
        // Emptying a box again has to disable the button, so its state must follow each change and
        // not just the first filling.
        Type(window, "edPassword", "");
        EXPECT_FALSE(ConnectEnabled(window));

        // Text without the prefix is no set of credentials: the paste button then leaves the boxes
        // as they are, while a paste into a box inserts it like any other text.
        QApplication::clipboard()->setText("a pasted word");
        Click(window, "btnPaste");
        EXPECT_EQ(Find<QLineEdit>(window, "edCustomerName").text(), "Grace") << "the button pastes only credentials";
        auto& user = Find<QLineEdit>(window, "edUserName");
        user.setFocus();
        QTest::keySequence(&user, QKeySequence::Paste);
        EXPECT_EQ(user.text(), "me@grace.examplea pasted word") << "a box pastes other text as usual";

        // The paste goes into the password box alone, yet the text is split and spread over all
        // three boxes, replacing what was typed there.
        QApplication::clipboard()->setText(Encoded("Grace Church|office@grace.example|Key-4711"));
        QTest::keySequence(&Find<QLineEdit>(window, "edPassword"), QKeySequence::Paste);
        EXPECT_EQ(Find<QLineEdit>(window, "edUserName").text(), "office@grace.example");
        EXPECT_TRUE(ConnectEnabled(window));
        Click(window, "Connect");
    });
    // The result holds the pasted values, so "Grace", which was passed in, comes back as "Grace
    // Church".
    EXPECT_EQ(cloud::ShowCustomerLogin({"Grace", "", ""}, nullptr),
              (TCustomerCredentials{"Grace Church", "office@grace.example", "Key-4711"}));
}

TEST(CustomerLoginWindow, BlankValueIsRefusedAndGetsTheFocus)
{
    // The private folder has to be in place before the next line writes installation.ini, or the
    // entry would land in the folder in use until then.
    UsePrivateProgramFolder();
    WriteIniString(ProgramFolder() + "installation.ini", "CLOUD", "ACCOUNT_SITE", "https://harbane.example/");
    TUser user;
    user.AtNextWindow([&](QWidget& window) {
        EXPECT_TRUE(Find<QLabel>(window, "lnkRetrieval").isVisible());
        EXPECT_EQ(Find<QLineEdit>(window, "edPassword").echoMode(), QLineEdit::Password);
        Type(window, "edUserName", "   ");
        // The answer is arranged before the click, because the click itself brings up the message.
        user.Answers("You must enter your customer information to connect.", "OK");
        Click(window, "Connect");
        EXPECT_EQ(window.focusWidget(), &Find<QLineEdit>(window, "edUserName"));
        Click(window, "Cancel");
    });
    // Cancelling returns nothing, even though a complete set of values was passed in.
    EXPECT_EQ(cloud::ShowCustomerLogin({"Grace", "me", "key"}, nullptr), std::nullopt);
}

// ShowDatabases returns a position in this list, so the order matters: 0 is Grace Main and 1 is
// Youth.
const QList<cloud::TCloudDatabase> Rows{{.Description = "Grace Main", .Name = "grace"},
                                        {.Description = "Youth", .Name = "youth"}};

TEST(DatabasesWindow, ViewButtonStepsThroughTheFourViews)
{
    TFormDatabases form(Rows, nullptr);
    form.show();
    auto& button = Find<QToolButton>(form, "btnView");
    QList<TFormDatabases::TView> seen;
    // Five rounds for four views show that the button wraps round. The view is read before the
    // click, so the first entry is the one the form starts with.
    for (int i = 0; i < 5; ++i) {
        seen += form.View();
        button.click();
    }
    using enum TFormDatabases::TView;
    EXPECT_THAT(seen, testing::ElementsAre(List, Details, LargeIcons, SmallIcons, List));
    QStringList captions;
    for (const QAction* action : button.menu()->actions())
        captions += action->text();
    EXPECT_THAT(captions, testing::ElementsAre("Large Icons", "Small Icons", "List", "Details"));

    form.SetView(Details);
    EXPECT_TRUE(Find<QTreeView>(form, "tvDatabases").isVisible());
    form.SetView(LargeIcons);
    EXPECT_EQ(Find<QListView>(form, "lvDatabases").viewMode(), QListView::IconMode);
}

TEST(DatabasesWindow, ChoiceNeedsARowAndCancellingIsConfirmed)
{
    TUser user;
    user.AtNextWindow([&](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), "Harbane Cloud Databases");
        EXPECT_FALSE(Find<QPushButton>(window, "btnChoose").isEnabled());
        auto& list = Find<QListView>(window, "lvDatabases");
        list.setCurrentIndex(list.model()->index(1, 0));
        EXPECT_TRUE(Find<QPushButton>(window, "btnChoose").isEnabled());

        // "No" must leave both the window and the selected row as they were, so that the next
        // click can still return 1.
        user.Answers("Are you sure you want to cancel your database selection?", "No");
        Click(window, "Cancel");
        Click(window, "Choose Database");
    });
    EXPECT_EQ(cloud::ShowDatabases("Harbane Cloud Databases", Rows, nullptr), 1);

    user.AtNextWindow([&](QWidget& window) {
        auto& list = Find<QListView>(window, "lvDatabases");
        list.setCurrentIndex(list.model()->index(0, 0));
        user.Answers("Cancel Database Selection", "Yes");
        Click(window, "Cancel");
    });
    // A row was selected here too, but a confirmed cancel discards it.
    EXPECT_EQ(cloud::ShowDatabases("Harbane Cloud Databases", Rows, nullptr), std::nullopt);
}

} // namespace
} // namespace harbane::test
