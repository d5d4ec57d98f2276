/*
 * Saves the choices of the setup wizard straight through SaveWizardSettings, without its window,
 * and checks what reaches the database and the preferences file. User rights and authorizations go
 * to tables, while the startup mode and the printers go to an ini file that no database rollback
 * covers. The fixture therefore switches the startup mode on first, so that a completed save can
 * be told from a failed one by its being off. The last test needs no database, since it only
 * builds the review text from given choices.
 */
#include "checkin/frame/ciAppConfig.h"
#include "checkin/people/ciIndividual.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "database/Administrator.h"
#include "tests/checkin/fixture/TestChurch.h"
#include "tests/support/TestDatabase.h"
#include "tools/setwise/swSetup.h"

namespace harbane::test {
namespace {

using namespace setwise;
using testing::ElementsAre;
using testing::IsEmpty;

const QString EveryRight(50, '1');

QString Preferences()
{
    return CheckInSettingsFolder() + "rq2userpref.ini";
}

bool StartupModeOn()
{
    return ReadIniBool(Preferences(), "USERPREF", "STARTUPMODE");
}

/// A church with three more membership users than the administrator: one active, one without a mark and one marked
/// "2", whom check-in never offers.
class Setup : public TDatabaseTest
{
protected:
    Setup()
    {
        AddAdministrator(Data, "Sunday#2024");
        AddUser("ALICE", "0");
        AddUser("BOB", {});
        AddUser("GONE", "2");
        CreatePrivateFolder(CheckInSettingsFolder());
        WriteIniBool(Preferences(), "USERPREF", "STARTUPMODE", true);
    }

    void AddUser(const QString& userID, const QVariant& mark)
    {
        Data.InsertRow("csuser", {{"user_id", userID}, {"user_name", userID.toLower()}, {"udf1", mark}});
    }

    /// Two adults who belong to no family.
    void AddLoners()
    {
        // Both carry the same empty family id and the head's relation code. Matching people by
        // family id alone would take them for one family and authorize them for each other.
        for (const QString& id : {"8000000000000001", "8000000000000002"})
            Data.InsertRow("csind", {{"ind_id", id},
                                     {"family_id", ""},
                                     {"relat_cd", checkin::HeadRelationCode},
                                     {"first_name", "Sam"},
                                     {"last_name", "Loner"},
                                     {"birth_dt", "19700101"}});
    }

    void Save(const TWizardChoices& choices) { SaveWizardSettings(Data, Database.Settings(), choices); }

    // Gives the two rights columns as one text joined by "|", or an empty list when the user has
    // no row. The rights row shares its rec_id with the user.
    QStringList Rights(const QString& userID)
    {
        return RowTexts(Data,
                        "select s.usersec0, s.usersec7 from ciusersecurity s join csuser u on u.rec_id = s.rec_id"
                        " where u.user_id = :id",
                        {{"id", userID}});
    }

    QStringList Authorizations()
    {
        return RowTexts(Data, "select authpersonid, hbpersonid, authorized from ciauthorized"
                              " order by authpersonid, hbpersonid");
    }

    // Created by a member initializer, so the family is in the database before the constructor's
    // body runs.
    const TTestFamily Lees = AddFamily(Data, 1, "Lee");
    const TWizardChoices Everything{.UserIDs = {"ALICE"}, .Authorize = {.HeadsAndSpouses = true, .FromAge = 17}};
};
ON_BOTH_BACK_ENDS(Setup);

TEST_P(Setup, OffersUsersWithoutAMarkButNotThoseMarkedTwo)
{
    QStringList ids;
    for (const TWizardUser& user : LoadWizardUsers(Data))
        ids.append(user.UserID);
    EXPECT_THAT(ids, ElementsAre(AdministratorUserID, "ALICE", "BOB"));
}

TEST_P(Setup, NewUsersGetEveryRightAndStoredRightsStay)
{
    // Differs from what a new user gets, so an overwritten row would show.
    const QString fewRights = QString(50, '0');
    Data.Execute("update ciusersecurity set usersec0 = :rights", {{"rights", fewRights}});

    // The administrator has a row already, BOB has none, and "GONE SINCE" matches no user. The
    // result is two rows: the first keeps its zeros, the second is new, and the unknown name adds
    // nothing.
    Save({.UserIDs = {AdministratorUserID, "BOB", "GONE SINCE"}});

    EXPECT_THAT(Rights(AdministratorUserID), ElementsAre(fewRights + "|" + EveryRight));
    EXPECT_THAT(Rights("BOB"), ElementsAre(EveryRight + "|" + EveryRight));
    EXPECT_THAT(Rights("ALICE"), IsEmpty());
    EXPECT_EQ(Count("ciusersecurity"), 2);
    EXPECT_FALSE(StartupModeOn());
}

TEST_P(Setup, BothOptionsAuthoriseEachPairOnceAndKeepWithdrawals)
{
    AddLoners();
    // Starts from an empty table, so the counts below come from Save and the one withdrawn pair
    // alone.
    Data.Execute("delete from ciauthorized");
    Data.InsertRow("ciauthorized", {{"authpersonid", Lees.Father}, {"hbpersonid", Lees.Daughter}, {"authorized", 0}});

    Save(Everything);

    EXPECT_THAT(
        RowTexts(Data, "select count(*) from ciauthorized group by authpersonid, hbpersonid having count(*) > 1"),
        IsEmpty());
    EXPECT_THAT(Authorizations(), testing::Contains(Lees.Father + "|" + Lees.Daughter + "|0"));
    // Head and spouse each for all five, themselves included; nobody else in the family is 17.
    EXPECT_EQ(Count("ciauthorized where authpersonid in (:father, :mother)",
                    {{"father", Lees.Father}, {"mother", Lees.Mother}}),
              10);
    // People without a family are authorised for themselves only, never for each other.
    EXPECT_EQ(Count("ciauthorized where authpersonid like '8%' and hbpersonid <> authpersonid"), 0);
    // Born in 1970, both are past the age of 17, so the age option gives each a row for
    // themselves: two people, two rows.
    EXPECT_EQ(Count("ciauthorized where authpersonid like '8%'"), 2);

    const QStringList once = Authorizations();
    // The first save switched the mode off. Setting it again lets the second save start from the
    // same state, and it must add no pair that is already there.
    WriteIniBool(Preferences(), "USERPREF", "STARTUPMODE", true);
    Save(Everything);
    EXPECT_EQ(Authorizations(), once);
}

// Fails the first statement, then the second, and so on, until a run ends without reaching the
// fault. That last run has saved everything, which the checks after the loop rely on. Each failed
// run has to leave the tables as they were, or the next would start from a different state.
TEST_P(Setup, AnyFailingStatementLeavesNoRightNorAuthorisationAndStartupModeOn)
{
    Data.Execute("delete from ciauthorized");
    const QStringList rightsBefore = RowTexts(Data, "select * from ciusersecurity");
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        const TStatementFault fault(Data, n);
        bool failed = false;
        try {
            Save(Everything);
        } catch (const std::exception&) {
            failed = true;
        }
        // Comes before the checks for failure, because n is now greater than the number of
        // statements and the save has succeeded.
        if (!fault.Struck())
            break;
        EXPECT_TRUE(failed);
        EXPECT_EQ(RowTexts(Data, "select * from ciusersecurity"), rightsBefore);
        EXPECT_EQ(Count("ciauthorized"), 0);
        // The mode is stored outside the database, so a rollback would not bring it back. It may
        // not be left off when the tables were not saved.
        EXPECT_TRUE(StartupModeOn());
    }
    // Without a fault the same choices are stored.
    EXPECT_FALSE(StartupModeOn());
    EXPECT_GT(Count("ciauthorized"), 0);
}

TEST_P(Setup, PrintersAreStoredOnlyWhenUsedTickedAndChosen)
{
    struct TCase
    {
        bool UsePrinters;
        TWizardPrinter Badge;
        TWizardPrinter Ticket;
        QString Expected; // UseZebra1|UseZebra2|ZebraPrinter1|ZebraPrinter2
    };
    // The cases share one preferences file, so each must also clear what the one before it stored.
    // In the second, the unticked printer loses its name: "Zebra-A" from the first case has to
    // become empty. In the third, a tick without a name counts as not used. In the fourth, the
    // main switch overrides two complete choices.
    const TCase cases[] = {
        {true, {true, "Zebra-A"}, {true, "Zebra-B"}, "1|1|Zebra-A|Zebra-B"},
        {true, {false, "Zebra-A"}, {true, "Zebra-B"}, "0|1||Zebra-B"},
        {true, {true, ""}, {false, ""}, "0|0||"},
        {false, {true, "Zebra-A"}, {true, "Zebra-B"}, "0|0||"},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Expected.toStdString());
        Save({.UsePrinters = test.UsePrinters, .BadgePrinter = test.Badge, .TicketPrinter = test.Ticket});
        const TIniFile file(Preferences());
        const QString section = "ZEBRA PRINTERS";
        EXPECT_EQ(QStringList({file.ReadString(section, "UseZebra1"), file.ReadString(section, "UseZebra2"),
                               file.ReadString(section, "ZebraPrinter1"), file.ReadString(section, "ZebraPrinter2")})
                      .join('|'),
                  test.Expected);
        // The default is the opposite of the expected value, so a missing key fails the check.
        EXPECT_EQ(file.ReadBool("PRINTERS", "USE_PRINTER", !test.UsePrinters), test.UsePrinters);
        EXPECT_EQ(file.ReadString(section, "ZebraClaimTicket"), "scReceipt1_label.zlabel");

        // What the labels are printed with.
        checkin::TAppConfiguration config;
        // Loads the same settings the way check-in does, which shows that the keys written are the
        // ones it reads.
        config.SetupAppConfig();
        EXPECT_EQ(QStringList({QString::number(config.UseZebra1), QString::number(config.UseZebra2),
                               config.ZebraPrinter1, config.ZebraPrinter2})
                      .join('|'),
                  test.Expected);
    }
}

TEST(SetupReview, ShowsEscapedNamesAndOnlyThePrintersThatWillBeSaved)
{
    const TWizardChoices choices{.Authorize = {.HeadsAndSpouses = false},
                                 .UsePrinters = true,
                                 .BadgePrinter = {false, "Zebra-A"},
                                 .TicketPrinter = {true, "Zebra<B>"}};
    const QString review =
        ReviewHtml("/srv/<church>.db", {{"ANN", "Ann & <b>Co</b>", ""}, {"TOM", "Tom", ""}}, choices);

    // Path, user name and printer name all contain markup characters, which must appear as text in
    // the HTML.
    EXPECT_THAT(review, HasText("/srv/&lt;church&gt;.db"));
    EXPECT_THAT(review, HasText("User ID: ANN - Ann &amp; &lt;b&gt;Co&lt;/b&gt;<br>User ID: TOM - Tom\n"));
    EXPECT_THAT(review, HasText("<b>Authorize Head of Household and Spouse:</b> No"));
    EXPECT_THAT(review, HasText("<b>Do not authorize individuals over a certain age.</b>"));
    EXPECT_THAT(review, HasText("<b>Printer 2:</b><br>Zebra&lt;B&gt;"));
    // Printer 1 has a name but no tick, so the review leaves it out, as saving does.
    EXPECT_THAT(review, testing::Not(HasText("Printer 1")));

    // With UsePrinters left at its default the review says that no printer is selected, and an age
    // alone is enough for the other option's line.
    EXPECT_THAT(
        ReviewHtml("x", {}, {.Authorize = {.FromAge = 17}}),
        HasText("<b>Authorize Individuals over the age of: </b>17\n<br>\n<b>Printer:</b><br>Printer Not Selected."));
}

} // namespace
} // namespace harbane::test
