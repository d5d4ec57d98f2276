#include "tests/journeys/sunday/SundayJourney.h"

#include "common/settings/VXCipher.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXFolders.h"
#include "database/Administrator.h"
#include "tools/migrata/mgSettings.h"

namespace harbane::test {

using namespace std::chrono_literals;

/// The settings name a damaged copy of the old file; Migrata says so, and once the old file is chosen in its place it
/// offers to start. It asks before it replaces the check-in rows that the database already holds, and converts the old
/// file.
void TSundayJourney::BringOldDataIn()
{
    Database.SaveAsStationDatabase();
    migrata::SaveSourceFile(WriteTestFile("damaged.rq1db", "These are not the tables of an Access file."));
    TChildProcess& migrata = Start("Migrata");
    const QString migration = "Convert Check-In 1 Database";
    EXPECT_TRUE(Says("Check-In 1 Database", "damaged.rq1db"));
    Desktop.ClickControl("Check-In 1 Database", "push button", "OK");
    EXPECT_TRUE(Says("Database NOT Found", "Your Check-In version 1 was not found."));
    Desktop.ClickControl("Database NOT Found", "push button", "OK");

    Desktop.ClickControl(migration, "push button", "Browse for Check-In 1 Database...");
    const QString browse = "Browse and select your Check-In 1 Database";
    Desktop.WaitForWindow(browse);
    Desktop.TypeInto(browse, "File name:", OldFile + "\n");
    EXPECT_TRUE(Says("Databases Found", "Do you want to start the database migration"));
    Desktop.ClickControl("Databases Found", "push button", "Yes");
    Desktop.WaitForWindow("Replace Check-In Data");
    Desktop.ClickControl("Replace Check-In Data", "push button", "Yes");
    Desktop.ClickControl(migration, "push button", "OK");
    ASSERT_TRUE(WaitUntil([&] { return !migrata.IsRunning(); }, 20s));
    EXPECT_EQ(migrata.exitCode(), 0);

    EXPECT_EQ(Count("cicheckoutlog"), 1200);
    EXPECT_THAT(RowTexts(Data,
                         "select r.description from ciattributes a join cireference r on r.rec_id = a.referenceid"
                         " where a.hbpersonid = :ben",
                         {{"ben", Reyes.Son}}),
                testing::ElementsAre("Hearing aid"));
    EXPECT_EQ(Data.QueryValue("select keyfobcode from ciindividuals where hbpersonid = :tom", {{"tom", Reyes.Father}}),
              OldKeyFob);
}

/// Setwise runs as DivazAr's first start would run it: the database (on MariaDB the church's hosted one, chosen
/// through Cloudlink), the users who get every right, the adults who may check their children in, and the printers.
void TSundayJourney::SetUpStation()
{
    CreatePrivateFolder(CheckInSettingsFolder());
    WriteIniBool(CheckInSettingsFolder() + "rq2userpref.ini", "USERPREF", "STARTUPMODE", true);
    if (Hosted())
        TTOLMDBSettings().SaveDBSettings(HB8DatabaseSection); // a station that has never been told of the database
    Start("Setwise");
    const QString wizard = "Harbane Duvir Iv Ududi Reruza";
    Desktop.WaitForWindow(wizard);
    if (Hosted()) {
        Desktop.ClickControl(wizard, "radio button", "Cloud Database");
        Desktop.ClickControl(wizard, "push button", "Choose Cloud Database...");
        const QString login = "Customer Login";
        Desktop.WaitForWindow(login);
        Desktop.TypeInto(login, "Customer Name:", TCloudService::Customer.CustomerName);
        Desktop.TypeInto(login, "Cloud Account Email:", TCloudService::Customer.Username);
        Desktop.TypeInto(login, "Hosted Cloud License Key:", TCloudService::Customer.Password);
        Desktop.ClickControl(login, "push button", "Connect");
        const QString list = "Harbane Cloud Databases";
        Desktop.WaitForWindow(list);
        Desktop.ClickControl(list, "list item", "Grace Main");
        Desktop.ClickControl(list, "push button", "Choose Database");
    }
    Desktop.WaitForControl(wizard, "label", "Database Connected");
    Desktop.ClickControl(wizard, "push button", "Next >");
    Desktop.WaitForControl(wizard, "label", "Harbane Users");
    Desktop.ClickControl(wizard, "push button", "Next >");
    Desktop.ClickControl(wizard, "check box", "Use Printers at this Station");
    Desktop.ClickControl(wizard, "check box", "Enable Printer #1 (Label Printer)");
    ChooseInList(wizard, "Label Printer", "Badges");
    Desktop.ClickControl(wizard, "check box", "Enable Printer #2 (Claim Ticket Printer)");
    ChooseInList(wizard, "Claim Ticket Printer", "Tickets");
    Desktop.ClickControl(wizard, "push button", "Next >");
    Desktop.WaitForControl(wizard, "label", "Review Settings");
    Desktop.ClickControl(wizard, "push button", "Finish");
    Desktop.WaitForWindow(LoginTitle);

    const TIniFile preferences(CheckInSettingsFolder() + "rq2userpref.ini");
    EXPECT_FALSE(preferences.ReadBool("USERPREF", "STARTUPMODE", true));
    EXPECT_EQ(preferences.ReadString("ZEBRA PRINTERS", "ZebraPrinter1"), "Badges");
    EXPECT_EQ(preferences.ReadString("ZEBRA PRINTERS", "ZebraPrinter2"), "Tickets");
    EXPECT_EQ(Count("ciusersecurity"), 1) << "the administrator, the only user";
    // The wizard lets the head and the spouse check in all five of the family, themselves included.
    EXPECT_EQ(Count("ciauthorized where authpersonid = :tom and authorized = 1", {{"tom", Reyes.Father}}), 5);
    if (Hosted()) {
        EXPECT_GE(Cloud.Count("/rest/hb7/connections.json/"), 1);
        EXPECT_THAT(Cloud.Faults(), testing::IsEmpty());
    }
}

/// DivazAr asks Freshen in the background whether there is a newer version, and lets the administrator in.
void TSundayJourney::LogIn()
{
    // The user's field has the focus, and Enter moves on to the password.
    Desktop.Type(AdministratorUserID + "\n" + AdminPassword + "\n");
    Desktop.WaitForWindow(MainTitle);
    EXPECT_TRUE(WaitUntil([&] {
        return std::ranges::any_of(Updates.Requests(),
                                   [](const THttpRequest& request) { return request.Target.endsWith("rq2url.inf"); });
    })) << "Freshen asked for the published version";
    EXPECT_FALSE(WaitUntil([&] { return !Desktop.FindWindow("Version Check Error").isEmpty(); }, 2s))
        << "the check of an installed version that is current ends without a word";
}

/// The kiosk's password, a time-out longer than a family takes, and the barcode as the way to identify.
void TSundayJourney::SetUpKiosk()
{
    Desktop.ClickControl(MainTitle, "push button", "Options");
    const QString options = "Harbane Check-In Options";
    Desktop.TypeInto(options, "Password:", KioskPassword);
    Desktop.TypeInto(options, "Re-enter:", KioskPassword);
    ChooseInList(options, "10 seconds", "1 m");
    Desktop.ClickControl(options, "check box", "  Self Check-In Setup");
    for (const QString& box : {"Turn on self check-in at this kiosk.", "Barcode (Keyfob or Nametag)"}) {
        if (!Desktop.WaitForControl(options, "check box", box).Checked)
            Desktop.ClickControl(options, "check box", box);
    }
    Desktop.ClickControl(options, "push button", "Save");
    ASSERT_TRUE(WindowGone(options));

    const TIniFile preferences(CheckInSettingsFolder() + "rq2userpref.ini");
    EXPECT_EQ(DecodeWithKey(preferences.ReadString("CIAPPCONFIG", "KIOSKPASS"), TCipherKey::KioskPassword),
              KioskPassword);
    EXPECT_NE(preferences.ReadString("CIAPPCONFIG", "KIOSKPASS"), KioskPassword) << "stored enciphered";
    EXPECT_EQ(preferences.ReadInteger("CIAPPCONFIG", "KIOSKTIMEOUT"), 5) << "the last choice, a minute";
}

} // namespace harbane::test
