/*
 * Tests the Mailtune library as a host program meets it: loaded from a private program folder and
 * called through its one exported function. The first test reads the symbol table, and the second
 * opens the account windows twice and then the email editor, to see that a saved account reaches
 * both.
 */
#include "common/bindings/VXLibrary.h"
#include "common/system/VXFolders.h"
#include "email/Postwick/ui/frmEmailEditor.h"
#include "email/accounts/uSMTPSettingsList.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestLibraries.h"
#include "tests/support/TestProcess.h"
#include "tests/support/ui/TestWindows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

namespace harbane::email {
namespace {

using namespace test;

TEST(Mailtune, ConfigureSettingsIsTheOnlyExport)
{
    UsePrivateProgramFolder();
    InstallSuiteLibrary("Mailtune");
    // This lists the dynamic symbols that the library defines, so a helper or class that leaks out
    // would show up beside the one name.
    const QStringList symbols =
        QString(ToolOutput("nm", {"--dynamic", "--defined-only", "--format=just-symbols", LibraryFile("Mailtune")}))
            .split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(symbols, QStringList{"ConfigureSettings"});
}

TEST(Mailtune, SecondCallShowsTheAccountThatTheFirstSaved)
{
    UsePrivateProgramFolder();
    InstallSuiteLibrary("Mailtune");
    TSuiteLibrary library("Mailtune");
    auto& configure = library.Bind<void()>("ConfigureSettings");

    TUser user;
    // Both handlers are queued before the call, which blocks until the windows are closed. The
    // click on btnAdd opens the editor, whose handler runs inside that click, so btnClose is
    // pressed after the account is saved.
    user.AtNextWindow([](QWidget& manager) {
        EXPECT_THAT(TextOf(manager).toStdString(), testing::HasSubstr("Manage and configure your email accounts."));
        Click(manager, "btnAdd");
        Click(manager, "btnClose");
    });
    user.AtNextWindow([](QWidget& editor) {
        Type(editor, "edName", "Office");
        Type(editor, "edEmail", "office@example.org");
        Type(editor, "edServer", "smtp.example.org");
        auto& login = Find<QComboBox>(editor, "cbAuthentication");
        login.setCurrentIndex(0);
        // Qt emits "activated" for a choice by the user and not for setCurrentIndex, so the test
        // sends it itself.
        emit login.activated(0);
        Click(editor, "btnSave");
    });
    configure();

    user.AtNextWindow([](QWidget& manager) {
        const auto& list = Find<QTreeWidget>(manager, "lvAccounts");
        EXPECT_EQ(list.topLevelItemCount(), 1);
        EXPECT_EQ(list.topLevelItem(0)->text(3), "office@example.org");
        Click(manager, "btnClose");
    });
    configure();

    // The folder was missing at first; the save made it. The editor offers the account.
    EXPECT_TRUE(QFile::exists(MakerSettingsFolder() + "tolmEmailSettings.dat"));
    TLoader loader;
    // The editor gets the same settings folder that the library wrote to.
    loader.PartialInit(MakerSettingsFolder());
    TFormHB8EmailEditor postwick(loader);
    EXPECT_EQ(Find<QComboBox>(postwick, "cbFrom").itemText(0), "office@example.org");
}

} // namespace
} // namespace harbane::email
