/*
 * Checks the label lists, the claim ticket options and the calls into the report library. The list
 * and options tests share a configuration, a settings object and a report catalogue on a test
 * database, and compare what a window shows with what reaches the settings and the INI file. The
 * library tests need no database: they install a test library in a private program folder and read
 * back the calls it recorded.
 */
#include "checkin/checkin/labels/ciBadgeListInfoData.h"
#include "checkin/checkin/labels/ui/ciReportLibrary.h"
#include "checkin/checkin/labels/ui/frmClaimTicketOptions.h"
#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/security/ciRights.h"
#include "common/settings/VXIniFile.h"
#include "common/ui/controls/VXImage.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestLibraries.h"
#include "tests/support/ui/TestWindows.h"

#include <QComboBox>
#include <QSpinBox>

namespace harbane::test {
namespace {

using namespace checkin;
using namespace testing;

class LabelOptions : public TDatabaseTest
{
protected:
    LabelOptions() { Config.CheckAppConfigDirs(); }

    // Returns the new row's ID, which the options window later stores as the chosen ticket. The
    // kind is written to the system column and sorts ahead of the name.
    int AddReport(int category, int kind, const QString& name, const QString& file = {})
    {
        return Data.InsertRow("csreportlist",
                              {{"categoryid", category}, {"system", kind}, {"reportname", name}, {"reportfile", file}});
    }

    // Must stay declared before Catalogue, which is constructed from it.
    TAppConfiguration Config;
    TClaimTicketDropItemData Settings;
    TReportLoader Catalogue{Data, Config};
};
ON_BOTH_BACK_ENDS(LabelOptions);

TEST_P(LabelOptions, ListsAreByKindThenNameAndNameOnlyInstalledPictures)
{
    AddReport(BadgeCategory, 2, "Advent", "NameTag4x2Style1.fr3");
    AddReport(BadgeCategory, 1, "name card", "Missing.fr3");
    Catalogue.Initialize();

    QStringList entries;
    for (const TBadgeInfoData& badge : LoadBadgeList(Catalogue, BadgeCategory, true)) {
        entries.append(badge.BadgeName + '|' + badge.BadgeImageFile);
        // Only the Not Selected entry, with ID 0, lacks a preview. The name card and Advent
        // entries name no picture file and still get one.
        EXPECT_EQ(LoadBadgePreview(Catalogue, badge).isNull(), badge.BadgeID == 0);
    }
    // Advent is last because its kind is 2, although its name would come first. The lower-case
    // name card stands between Name Badge and Name Tag, so case does not affect the order.
    EXPECT_THAT(entries, ElementsAre("Not Selected|", "Name Badge 4x2 Style 1|NameBadge4x2Style1.png", "name card|",
                                     "Name Tag 4x2 Style 1|NameTag4x2Style1.png", "Advent|"));
    EXPECT_EQ(LoadMobileBadgeList(Catalogue, true).at(5).BadgeID, 5);
}

TEST_P(LabelOptions, WindowSavesWhatItShowsEvenWhileSwitchedOff)
{
    const int own = AddReport(ClaimTicketCategory, 2, "Our Ticket");
    const auto pictureIn = [](QWidget& window) { return Find<TVXImage>(window, "claimTicketPicture").Picture(); };
    TUser user;

    user.AtNextWindow([&](QWidget& window) {
        EXPECT_FALSE(Find(window, "perPerson").isEnabled());
        EXPECT_TRUE(pictureIn(window).isNull());
        // Switching claim tickets on enables the other controls and shows the picture of the
        // selected ticket, which is the standard one until another is chosen.
        Click(window, "useClaim");
        EXPECT_EQ(pictureIn(window), Catalogue.LoadReportPreview("ClaimTicket4x2Style1.fr3"));
        Click(window, "perPerson");
        Click(window, "useETicket");
        Find<QSpinBox>(window, "copies").setValue(2);
        Find<QComboBox>(window, "claimTicket").setCurrentText("Our Ticket");
        EXPECT_EQ(pictureIn(window), Catalogue.LoadReportPreview("CustomBadge.jpg"));
        // Switched off again just before saving. The ticket, the two copies and the other choices
        // must still be stored, so that they are there when it is switched on later.
        Click(window, "useClaim");
        Click(window, "Save");
    });
    ShowClaimTicketOptions(Config, Settings, Catalogue, nullptr);

    user.AtNextWindow([&](QWidget& window) {
        EXPECT_EQ(Find<QComboBox>(window, "claimTicket").currentText(), "Our Ticket");
        // This click would switch claim tickets on, but Cancel discards it, so UseClaim is still
        // false below.
        Click(window, "useClaim");
        Click(window, "Cancel");
    });
    ShowClaimTicketOptions(Config, Settings, Catalogue, nullptr);

    EXPECT_FALSE(Settings.UseClaim);
    EXPECT_FALSE(ReadIniBool(Config.CIUserPrefINI, "CIAPPCONFIG", "CLAIMTICKET_PAPER_TICKET"));
    EXPECT_EQ(Settings.ClaimType, TClaimType::PerPerson);
    EXPECT_EQ(Settings.ClaimCount, 2);
    EXPECT_EQ(Settings.ClaimID, own);
    EXPECT_TRUE(Settings.UseETicket);
    // The test does not touch the drop item controls, so these are the values the window opened
    // with, saved together with the rest.
    EXPECT_TRUE(Settings.UseDropItemTags);
    EXPECT_EQ(Settings.DropItemID, Catalogue.FirstReportOf(DropItemCategory));
    EXPECT_EQ(ReadIniString(Config.CIUserPrefINI, "CIAPPCONFIG", "DROP_ITEM_REPORT"), "ItemTags4x2Style1.fr3");
}

TEST(ReportLibrary, OpensOnlyWithTheRight)
{
    UsePrivateProgramFolder();
    InstallTestLibrary("Printhold");
    TAppConfiguration config;
    config.UserID = "ann";
    TUser user;

    user.Answers("does not allow you to access the reporting features", "OK");
    ShowReportManager({}, config, nullptr);
    // The refusal comes before the library is used at all: not even dxInitialize was called.
    EXPECT_THAT(LibraryCalls(), IsEmpty());

    ShowReportManager({.bAccessReports = true}, config, nullptr);
    ShowUserSecurityReport(config, nullptr);
    // Each report is enclosed in its own dxInitialize and dxFinalize, so the second call does not
    // rely on anything the first left initialised.
    EXPECT_THAT(LibraryCalls(), ElementsAre("dxInitialize", "LoadCheckInReportManager  ann ", "dxFinalize",
                                            "dxInitialize", "LoadUserSecurityReport  ann 47", "dxFinalize"));
}

TEST(ReportLibrary, MissingLibraryOrExportIsShown)
{
    UsePrivateProgramFolder();
    TUser user;
    user.Answers("The report library could not be loaded.", "OK");
    ShowUserSecurityReport({}, nullptr);

    // This library can be found but lacks the expected exports, and the user gets the same message
    // as when there is none.
    InstallTestLibrary("Printhold", "empty_library");
    user.Answers("The report library could not be loaded.", "OK");
    ShowUserSecurityReport({}, nullptr);
}

} // namespace
} // namespace harbane::test
