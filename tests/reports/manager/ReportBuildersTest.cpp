/*
 * Fills a test database, builds the data sets of the manager's reports from it, prints them
 * through their templates and searches the text export for what a reader should find. Printed
 * carries that whole path, from data sets through PrepareReport and Export to the text of the
 * file. The fixtures build on each other: ReportBuilders supplies configuration and catalogue,
 * RosterBuilders adds children who are checked in, and CheckOutBuilders adds one logged check-out.
 * The database tests run on both back ends, so the expected text has to be the same on each. The
 * remaining cases cover labels, templates or data files that are missing or broken, and file
 * names.
 */
#include "checkin/frame/ciAppConfig.h"
#include "common/labels/ciLabelData.h"
#include "common/system/VXFiles.h"
#include "reports/engine/export/uExport.h"
#include "reports/engine/prepare/uPrepare.h"
#include "reports/manager/uCheckedInReports.h"
#include "reports/manager/uDateRange.h"
#include "reports/manager/uLabelReports.h"
#include "reports/manager/uReportSystem.h"
#include "reports/manager/uUserSecurityReport.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFolders.h"

#include <QFile>

namespace harbane::test {
namespace {

using namespace reports;
using namespace testing;

class ReportBuilders : public TDatabaseTest
{
protected:
    // The catalogue reads its reports here, in an empty database. A test that adds rows to
    // csreportlist has to call Initialize again before Report can find them.
    ReportBuilders() { Catalogue.Initialize(); }

    // Finds a report by its exact name and throws for an unknown one, so that a misspelt name ends
    // the test with that name in the message. Ask again after another Initialize instead of
    // holding on to the reference.
    const checkin::TReportInfo& Report(const QString& name) const
    {
        for (const checkin::TReportInfo& report : Catalogue.Reports().Reports())
            if (report.ReportName == name)
                return report;
        throw EError("no report " + name);
    }

    /// The report as text, as a recipient of its text export would read it.
    QString Printed(const QString& name, int formID)
    {
        // The form number and the report's own Option together decide which data is built. "Room
        // List" and "Rooms and Events", for example, are both printed with form 3.
        return Printed(name, CreateDataSets(Data, Config, formID, Report(name).Option));
    }

    // For tests that build the data sets themselves, with a filter, a date range or chosen
    // accounts. Each call writes the same file anew, so the returned text is what counts, not the
    // file.
    QString Printed(const QString& name, const TDataSetList& dataSets)
    {
        const TPreparedPages pages = PrepareReport(LoadReport(Catalogue, Report(name)), dataSets).TakePages();
        const QString file = TestFolder() + "report.txt";
        Export(pages, TExportFormat::Text, {.FileName = file});
        QFile text(file);
        // ASSERT cannot be used in a function that returns a value. After a failure here the text
        // is empty, and the caller's checks fail as well.
        EXPECT_TRUE(text.open(QIODevice::ReadOnly));
        return QString::fromUtf8(text.readAll());
    }

    // Has to stay above Catalogue, which is constructed with it: members are initialized in the
    // order in which they are declared.
    checkin::TAppConfiguration Config;
    TReportCatalogue Catalogue{Data, Config, TestFolder() + "hb8PrintUserPref.ini"};
};
// GoogleTest instantiates parameters for each fixture class by itself, so a derived fixture needs
// its own line like this one for its tests to run.
ON_BOTH_BACK_ENDS(ReportBuilders);

TEST_P(ReportBuilders, RoomListShowsEachRoomOrSaysThereAreNone)
{
    Data.Execute("update cssysmst set org_name = 'Fairhaven Church'");
    // Nothing is in cirooms yet, so this is the empty report: a sentence in place of the rows.
    EXPECT_THAT(Printed("Room List", 3).toStdString(), HasSubstr("No records found."));

    Data.InsertRow("cirooms", {{"roomname", QString("Nursery")},
                               {"identifier", QString("N1")},
                               {"description", QString("Babies up to one year")},
                               {"capacity", 12},
                               {"threshold", 10},
                               {"alert", 1}});
    // Inserted second but expected first, because the list is ordered by room name. The columns
    // left out also show that a room with gaps in its data is still printed.
    Data.InsertRow("cirooms", {{"roomname", QString("Explorers")}, {"capacity", 30}});
    const std::string printed = Printed("Room List", 3).toStdString();
    EXPECT_THAT(printed, ContainsRegex("Explorers.*\n(.*\n)*.*Nursery +N1 +Babies up to one year +12 +10 +Yes"));
    EXPECT_THAT(printed, HasSubstr("2 rooms"));
    EXPECT_THAT(printed, HasSubstr("Page 1 of 1"));
    EXPECT_THAT(printed, HasSubstr("Fairhaven Church"));
    EXPECT_THAT(printed, Not(HasSubstr("No records found.")));

    // Days of the week count from Sunday as 0, so 3 has to print as Wednesday.
    const int event = Data.InsertRow(
        "cieventschedule", {{"eventdesc", QString("Kids' Club")}, {"eventday", 3}, {"starttime", QString("06:30 PM")}});
    // Rooms and events are joined by their rec_id values through this table. Explorers gets no
    // row, and must still appear once with "No events".
    Data.InsertRow(
        "cieventrooms",
        {{"eventid", event}, {"roomid", Data.QueryValue("select rec_id from cirooms where roomname = 'Nursery'")}});
    const std::string withEvents = Printed("Rooms and Events", 3).toStdString();
    EXPECT_THAT(withEvents, ContainsRegex("Nursery +N1\\s*\n.*\n *Kids' Club +Wednesday +06:30 PM"));
    EXPECT_THAT(withEvents, ContainsRegex("Explorers\\s*\n.*\n *No events")) << "a room without events, once";
}

TEST_P(ReportBuilders, UserSecurityListsEveryRightOfTheChosenAccounts)
{
    // The account and its rights are two rows that share a rec_id. With nullopt the second row is
    // left out, which is an account that has no part in check-in.
    const auto addUser = [&](const QString& id, const QString& udf1, std::optional<QString> usersec0) {
        const int recID = Data.InsertRow("csuser", {{"user_id", id}, {"user_name", "Name " + id}, {"udf1", udf1}});
        if (usersec0)
            Data.InsertRow("ciusersecurity", {{"rec_id", recID}, {"usersec0", *usersec0}});
        return recID;
    };
    // "Log in" is the first character of usersec0, "Start check-in" the 31st.
    const int ann = addUser("ANN", "0", "1" + QString(29, '1') + "0");
    // No rights row at all: the report has to say so in words instead of listing rights or
    // dropping the user.
    const int bob = addUser("BOB", "0", std::nullopt);
    // An empty udf1 counts as active, just like "0"; only "1", as for DEE, makes an account
    // inactive here.
    const int cy = addUser("CY", "", "1");
    addUser("DEE", "1", "1");

    QStringList listed;
    for (const TStaffEntry& user : LoadStaffList(Data, true))
        listed.append(user.UserID + (user.Active ? "" : " inactive"));
    EXPECT_THAT(listed, ElementsAre("ANN", "BOB", "CY", "DEE inactive"));
    // The flag decides whether inactive accounts are included: four entries with true, three with
    // false, as DEE drops out.
    EXPECT_EQ(LoadStaffList(Data, false).size(), 3U);

    // The accounts are chosen by rec_id, and the user count in the report covers those three only.
    const std::string printed =
        Printed("User Security", UserSecurityDataSets(Data, Config, {ann, bob, cy})).toStdString();
    EXPECT_THAT(printed, ContainsRegex("Name ANN \\(ANN\\)(.*\n)*Log in +Log in to Check-In.* +Yes"));
    EXPECT_THAT(printed, ContainsRegex("Start check-in +Start one of the check-in screens below\\. +No"));
    EXPECT_THAT(printed,
                ContainsRegex("Name BOB \\(BOB\\)\\s*\n(.*\n)*.*Login to Harbane Check-In +User not a Check-In User"));
    EXPECT_THAT(printed, ContainsRegex("Name CY \\(CY\\)\\s*\n.* Active"));
    EXPECT_THAT(printed, Not(HasSubstr("DEE")));
    EXPECT_THAT(printed, HasSubstr("3 users"));

    // Choosing nobody gives an empty report. An empty list must not be read as "no restriction",
    // which would print all accounts.
    EXPECT_THAT(Printed("User Security", UserSecurityDataSets(Data, Config, {})).toStdString(),
                HasSubstr("No records found."));
}

TEST_P(ReportBuilders, WithdrawnAdultIsListedOnlyAsWithdrawn)
{
    const auto addPerson = [&](const QString& id, const QString& first, const QString& phone, const QString& unlisted) {
        Data.InsertRow("csind", {{"ind_id", id},
                                 {"family_id", QString("F1")},
                                 {"first_name", first},
                                 {"last_name", QString("Okafor")},
                                 {"h_phone", phone},
                                 {"unl_h_phone", unlisted}});
    };
    // Four roles: Chidi is the child, Ada may collect him but has an unlisted phone, Emeka's
    // permission was withdrawn, and Obi has no authorization row at all.
    addPerson("CHILD", "Chidi", "555-0100", "0");
    addPerson("MOTHER", "Ada", "555-0111", "1");
    addPerson("UNCLE", "Emeka", "555-0122", "0");
    addPerson("OTHER", "Obi", "555-0133", "0");
    // The adult goes in authpersonid and the child in hbpersonid. An authorized value of 0 keeps
    // the row but marks the permission as withdrawn, which is not the same as having no row.
    Data.InsertRow("ciauthorized",
                   {{"authpersonid", QString("MOTHER")}, {"hbpersonid", QString("CHILD")}, {"authorized", 1}});
    Data.InsertRow("ciauthorized",
                   {{"authpersonid", QString("UNCLE")}, {"hbpersonid", QString("CHILD")}, {"authorized", 0}});

    // The three reports here all pass form 9, so only the report's Option and its template can
    // tell them apart.
    const std::string byPerson = Printed("Authorized Adults by Person", 9).toStdString();
    EXPECT_THAT(byPerson, ContainsRegex("Okafor, Chidi\\s*\n(.*\n)*.*Okafor, Ada"));
    EXPECT_THAT(byPerson, Not(HasSubstr("Emeka")));
    EXPECT_THAT(byPerson, Not(HasSubstr("Obi"))) << "nobody may collect Obi";
    EXPECT_THAT(byPerson, Not(HasSubstr("555-0111"))) << "an unlisted phone";
    EXPECT_THAT(byPerson, HasSubstr("Home 555-0100"));
    // Counts people who have someone to collect them. Four people are in the table, but only Chidi
    // has an adult who is still authorized.
    EXPECT_THAT(byPerson, HasSubstr("1 people"));

    // The same pair the other way round: the adult is the heading and the child is listed below.
    const std::string byAdult = Printed("People by Authorized Adult", 9).toStdString();
    EXPECT_THAT(byAdult, ContainsRegex("Okafor, Ada\\s*\n(.*\n)*.*Okafor, Chidi"));
    EXPECT_THAT(byAdult, Not(HasSubstr("Emeka")));

    const std::string withdrawn = Printed("Withdrawn Authorizations", 9).toStdString();
    EXPECT_THAT(withdrawn, ContainsRegex("Okafor, Chidi\\s*\n(.*\n)*.*Okafor, Emeka"));
    EXPECT_THAT(withdrawn, Not(HasSubstr("Ada")));

    Data.Execute("delete from ciauthorized");
    EXPECT_THAT(Printed("Withdrawn Authorizations", 9).toStdString(), HasSubstr("No records found."));
}

// Four children who are checked in, each with another pairing of event and room, two of them
// incomplete on purpose. That gives the roster four groups and therefore four pages.
class RosterBuilders : public ReportBuilders
{
protected:
    RosterBuilders()
    {
        Nursery = Data.InsertRow("cirooms", {{"roomname", QString("Nursery")}});
        Explorers = Data.InsertRow("cirooms", {{"roomname", QString("Explorers")}});
        // The returned rec_id is what check-in rows refer to, whereas a filter names the event by
        // its hbeventid, "SS1".
        const int school =
            Data.InsertRow("cieventschedule",
                           {{"hbeventid", QString("SS1")}, {"eventdesc", QString("Sunday School")}, {"eventday", 0}});
        // Turns the code PNT into the word "Peanuts" that the roster prints. It is stored under
        // "UDF3" while Anna's row below says "udf3", so the two match only if letter case is
        // ignored.
        Data.InsertRow("csreftbl",
                       {{"tbl_name", QString("UDF3")}, {"tbl_id", QString("PNT")}, {"descs", QString("Peanuts")}});
        // Has to exist as a person, because each check-in names MOTHER as its adult and the roster
        // prints her name.
        AddPerson("MOTHER", "Ada");
        CheckIn("ANNA", "Anna", school, Nursery);
        CheckIn("BEN", "Ben", school, Explorers);
        CheckIn("CARA", "Cara", school, 0);  // an event without rooms
        CheckIn("DAN", "Dan", 999, Nursery); // an occurrence that was deleted
        // The membership program has stored the allergy table in either letter case.
        Data.InsertRow("csattr",
                       {{"ind_id", QString("ANNA")}, {"tbl_name", QString("udf3")}, {"tbl_id", QString("PNT")}});
    }

    void AddPerson(const QString& id, const QString& first)
    {
        Data.InsertRow("csind", {{"ind_id", id}, {"first_name", first}, {"last_name", QString("Okafor")}});
    }

    // Adds the person as well, so a child passed here must not also go to AddPerson. The visit and
    // its event are separate rows, joined by the session id that is made from the person's id.
    void CheckIn(const QString& id, const QString& first, int eventID, int roomID)
    {
        AddPerson(id, first);
        const QString session = id + "-SESSION";
        Data.InsertRow("cicheckin", {{"hbpersonid", id},
                                     {"authorizedid", QString("MOTHER")},
                                     {"securitycode", QString("ABC123")},
                                     {"checkedin", QDateTime(QDate(2026, 3, 8), QTime(9, 30))},
                                     {"checkinsessionid", session}});
        Data.InsertRow("cicheckinevents",
                       {{"hbpersonid", id}, {"eventid", eventID}, {"roomid", roomID}, {"checkinsessionid", session}});
    }

    // The option 0 selects the roster's data; the "Checked-In List" below uses the same builder
    // with 1.
    std::string Roster(const TVisitFilter& filter)
    {
        return Printed("Room Roster", CheckedInDataSets(Data, Config, 0, filter)).toStdString();
    }

    int Nursery = 0;
    int Explorers = 0;
};
ON_BOTH_BACK_ENDS(RosterBuilders);

TEST_P(RosterBuilders, EveryChildIsOnTheRosterAndUntickingARoomRemovesJustItsChildren)
{
    // A default filter restricts nothing, so Cara without a room and Dan without a known event
    // must be there too.
    const std::string all = Roster({});
    for (const char* child : {"Okafor, Anna", "Okafor, Ben", "Okafor, Cara", "Okafor, Dan"})
        EXPECT_THAT(all, HasSubstr(child));
    EXPECT_THAT(all, HasSubstr("Sunday School  ·  No Room"));
    EXPECT_THAT(all, HasSubstr("Unknown Event  ·  Nursery"));
    // One block of the page in order: name, code, time and adult, then the allergy on a line of
    // its own, then the count for that room.
    EXPECT_THAT(all, ContainsRegex("Okafor, Anna +ABC123 +9:30 AM +Ada Okafor\\s*\n +Peanuts\\s*\nHead count: 1"));
    EXPECT_THAT(all, HasSubstr("Page 4 of 4")) << "a page for each event and room";

    // The filter holds the rooms to leave out, not the rooms to show. Cara's room 0 is on no such
    // list, so she stays; a list of ticked rooms would have lost her.
    const std::string withoutExplorers = Roster({.UntickedRoomIDs = {Explorers}});
    EXPECT_THAT(withoutExplorers, Not(HasSubstr("Okafor, Ben")));
    for (const char* child : {"Okafor, Anna", "Okafor, Dan", "Okafor, Cara"})
        EXPECT_THAT(withoutExplorers, HasSubstr(child)) << "only the children of the unticked room go";

    // Naming an event restricts the list to it. Dan's event 999 has no schedule row and so no
    // hbeventid to match, while Cara needs no room to be found.
    const std::string school = Roster({.EventIDs = QStringList{"SS1"}});
    EXPECT_THAT(school, Not(HasSubstr("Okafor, Dan")));
    EXPECT_THAT(school, HasSubstr("Okafor, Cara"));

    // The whole string has to be taken as one event id, which matches nothing. If its quotes ended
    // the SQL literal, the condition would hold for each row and the children would be printed.
    EXPECT_THAT(Roster({.EventIDs = QStringList{"SS1') or ('1' = '1"}}), HasSubstr("No records found."));
    const std::string list = Printed("Checked-In List", CheckedInDataSets(Data, Config, 1, {})).toStdString();
    EXPECT_THAT(list, HasSubstr("Total: 4"));
}

// Adds one visit that has already ended, late on a Sunday evening, to test both edges: the end of
// the day and the first day of the week.
class CheckOutBuilders : public RosterBuilders
{
protected:
    CheckOutBuilders()
    {
        School = Data.InsertRow(
            "cieventschedule",
            {{"hbeventid", QString("SS2")}, {"eventdesc", QString("Children's Church")}, {"eventday", 0}});
        Data.InsertRow("cicheckoutlog", {{"hbpersonid", QString("ANNA")},
                                         {"authorizedid", QString("MOTHER")},
                                         {"securitycode", QString("XYZ789")},
                                         {"checkedin", QDateTime(Sunday, QTime(9, 30))},
                                         {"checkedout", QDateTime(Sunday, QTime(23, 45))},
                                         {"checkedoutby", QString("ann000001")},
                                         {"checkinsessionid", QString("LOG-1")}});
        // The log keeps the event's name as text but the room only as an id. This decides what can
        // still be printed once both have been deleted.
        Data.InsertRow("cicheckoutlogevents", {{"hbpersonid", QString("ANNA")},
                                               {"eventdesc", QString("Children's Church")},
                                               {"eventid", School},
                                               {"roomid", Nursery},
                                               {"checkinsessionid", QString("LOG-1")}});
    }

    // The clock stands at 23:50, five minutes after the check-out. The range comes from RangeOf,
    // so the period rules and the query are tested together.
    std::string Log(TDateType type, const TVisitFilter& filter = {})
    {
        const TDateRange range = RangeOf(type, QDateTime(Sunday, QTime(23, 50)), TFiscalYear::Holding(1, Sunday), {});
        return Printed("Check-Out Log by Name", CheckOutDataSets(Data, Config, 0, filter, range.Start, range.End))
            .toStdString();
    }

    // Given its value here because the constructor body already uses it; default member
    // initializers run before that body.
    const QDate Sunday{2026, 3, 8};
    int School = 0;
};
ON_BOTH_BACK_ENDS(CheckOutBuilders);

TEST_P(CheckOutBuilders, SundaysCheckOutIsInThisWeekAndStaysAfterItsRoomAndEventAreGone)
{
    for (const TDateType type : {TDateType::dtAllDates, TDateType::dtToday, TDateType::dtThisWeek})
        EXPECT_THAT(Log(type), ContainsRegex("Children's Church +Nursery +XYZ789 .* +Ada Okafor +ann000001"))
            << int(type);
    // Last week ends on Saturday 7 March at 23:59:59.999, so a check-out on Sunday the 8th lies
    // outside it.
    EXPECT_THAT(Log(TDateType::dtLastWeek), HasSubstr("No records found."));
    // Asks the database directly with the same bounds, to tell a wrong comparison of stored times
    // from a fault in the report.
    EXPECT_EQ(Count("cicheckoutlog where checkedout >= :s and checkedout <= :e",
                    {{"s", QDateTime(Sunday, QTime(0, 0))}, {"e", QDateTime(Sunday, QTime(23, 59, 59, 999))}}),
              1);
    EXPECT_THAT(Log(TDateType::dtToday), HasSubstr("1 check-outs"));

    Data.Execute("delete from cirooms where rec_id = :id", {{"id", Nursery}});
    Data.Execute("delete from cieventschedule where rec_id = :id", {{"id", School}});
    // The event's name survives in the log row, but the room's name was only to be found in
    // cirooms, so "No Room" takes its place.
    EXPECT_THAT(Log(TDateType::dtToday), ContainsRegex("Children's Church +No Room +XYZ789"));
    // An event is chosen by its hbeventid, which stands in the deleted schedule row. The visit is
    // still logged but can no longer be reached through "SS2".
    EXPECT_THAT(Log(TDateType::dtToday, {.EventIDs = QStringList{"SS2"}}), HasSubstr("No records found."))
        << "a chosen event is the schedule's";
    const std::string byEvent =
        Printed("Check-Out Log by Event", CheckOutDataSets(Data, Config, 1, {}, QDateTime(Sunday, QTime(0, 0)),
                                                           QDateTime(Sunday, QTime(23, 59, 59, 999))))
            .toStdString();
    EXPECT_THAT(byEvent, HasSubstr("Children's Church: 1 check-outs"));
}

TEST_P(ReportBuilders, MissingOrBrokenTemplateShowsNoOtherReport)
{
    // Other test programs copy the shared program folder meanwhile.
    Config.ReportsFilePath = UsePrivateProgramFolder() + "reports/";
    for (const auto& [file, content] : {std::pair{"Gone.fr3", ""}, std::pair{"Broken.fr3", "<Report Version="}}) {
        // An empty content means that the file is not written at all, so "Gone.fr3" is missing
        // while "Broken.fr3" exists and ends in the middle of a tag.
        if (*content)
            WriteTestFile(Config.ReportsFilePath + file, content);
        Data.InsertRow(
            "csreportlist",
            {{"categoryid", 42}, {"system", 1}, {"reportname", QString(file)}, {"reportfile", QString(file)}});
    }
    // Reads the two added rows into the catalogue. Without it Report would throw for an unknown
    // name before any template was opened.
    Catalogue.Initialize();
    for (const char* name : {"Gone.fr3", "Broken.fr3"}) {
        try {
            LoadReport(Catalogue, Report(name));
            ADD_FAILURE() << name << " was loaded";
        } catch (const EError& error) {
            // The start of the message matters, because Report throws an EError too. Only this
            // wording shows that the failure came from loading the template.
            EXPECT_THAT(error.what(), StartsWith("The template of this report could not be loaded.")) << name;
        }
    }
}

TEST_P(ReportBuilders, MissingOrBrokenSqlFileFailsWithItsReason)
{
    // A private copy of the folder is needed here, as the test deletes and then overwrites a file
    // in it that others read.
    Config.ReportsFilePath = UsePrivateProgramFolder() + "reports/";
    const QString file = Config.ReportsFilePath + "sql_checked_in.sqldata";
    ASSERT_TRUE(QFile::remove(file));
    EXPECT_THAT([&] { CheckedInDataSets(Data, Config, 1, {}); },
                ThrowsMessage<EError>(HasSubstr("sql_checked_in.sqldata")));

    WriteTestFile(file, "select nonsense from nowhere_at_all");
    // The file is readable this time but its SQL is not valid, so the error has to come from the
    // database and name the table it could not find.
    EXPECT_THAT([&] { CheckedInDataSets(Data, Config, 1, {}); },
                ThrowsMessage<EDatabaseError>(HasSubstr("nowhere_at_all")));
}

TEST_P(ReportBuilders, LabelTemplatesPreviewWithTheSamplesAndTheChurch)
{
    Data.Execute("update cssysmst set org_name = 'Fairhaven Church'");
    const struct
    {
        const char* Report;
        int FormID;
        // Texts from the sample data that the label must show, along with the church name from the
        // database where the label prints it.
        std::vector<std::string> Shows;
    } cases[] = {
        {"Name Badge 4x2 Style 1", BadgeForm, {"Zoë", "O'Brien", "KTR482", "Fairhaven Church"}},
        {"Name Tag 4x2 Style 1", BadgeForm, {"Zoë", "Fairhaven Church"}},
        {"Claim Ticket 4x2 Style 1", ClaimTicketForm, {"KTR482"}},
        {"Item Tags 4x2 Style 1", DropItemForm, {"Maeve O'Brien", "Diaper Bag", "KTR482"}},
    };
    for (const auto& c : cases) {
        const std::string printed = Printed(c.Report, c.FormID).toStdString();
        for (const std::string& text : c.Shows)
            EXPECT_THAT(printed, HasSubstr(text)) << c.Report;
    }

    // Every label finds the church and the captions, as it does when it is printed at a check-in.
    Data.InsertRow("csudflbl", {{"label_id", QString("00036")}, {"descs", QString("Given Name")}});
    for (const auto& [category, form, field] : {std::tuple{ClaimTicketCategory, ClaimTicketForm, "ClaimTicketData"},
                                                std::tuple{DropItemCategory, DropItemForm, "DropOffItemData"}}) {
        const QString name = QString("Own %1").arg(form);
        // QString::arg replaces every %1, so the field name becomes both the data set of the band
        // and the source of SecurityCode. The other two data sets have one name for all labels.
        const QString report =
            QString("<Report Version='1'><Page PaperWidth='384' PaperHeight='192'><MasterData DataSet='%1' "
                    "Height='40'><Memo Width='380' Height='40' Text='[OrganizationData.\"OrganizationName\"], "
                    "[DataDictionaryData.\"FIRST_NAME_00036\"]: [%1.\"SecurityCode\"]'/></MasterData></Page></Report>")
                .arg(field);
        // The template is stored in the row itself, in reportdata, and no file is named for it.
        Data.InsertRow(
            "csreportlist",
            {{"categoryid", category}, {"system", 2}, {"reportname", name}, {"reportdata", report.toUtf8()}});
        Catalogue.Initialize();
        EXPECT_THAT(Printed(name, form).toStdString(), HasSubstr("Fairhaven Church, Given Name: KTR482")) << field;
    }
}

TEST_P(ReportBuilders, SharedBadgeKeepsTheSamplePersonAndHidesTheChurch)
{
    Data.Execute("update cssysmst set org_name = 'Fairhaven Church', city = 'Marlow'");
    // The ordinary label data is built first and then has its organization replaced, so the sample
    // person stays as it was.
    const TDataSetList shared =
        WithPlaceholderOrganization(LabelDataSets(Data, Config, BadgeForm), Config.ReportsFilePath);

    const std::string printed = Printed("Name Badge 4x2 Style 1", shared).toStdString();
    for (const char* sample : {"Zoë", "O'Brien", "KTR482"})
        EXPECT_THAT(printed, HasSubstr(sample));
    EXPECT_THAT(printed, Not(HasSubstr("Fairhaven")));

    const TReportDataSet* church = shared.Find(u"OrganizationData");
    ASSERT_NE(church, nullptr);
    ASSERT_EQ(church->RowCount(), 1);
    const std::vector<TReportField> fields = church->Fields();
    // Goes through all the columns instead of a chosen few, so that a column added later is
    // checked as well. Pictures must equal the default image, and text must hold neither the
    // church's name nor its city.
    for (int field = 0; field < int(fields.size()); ++field) {
        const QVariant value = church->Value(0, field);
        if (fields[field].Type == TReportFieldType::Binary)
            EXPECT_EQ(value.toByteArray(), ReadFileBytes(Config.ReportsFilePath + "default_img.jpg"));
        else
            EXPECT_THAT(value.toString().toStdString(),
                        AnyOf(IsEmpty(), Not(AnyOf(HasSubstr("Fairhaven"), HasSubstr("Marlow")))));
    }
    // Column 1 holds the organization's name. Its replacement also has 16 characters, so the
    // label's text takes up about as much room as the real one.
    EXPECT_EQ(church->Value(0, 1).toString().size(), QString("Fairhaven Church").size())
        << "a placeholder of its length";
}

TEST_P(ReportBuilders, LabelWithoutItsSampleFileSaysSo)
{
    checkin::TAppConfiguration elsewhere;
    elsewhere.ReportsFilePath = TestFolder() + "reports/";
    // The only file in this folder, cut off inside a tag. One form therefore meets damaged sample
    // data and the others find none, and all must report it with the same first line.
    WriteTestFile(elsewhere.ReportsFilePath + "sampledropitemdata.xml", "<Table Version='1'><Field Name=");
    for (const int form : {BadgeForm, ClaimTicketForm, DropItemForm}) {
        try {
            std::ignore = LabelDataSets(Data, elsewhere, form);
            ADD_FAILURE() << form << " had data";
        } catch (const EError& error) {
            // The line break belongs to the expected start: the general sentence stands alone on
            // the first line, and any detail comes after it.
            EXPECT_THAT(error.what(), StartsWith("The sample data of this label could not be read.\n")) << form;
        }
    }
}

TEST(ReportFileName, KeepsTheNameInItsFolder)
{
    // Characters that file names cannot hold are removed and the rest is joined, so "a/b\c:d"
    // becomes "abcd" and not just its last part. Spaces and dots at the ends go too, and a name
    // with nothing left falls back to "Harbane Report".
    const struct
    {
        QString Name;
        QString File;
    } cases[] = {
        {"Room List", "Room List"}, {"../x", "x"},           {"a/b\\c:d", "abcd"}, {"", "Harbane Report"},
        {"..", "Harbane Report"},   {" Roster. ", "Roster"}, {"Q?<>|*\"\t", "Q"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportFileName(c.Name), c.File) << c.Name.toStdString();
}

} // namespace
} // namespace harbane::test
