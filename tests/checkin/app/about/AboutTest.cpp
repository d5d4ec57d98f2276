/*
 * Runs the help command and the About window in a private program folder, while a test browser
 * records the addresses they open. The ini entries are written before the call that reads them,
 * and the recorded addresses are compared at the end, in order.
 */
#include "checkin/app/ui/about/ciHelp.h"
#include "checkin/app/ui/about/frmAbout.h"
#include "checkin/frame/ciAppConfig.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXFolders.h"
#include "common/system/VXSystemTexts.h"
#include "tests/support/ui/TestBrowser.h"
#include "tests/support/ui/TestWindows.h"

namespace harbane::test {
namespace {

using namespace checkin;
using testing::ContainsRegex;
using testing::ElementsAre;

TEST(Help, OpensWhatTheInstallationNamesAndNothingElse)
{
    const QString folder = UsePrivateProgramFolder();
    const TAppPaths paths;
    TBrowser browser;

    // The private folder already leads to help/index.html, which is the first address recorded.
    ShowHelp(paths);
    WriteIniString(paths.HBHelpINI, "HB8HELP", "RQHELP", "https://help.example/check-in");
    ShowHelp(paths);
    WriteIniString(paths.HBHelpINI, "HB8HELP", "RQHELP", folder + "gone.pdf");
    EXPECT_THROW(ShowHelp(paths), EError);
    // Without the ini file the call opens nothing and throws nothing, so four calls leave two
    // addresses.
    QFile::remove(paths.HBHelpINI);
    ShowHelp(paths);

    EXPECT_THAT(browser.Opened(), ElementsAre("file://" + folder + "help/index.html", "https://help.example/check-in"));
}

TEST(About, LeadsToTheWebSiteAndGivesWayToTheSystemInformation)
{
    const QString installation = UsePrivateProgramFolder() + "installation.ini";
    WriteTestFile(ProgramFile("DivazAr"), {});
    WriteIniString(installation, "WEB", "SITE", "https://maker.example");
    WriteIniString(installation, "HELPDESK", "PHONE", "555-0100");
    TBrowser browser;
    TUser user;

    // Both windows are answered in the order queued here, so the handlers must be in place before
    // ShowAbout runs.
    user.AtNextWindow([](QWidget& about) {
        EXPECT_THAT(TextOf(about).toStdString(), ContainsRegex("Build# ([0-9]+\\.){3}[0-9]+"));
        Click(about, "Visit us Online...");
        Click(about, "System Information...");
        EXPECT_FALSE(about.isVisible());
    });
    user.AtNextWindow([](QWidget& information) {
        EXPECT_THAT(TextOf(information), testing::AllOf(HasText("555-0100"), HasText(ProgramFolder())));
        EXPECT_THAT(TextOf(information).toStdString(), ContainsRegex("Free Memory:\n[0-9]+ [GM]B"));
        Click(information, "Close");
    });
    ShowAbout(nullptr);

    EXPECT_THAT(browser.Opened(), ElementsAre("https://maker.example"));
}

TEST(About, MemoryIsInGigabytesFromTwoThousandMegabytes)
{
    constexpr qint64 megabyte = 1024 * 1024;
    // The unit changes at 2000 MB, not at 2048: 2000 / 1024 is about 1.95, which has to be rounded
    // to 2 and not cut to 1.
    EXPECT_EQ(MemoryAmountText(1999 * megabyte), "1999 MB");
    EXPECT_EQ(MemoryAmountText(2000 * megabyte), "2 GB");
    EXPECT_EQ(MemoryAmountText(8192 * megabyte), "8 GB");
}

} // namespace
} // namespace harbane::test
