// From the check-in to the jobs of a real print server, which other people's tools read back.

#include "checkin/checkin/labels/ciBadgeListInfoData.h"
#include "checkin/checkin/labels/ciBadgeTicketData.h"
#include "checkin/people/actioncodes/ciActionCodeSystem.h"
#include "common/labels/ciChurchData.h"
#include "common/labels/ciDataDictionaryData.h"
#include "common/labels/ciSqlFile.h"
#include "reports/engine/data/uTableDataSet.h"
#include "tests/checkin/fixture/TestStation.h"
#include "tests/support/TestPdf.h"
#include "tests/support/TestPrintServer.h"

namespace harbane::test {
namespace {

using namespace checkin;
using namespace testing;

// As the first base of Labels it is built before TCheckInTest, because C++ builds bases in the
// order listed. The private program folder is therefore in place before the station's own parts
// are made.
struct TOwnProgramFolder
{
    const QString Folder = UsePrivateProgramFolder();
};

class Labels : protected TOwnProgramFolder, public TCheckInTest
{
protected:
    // Wires the real label printer into the station: Lobby.Services.Labels takes the address of
    // Printer, a member that exists before this body runs. Nursery gets a badge template here and
    // Worship does not, so a person who attends Worship alone gives no badge job unless a test
    // calls UseBadge for it.
    Labels()
    {
        Lobby.Config.SQLFolder = Folder + "sql/" + Data.Dialect().Name() + '/';
        Lobby.Config.ZebraPrinter1 = "Badges";
        Lobby.Config.ZebraPrinter2 = "Tickets";
        Lobby.Config.UseZebra2 = true;
        Lobby.ClaimTickets.UseClaim = true;
        Lobby.Services.Labels = &Printer;
        UseBadge(Nursery, TemplateID("NameBadge4x2Style1.fr3"));
    }

    int TemplateID(const QString& file)
    {
        return Data.QueryValue("select reportid from csreportlist where reportfile = :file", {{"file", file}}).toInt();
    }

    // The badgeID is a reportid, as TemplateID and AddStoredBadge return it. With copies left at 0
    // the tests still expect one copy of the badge; with 2 they expect two.
    void UseBadge(int eventID, int badgeID, int copies = 0)
    {
        Data.Execute("update cieventschedule set badgeid = :badge, badgepercount = :copies where rec_id = :event",
                     {{"badge", badgeID}, {"copies", copies}, {"event", eventID}});
    }

    // Stores the template in the catalogue row itself instead of naming a file. The band is put in
    // unescaped, so it must be well-formed report XML.
    int AddStoredBadge(const QByteArray& band)
    {
        const QByteArray report = "<Report Version='1' Options.Name='Own'><Page PaperWidth='384' PaperHeight='192'>"
                                  + band + "</Page></Report>";
        return Data.InsertRow("csreportlist", {{"categoryid", 44}, {"system", 2}, {"reportdata", report}});
    }

    // An item with tagged set to false belongs to the person like the others but must not get a
    // tag.
    void GiveItem(const QString& indID, const QString& description, bool tagged = true)
    {
        const int item = InsertReferenceItem(Data, TReferenceKind::DropOffItem, description, tagged);
        Data.InsertRow("ciattributes", {{"hbpersonid", indID}, {"referenceid", item}, {"typeid", 4}});
    }

    TCheckInResult CheckIn(const QMap<QString, QList<int>>& eventsOfPerson)
    {
        Lobby.Identify(Lees.Father);
        // Clears whatever Identify left checked, so that the check-in covers just the persons in
        // the map. QMap hands out its keys sorted, so people are chosen in the order of their IDs
        // and not in the order a test writes them.
        for (TIndividual& person : Lobby.People.Individuals())
            person.Checked = false;
        for (const QString& indID : eventsOfPerson.keys())
            Lobby.Choose(indID, eventsOfPerson[indID]);
        return Lobby.Engine.DivazAr();
    }

    /// The jobs since the last call, each as "printer: copies x the title's first two words".
    QStringList NewJobs()
    {
        QStringList jobs;
        for (const TSpooledJob& job : Server.Jobs().mid(FSeen)) {
            // At 72 points to the inch, 288 x 144 is the 4 by 2 inches of the templates' names.
            EXPECT_EQ(job.Media, "Custom.288x144");
            jobs.append(QString("%1: %2 x %3").arg(job.Printer).arg(job.Copies).arg(job.Title.section(' ', 0, 1)));
        }
        // Moves past the jobs just read: after a first call that returned three, the next one
        // starts at mid(3).
        FSeen += jobs.size();
        return jobs;
    }

    // The index counts from the server's first job, whatever NewJobs has returned already. It must
    // be in range, so a test first makes sure that the job exists.
    QString Pdf(int job) { return Server.Jobs().at(job).Pdf; }

    // The order of these members matters: Printer is constructed from Catalogue, so Catalogue has
    // to be declared, and thus built, before it.
    TPrintServer Server;
    TReportLoader Catalogue{Lobby.Data, Lobby.Config};
    TBadgeTicketData Printer{Lobby.Data, Lobby.Config, Lobby.ClaimTickets, Catalogue};

private:
    qsizetype FSeen = 0;
};
ON_BOTH_BACK_ENDS(Labels);

// The mother attends Worship alone and gets no badge. The baby's Nursery badge is one job with two
// copies, her two tagged items share one job, and ClaimCount makes three copies of the family's
// single ticket.
TEST_P(Labels, FamilyGetsBadgesTagsAndOneTicket)
{
    UseBadge(Nursery, TemplateID("NameBadge4x2Style1.fr3"), 2);
    GiveItem(Lees.Baby, "Diaper Bag");
    GiveItem(Lees.Baby, "Bottle");
    GiveItem(Lees.Baby, "Blanket", false);
    Lobby.ClaimTickets.ClaimCount = 3;

    const TCheckInResult result = CheckIn({{Lees.Mother, {Worship}}, {Lees.Baby, {Worship, Nursery}}});
    const QString code = result.Codes.SecurityCode;

    EXPECT_FALSE(result.LabelsFailed) << ErrorLog().toStdString();
    ASSERT_THAT(NewJobs(), ElementsAre("Badges: 2 x Name Badge", "Badges: 1 x Item Tags", "Tickets: 3 x Claim Ticket"));
    // One page is expected although two copies were asked for, because the copies are a property
    // of the job and not pages in the PDF. The allergy heading must be absent for a child without
    // allergies.
    EXPECT_THAT(PdfPages(Pdf(0)), ElementsAre(AllOf(HasText("Zoe"), HasText(code), HasText("Our Church"),
                                                    HasText("03/10/2024"), Not(HasText("ALLERGIES")))));
    EXPECT_THAT(PdfText(Pdf(0)), HasText("Worship 09:00 AM-10:00 AM Nursery 09:00 AM-10:00 AM Room 101"));
    EXPECT_THAT(PdfPages(Pdf(1)),
                UnorderedElementsAre(AllOf(HasText("Bottle"), HasText("Zoe Lee"), HasText(code)),
                                     AllOf(HasText("Diaper Bag"), HasText("Zoe Lee"), HasText(code))));
    const QImage tickets = PdfPageAsPrinted(Pdf(2));
    // Each half of the ticket is cut out and read by itself, so a bar code missing from one half
    // can't be hidden by the one on the other.
    for (const int left : {0, tickets.width() / 2})
        EXPECT_THAT(BarcodesIn(tickets.copy(left, 0, tickets.width() / 2, tickets.height())), ElementsAre(code));
}

// With useclaim at 0 for Worship the son gets no ticket, and PerPerson gives one each to the
// daughter and the baby. That makes two badges, two tickets and one tag job, which all go to
// "Badges" because the second printer is off.
TEST_P(Labels, TicketsPerPersonAndReprints)
{
    Data.Execute("update cieventschedule set useclaim = 0 where rec_id = :event", {{"event", Worship}});
    GiveItem(Lees.Son, "Crutches");
    Lobby.ClaimTickets.ClaimType = TClaimType::PerPerson;
    Lobby.Config.UseZebra2 = false;
    const QString badge = "Badges: 1 x Name Badge";
    const QString ticket = "Badges: 1 x Claim Ticket";
    const QString tags = "Badges: 1 x Item Tags";

    const QString session =
        CheckIn({{Lees.Son, {Worship}}, {Lees.Daughter, {Nursery}}, {Lees.Baby, {Nursery}}}).Codes.SessionID;
    EXPECT_THAT(NewJobs(), UnorderedElementsAre(tags, badge, ticket, badge, ticket));

    // UseClaim stops the tickets of a session print but not ReprintClaimTicket. So the session
    // gives two badges, and the ticket and the tags in the list below come from their own reprint
    // calls.
    Lobby.ClaimTickets.UseClaim = false;
    EXPECT_TRUE(Printer.PrintSessionBadges(session, true));
    EXPECT_TRUE(Printer.ReprintClaimTicket(session));
    EXPECT_TRUE(Printer.ReprintDropItemTags(Lees.Son, "Ben Lee", session));
    EXPECT_TRUE(Printer.ReprintPersonBadges(Lees.Baby));
    EXPECT_FALSE(Printer.ReprintPersonBadges(Lees.Father)); // who is not checked in
    EXPECT_THAT(NewJobs(), ElementsAre(badge, badge, ticket, tags, badge));

    // A kind of label that is switched off, or printing switched off as a whole, counts as
    // success: the calls return true and no job appears.
    Lobby.ClaimTickets.UseDropItemTags = false;
    EXPECT_TRUE(Printer.ReprintDropItemTags(Lees.Son, "Ben Lee", session));
    Lobby.Config.UsePrinters = false;
    EXPECT_TRUE(Printer.ReprintClaimTicket(session));
    EXPECT_TRUE(Printer.ReprintPersonBadges(Lees.Baby));
    EXPECT_THAT(NewJobs(), IsEmpty());
}

// Fills one badge until it must continue on a second label. The list named expected grows along
// with the data, so what was added earlier is looked for again after later additions.
TEST_P(Labels, CrowdedBadgeLosesNothing)
{
    QStringList expected{"Maximiliána-Józefína", "Þórðardóttir-Nguyễn de la Peña", "Room 101", "Hearing Aid", "EPI"};
    Data.Execute("update csind set first_name = :first, last_name = :last where ind_id = :person",
                 {{"first", expected[0]}, {"last", expected[1]}, {"person", Lees.Baby}});
    GiveReferenceItem(Data, Lees.Baby, AddReferenceItem(Data, TReferenceKind::SpecialNeed, "Hearing Aid"));
    for (const auto& [code, active] : {std::pair("EPI", true), std::pair("OLD", false)}) {
        const int id = Data.InsertRow("ciactioncodes", {{"code", code}, {"active", active}});
        Data.InsertRow("ciactioncodelookup", {{"hbpersonid", Lees.Baby}, {"codeid", id}});
    }
    const auto giveAllergies = [&](int first, int last) {
        for (int n = first; n <= last; ++n) {
            // Square brackets enclose expressions in the templates, so this text also shows that
            // brackets in the data are printed as they are. The closing bracket keeps "[No. 1]"
            // from being found within "[No. 12]".
            expected.append(QString("Crème [No. %1] Brûlée").arg(n));
            GiveAllergy(Data, Lees.Baby, AddAllergy(Data, expected.last()));
        }
    };
    const auto expectEverythingIn = [&](const QString& pdf) {
        const QString text = PdfText(pdf);
        for (const QString& part : expected)
            EXPECT_THAT(text, HasText(part));
        EXPECT_THAT(text, Not(HasText("OLD")));
    };

    giveAllergies(1, 12);
    // Rows with an even rec_id move to another table name, so the allergies are spread over two
    // names and have to be found under both.
    Data.Execute("update csattr set tbl_name = 'udf3' where rec_id % 2 = 0");
    ASSERT_FALSE(CheckIn({{Lees.Baby, {Nursery}}}).LabelsFailed) << ErrorLog().toStdString();
    expectEverythingIn(Pdf(0));
    // Exactly one page without an ellipsis: twelve allergies must fit on the first label uncut.
    EXPECT_THAT(PdfPages(Pdf(0)), ElementsAre(Not(HasText("…"))));

    giveAllergies(13, 30);
    expected.append(QString("Please text her mother if there are tears. ").repeated(5) + "Thank you.");
    Data.Execute("update cicheckin set kiosknote = :note", {{"note", expected.last()}});
    ASSERT_TRUE(Printer.ReprintPersonBadges(Lees.Baby));
    const QString continued = Server.Jobs().last().Pdf;
    EXPECT_THAT(PdfPages(continued).first(), HasText("Continued on the next label"));
    // The note is long enough to be broken up, so it is not searched for whole. Its last 20
    // characters, "re tears. Thank you.", show that the end was not cut off.
    const QString note = expected.takeLast();
    expectEverythingIn(continued);
    EXPECT_THAT(PdfText(continued), HasText(note.right(20)));
}

TEST_P(Labels, BadgeShowsTheChildsActiveCodesOnly)
{
    TActionCodeSystem codes(Lobby.Data);
    for (const QString& code : {"EPI", "CUS", "BUS"})
        ASSERT_TRUE(codes.InsertUpdateActionCode({0, code, "About " + code, true}));
    QList<int> ids;
    for (const TActionCode& code : codes.ActionCodeInfoList())
        ids << code.ID;
    ASSERT_TRUE(codes.SaveIndividualsActionCodes(Lees.Baby, ids));

    ASSERT_FALSE(CheckIn({{Lees.Baby, {Nursery}}}).LabelsFailed);
    EXPECT_THAT(PdfText(Pdf(0)), AllOf(HasText("EPI"), HasText("CUS"), HasText("BUS")));

    // ids follows the order of ActionCodeInfoList, which is taken to be the order of insertion:
    // ids[0] is EPI and ids[1] is CUS. An ID that exists updates the code, while the 0 above
    // inserts one. EPI becomes inactive and CUS is deleted, which leaves BUS for the reprint.
    ASSERT_TRUE(codes.InsertUpdateActionCode({ids[0], "EPI", "About EPI", false}));
    ASSERT_TRUE(codes.DeleteActionCode(ids[1]));
    ASSERT_TRUE(Printer.ReprintPersonBadges(Lees.Baby));
    EXPECT_THAT(PdfText(Server.Jobs().last().Pdf), AllOf(HasText("BUS"), Not(HasText("EPI")), Not(HasText("CUS"))));
}

TEST_P(Labels, NameTagOpensTheFamily)
{
    UseBadge(Worship, TemplateID("NameTag4x2Style1.fr3"));
    ASSERT_FALSE(CheckIn({{Lees.Mother, {Worship}}}).LabelsFailed);
    // Ends the session before the scan, so that the five people counted at the end come from the
    // scanned tag and not from the check-in.
    Lobby.Engine.EndSession();

    const QStringList scanned = PdfBarcodes(Pdf(0));
    ASSERT_THAT(scanned, ElementsAre("*I" + Lees.Mother));
    QObject::connect(&Lobby.Hub, &TMessageHub::ScanResult,
                     [this](const TScanOutcome& scan) { Lobby.Identify(scan.ReturnData); });
    Lobby.Scanner.KeyPressed(scanned.first());
    EXPECT_EQ(Lobby.People.IndividualCount(), 5);
}

// A label that fails must undo neither the check-in nor the other labels. With "Badges" stopped,
// the badge and the tags are lost, yet the check-in row stays and the ticket comes out on the
// other printer.
TEST_P(Labels, FailedLabelIsReportedAndTheOthersStillPrint)
{
    GiveItem(Lees.Baby, "Bottle");
    Server.StopPrinter("Badges");
    const TCheckInResult result = CheckIn({{Lees.Baby, {Nursery}}});
    EXPECT_TRUE(result.LabelsFailed);
    EXPECT_EQ(Count("cicheckin"), 1);
    EXPECT_THAT(NewJobs(), ElementsAre("Tickets: 1 x Claim Ticket"));
    EXPECT_THAT(ErrorLog(), HasText("Out of labels"));
    Server.StartPrinter("Badges");

    // Runs the session print with just the badge failing: the call returns false, the tags and the
    // ticket still print, and the log names the reason.
    const auto expectAllButTheBadge = [&](const QString& reason) {
        EXPECT_FALSE(Printer.PrintSessionBadges(result.Codes.SessionID, false));
        EXPECT_THAT(NewJobs(), ElementsAre("Badges: 1 x Item Tags", "Tickets: 1 x Claim Ticket"));
        EXPECT_THAT(ErrorLog(), HasText(reason));
    };
    Printer.PrepareLabels();
    {
        const TStatementFault allergiesUnread(Lobby.Data, "csattr");
        expectAllButTheBadge("csattr");
    }
    UseBadge(Nursery, 9999);
    expectAllButTheBadge("9999 is not in the report catalogue");
    // Each of the 101 rows starts a new page, which is one page more than the limit.
    UseBadge(Nursery, AddStoredBadge("<MasterData RowCount='101' Height='20' StartNewPage='true'/>"));
    expectAllButTheBadge("limit of 100");
    // The path leads out of the reports folder and back to a template that exists, so the failure
    // comes from the path and not from a missing file.
    const QString outside = "../reports/NameTag4x2Style1.fr3";
    UseBadge(Nursery, Data.InsertRow("csreportlist", {{"categoryid", 44}, {"reportfile", outside}}));
    expectAllButTheBadge(outside);

    Lobby.Config.ZebraPrinter2 = "Unplugged";
    EXPECT_FALSE(Printer.ReprintClaimTicket(result.Codes.SessionID));
    EXPECT_THAT(NewJobs(), IsEmpty());

    // A lost connection is thrown to the caller, unlike the failures above, which are logged and
    // returned as false.
    const TStatementFault lost(Lobby.Data, "cicheckinevents", TDatabaseFailure::ConnectionLost);
    EXPECT_THROW(std::ignore = Printer.ReprintPersonBadges(Lees.Baby), EDatabaseError);
}

// Between PrepareLabels and ReleaseLabels the templates and the church name come from memory: the
// badge prints with the old name although its file is gone. After the release both are read again,
// so the first reprint fails for want of the file and the last one shows the new name.
TEST_P(Labels, ModeKeepsItsTemplatesAndTheChurchUntilItEnds)
{
    Printer.PrepareLabels();
    Data.Execute("update cssysmst set org_name = 'St. Anne'");
    ASSERT_TRUE(QFile::remove(Folder + "reports/NameBadge4x2Style1.fr3"));
    ASSERT_FALSE(CheckIn({{Lees.Baby, {Nursery}}}).LabelsFailed);
    EXPECT_THAT(PdfText(Pdf(0)), HasText("Our Church"));

    Printer.ReleaseLabels();
    EXPECT_FALSE(Printer.ReprintPersonBadges(Lees.Baby));

    Data.InsertRow("csudflbl", {{"label_id", "00036"}, {"descs", "Given Name"}});
    UseBadge(Nursery, AddStoredBadge(R"(<MasterData DataSet="BadgeData" Height="90"><Memo Width="300" Height="90"
        Text='[OrganizationData."OrganizationName"], [DataDictionaryData."FIRST_NAME_00036"]: [BadgeData."first_name"]'/>
        </MasterData>)"));
    ASSERT_TRUE(Printer.ReprintPersonBadges(Lees.Baby)) << ErrorLog().toStdString();
    EXPECT_EQ(PdfText(Server.Jobs().last().Pdf).trimmed(), "St. Anne, Given Name: Zoe");
}

// Compares field names and their order, so a column added to the label data must be added to the
// sample files too.
TEST_P(Labels, SampleDataHasTheFieldsOfTheRealData)
{
    Lobby.Config.UsePrinters = false;
    const QString session = CheckIn({{Lees.Baby, {Nursery}}}).Codes.SessionID;
    const auto namesOf = [](const THBVirtualTable& table) {
        QStringList names;
        for (const TFieldDef& field : table.Fields())
            names.append(field.Name);
        return names;
    };
    const auto sample = [&](const QString& name) {
        return namesOf(reports::LoadTable(Folder + "reports/sample" + name + "data.xml"));
    };

    // Both queries feed BadgeData, so they have to return the same columns. The name "badge" leads
    // to reports/samplebadgedata.xml.
    for (const QString file : {"individuals_by_sessionid", "individual_by_indid"}) {
        const QString sql = ReadSqlFile(Lobby.Config.SQLFolder + "sql_select_checked_in_" + file + ".sqldata");
        const auto person = Data.QueryRow(sql, {{"pindid", Lees.Baby}, {"pSESSIONID", session}});
        EXPECT_EQ(namesOf(BadgeData(person.value(), {}).Table), sample("badge"));
    }
    EXPECT_EQ(namesOf(ClaimTicketData({}).Table), sample("claimticket"));
    EXPECT_EQ(namesOf(DropOffItemData({}, {}, {}).Table), sample("dropitem"));
}

} // namespace
} // namespace harbane::test
