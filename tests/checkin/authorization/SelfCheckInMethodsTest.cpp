/*
 * Drives the pass code and authorization forms, and some of the functions beneath them, on both
 * back ends. A test prepares rows, opens a form, queues what the user will answer and then clicks;
 * the answer has to be queued first, because the click is what opens the dialog. Afterwards the
 * tables are compared with what the grid or the messages show. Failures come from a
 * TStatementFault that lasts for one block, so the same form can be used again after it.
 */
#include "checkin/people/authorization/ciAuthorization.h"
#include "checkin/people/authorization/ciSelfCheckInMethods.h"
#include "checkin/people/authorization/ui/frmBulkAuth.h"
#include "checkin/people/authorization/ui/frmBulkManageCodes.h"
#include "checkin/people/authorization/ui/frmViewAuthorized.h"
#include "common/grid/ui/VXGrid.h"
#include "common/system/VXFiles.h"
#include "tests/checkin/authorization/AuthorizationFixture.h"
#include "tests/support/TestDatabaseClient.h"
#include "tests/support/TestPdf.h"
#include "tests/support/TestPrintServer.h"
#include "tests/support/TestProcess.h"

#include <QLineEdit>

namespace harbane::test {
namespace {

using namespace checkin;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class SelfCheckInMethods : public TAuthorizationTest
{
protected:
    TGridModel& Listed(const QWidget& form) { return Find<TGrid>(form, "gridCodes").Model(); }

    // Ordered by person, with null read as an empty string, so that a snapshot taken before a
    // failed change can be compared entry by entry with one taken after it.
    QStringList PassCodes() { return Rows("select coalesce(passcode, '') from ciindividuals order by hbpersonid"); }

    // Only registers the answer. The lambda copies it because the dialog opens later, during the
    // next click, when this method has already returned.
    void UserTypes(const QString& answer)
    {
        User.AtNextWindow([=](QWidget& dialog) {
            dialog.findChild<QLineEdit*>()->setText(answer);
            Click(dialog, "OK");
        });
    }
};
ON_BOTH_BACK_ENDS(SelfCheckInMethods);

TEST_P(SelfCheckInMethods, TaggedAdultsGetNewDistinctCodesThatWorkAtTheKiosk)
{
    const auto form = Open<TFormBulkManageCodes>(Services());
    TGridModel& listed = Listed(*form);
    ASSERT_EQ(listed.RecordCount(), 4);
    EXPECT_EQ(listed.TaggedCount(), 4);
    // Leaves three of the four adults tagged, which is where the counts of 3 below come from.
    listed.SetTagged(*listed.FindKey(Parks.Mother), false);

    // The trailing blank makes this answer wrong, so there are still just two codes. Both "yes"
    // and "YES" are accepted further down: case does not matter, a blank does.
    UserTypes("Yes ");
    Click(*form, "btnAssign");
    EXPECT_EQ(Count("ciindividuals where passcode is not null"), 2);

    UserTypes("yes");
    Click(*form, "btnAssign");
    const QStringList codes =
        Rows("select passcode from ciindividuals where hbpersonid <> :mother", {{"mother", Parks.Mother}});
    ASSERT_EQ(codes.size(), 3);
    EXPECT_EQ(QSet(codes.begin(), codes.end()).size(), 3);
    EXPECT_THAT(codes, Not(testing::Contains(Lees.PassCode)));
    EXPECT_EQ(Count("ciindividuals where passcodecnt = 1"), 3);
    EXPECT_EQ(FindCodeOwner(Data, TCodeKind::PassCode, Lees.PassCode), "");
    for (const QString& indID : {Lees.Father, Lees.Mother, Parks.Father}) {
        const QString code = ValueAsString(
            Data.QueryValue("select passcode from ciindividuals where hbpersonid = :person", {{"person", indID}}));
        // The code is looked up in lower case to show that a person at the kiosk need not match
        // its case.
        EXPECT_EQ(FindCodeOwner(Data, TCodeKind::PassCode, code.toLower()), indID);
    }
    // Parks.Mother was untagged above, yet all four are tagged again after the assignment. The
    // unassign at the end therefore covers her too and leaves no code at all.
    EXPECT_EQ(listed.TaggedCount(), 4);

    const QStringList assigned = PassCodes();
    {
        const TStatementFault fault(Lobby.Data, "update ciindividuals");
        UserTypes("YES");
        User.Answers("The pass codes could not be changed. Nothing was changed.", "OK");
        Click(*form, "btnAssign");
    }
    EXPECT_EQ(PassCodes(), assigned);
    EXPECT_EQ(listed.TaggedCount(), 4);
    {
        // Matches on the part of the statement that clears a code, so this fault strikes the
        // unassign path.
        const TStatementFault fault(Lobby.Data, "set passcode = null");
        UserTypes("yes");
        User.Answers("The pass codes could not be changed. Nothing was changed.", "OK");
        Click(*form, "btnUnassign");
    }
    EXPECT_EQ(PassCodes(), assigned);

    UserTypes("yes");
    Click(*form, "btnUnassign");
    EXPECT_EQ(Count("ciindividuals where passcode is not null"), 0);
    // Removing the codes leaves passcodecnt alone: it still tells who was once given a code.
    EXPECT_EQ(Count("ciindividuals where passcodecnt = 1"), 3);
}

TEST_P(SelfCheckInMethods, DrawnCodesAvoidTakenOnesWithoutAQueryPerDraw)
{
    const QList<TPassCodeHolder> holders{{Lees.Father, Lees.FamilyID}, {Lees.Son, Lees.FamilyID}};
    // The first two draws are refused as taken, "pass1" in spite of its lower case. AAA001 goes to
    // the father, its repeat is refused within the same run, and AAA002 goes to the son. That uses
    // up all five draws.
    QStringList draws{"pass1", "PASS2", "AAA001", "AAA001", "AAA002"};
    int statements = 0;
    Data.SetStatementMonitor([&](const QString& sql) { statements += sql.contains("passcode"); });
    const auto codes = AssignPassCodes(Data, holders, {}, [&] { return draws.takeFirst(); });
    // The monitor refers to a local counter, so it is removed before the counter goes out of
    // scope.
    Data.SetStatementMonitor({});
    ASSERT_TRUE(codes);
    EXPECT_THAT(*codes, ElementsAre("AAA001", "AAA002"));
    // One read of the codes that are taken, and one write for each person.
    EXPECT_EQ(statements, 3);

    const QStringList before = PassCodes();
    // Fails the first statement, then the second, and so on. Once n exceeds the number of
    // statements the fault no longer strikes and the call succeeds; the loop must end before the
    // comparison, because the codes have then changed.
    for (int n = 1;; ++n) {
        const TStatementFault fault(Data, n);
        const auto refused = AssignPassCodes(Data, holders);
        if (!fault.Struck())
            break;
        EXPECT_FALSE(refused) << n;
        EXPECT_EQ(PassCodes(), before) << n;
    }
}

TEST_P(SelfCheckInMethods, ExportDoublesQuotesAndNamesAFileThatCannotBeWritten)
{
    // A name with both quotes and a comma needs quoting and doubling in the CSV. Python's reader,
    // further down, has to give it back unchanged.
    Data.Execute("update csind set first_name = :name where ind_id = :father",
                 {{"name", "Tom \"T, J\""}, {"father", Lees.Father}});
    const auto form = Open<TFormBulkManageCodes>(Services());
    TGridModel& listed = Listed(*form);
    listed.TagAll(TTagMode::Untag);
    listed.SetTagged(*listed.FindKey(Lees.Father), true);
    listed.SetTagged(*listed.FindKey(Lees.Mother), true);

    const QString file = TestFolder() + "codes.csv";
    User.ChoosesFile(file);
    User.Answers("The export completed successfully and was saved to " + file, "OK");
    Click(*form, "btnExport");
    const QByteArray bytes = ReadFileBytes(file);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString read =
        ToolOutput("/usr/bin/python3", {"-c",
                                        "import csv, sys\n"
                                        "for row in csv.reader(open(sys.argv[1], newline='', encoding='utf-8')):\n"
                                        "    print('|'.join(row))",
                                        file});
    EXPECT_EQ(read, "First Name|Last Name|Passcode|Envelope Number|Email1\n"
                    "Ann|Lee|||\n"
                    "Tom \"T, J\"|Lee|"
                        + Lees.PassCode + "|" + Lees.EnvelopeNumber + "|tom@example.org\n");

    // The folder "gone" does not exist, so the file cannot be opened. The earlier export must stay
    // byte for byte as it was.
    const QString nowhere = TestFolder() + "gone/codes.csv";
    User.ChoosesFile(nowhere);
    User.Answers("The file " + nowhere + " could not be written.", "OK");
    Click(*form, "btnExport");
    EXPECT_EQ(ReadFileBytes(file), bytes);
}

TEST_P(SelfCheckInMethods, ViewingNeedsTheRight)
{
    // The rights are taken away before the form opens, as the buttons are checked right after
    // that.
    Rights.bIndManagePasscodes = false;
    Rights.bGloAssignPasscodes = false;
    const auto form = Open<TFormBulkManageCodes>(Services());
    EXPECT_FALSE(Find(*form, "btnView").isEnabled());
    EXPECT_FALSE(Find(*form, "btnAssign").isEnabled());
    EXPECT_TRUE(Find(*form, "btnUnassign").isEnabled());
    User.Answers("does not allow you manage drivers license links, pass codes, or key fobs", "OK");
    // A double click does not go through the disabled View button, so it needs a refusal of its
    // own.
    emit Find<TGrid>(*form, "gridCodes").RecordDoubleClicked(0);
}

using AuthorizedList = TAuthorizationTest;
ON_BOTH_BACK_ENDS(AuthorizedList);

TEST_P(AuthorizedList, AutoAuthorizeWritesEachMissingPairOnceAndKeepsWithdrawals)
{
    Data.Execute("delete from ciauthorized");
    Data.Execute("update csind set birth_dt = '20080101' where ind_id = :son", {{"son", Parks.Son}});
    // A birth date with only a year does not make this son an authorized adult: the totals below
    // have no rows for him.
    Data.Execute("update csind set birth_dt = '2009' where ind_id = :son", {{"son", Lees.Son}});
    ASSERT_TRUE(SetAuthorization(Data, Lees.Baby, Lees.Mother, false));

    // The second run finds every pair present and must add nothing, so the totals are the same as
    // after one run.
    for (int run = 0; run < 2; ++run) {
        const auto form = Open<TFormBulkAuth>(Lobby.Data, Wait);
        Click(*form, "cbHeadsAndSpouses");
        Click(*form, "cbByAge");
        Type(*form, "edAge", "");
        EXPECT_FALSE(Find(*form, "btnProcess").isEnabled());
        Type(*form, "edAge", "16");
        User.Answers("The auto-authorization has been completed.", "OK");
        Click(*form, "btnProcess");
        EXPECT_FALSE(form->isVisible());
    }
    // Two parents of each family and the Parks' son of 16 for their five; the withdrawn pair is kept as it was.
    EXPECT_EQ(Count("ciauthorized"), 3 * 5 + 2 * 5);
    EXPECT_EQ(Count("ciauthorized where authorized = 0"), 1);
    EXPECT_EQ(Count("ciauthorized where authpersonid = :son", {{"son", Parks.Son}}), 5);

    const auto view = Open<TFormViewAuthorized>(Lobby.Data, Wait);
    TGridModel& list = Find<TGrid>(*view, "gridAuthorized").Model();
    EXPECT_EQ(list.RecordCount(), 25);
    EXPECT_THAT(TextOf(*view), HasText("25 Records Found"));
    // The mark is part of the displayed text, so the search box finds the withdrawn pair by it.
    Type(*view, "edFind", "withdrawn");
    ASSERT_EQ(list.ListedCount(), 1);
    const int withdrawn = list.Records().front();
    EXPECT_EQ(list.Text(withdrawn, 0), "Ann Lee (withdrawn)");
    EXPECT_EQ(list.Text(withdrawn, 1), "Zoe Lee");
    Type(*view, "edFind", "");
    EXPECT_EQ(list.ListedCount(), 25);

    // Five adults give six groups, because "Ann Lee (withdrawn)" differs from "Ann Lee" and forms
    // a group of its own. Collapsing leaves just those six rows.
    list.GroupBy("Authorized");
    EXPECT_EQ(list.rowCount(), 25 + 6);
    Click(*view, "btnCollapse");
    EXPECT_EQ(list.rowCount(), 6);
}

TEST_P(AuthorizedList, PrintoutMarksTheWithdrawnPair)
{
    ASSERT_TRUE(SetAuthorization(Data, Parks.Baby, Parks.Father, false));
    const TPrintServer server;
    const auto view = Open<TFormViewAuthorized>(Lobby.Data, Wait);
    // The print dialog opens from inside the preview, so its handler is queued there, before the
    // click on print.
    User.AtNextWindow([&](QWidget& preview) {
        User.AtNextWindow([](QWidget& dialog) { Click(dialog, "ok"); });
        Click(preview, "print");
        Click(preview, "close");
    });
    Click(*view, "btnPrint");
    ASSERT_EQ(server.Jobs().size(), 1);
    const QString printed = PdfText(server.Jobs()[0].Pdf).simplified();
    EXPECT_THAT(printed, HasText("Tom Park (withdrawn) Zoe Park"));
    EXPECT_THAT(printed, HasText("Tom Park Eve Park"));
    EXPECT_THAT(printed, HasText("Authorized List"));
}

TEST_P(AuthorizedList, FailedRunIsReportedAndCanBeTriedAgain)
{
    Data.Execute("delete from ciauthorized");
    const auto form = Open<TFormBulkAuth>(Lobby.Data, Wait);
    Click(*form, "cbHeadsAndSpouses");
    {
        const TStatementFault fault(Lobby.Data, "insert into ciauthorized");
        User.Answers("The authorization could not be saved. Nothing was changed.", "OK");
        Click(*form, "btnProcess");
    }
    EXPECT_EQ(Count("ciauthorized"), 0);
    EXPECT_TRUE(form->isVisible());
    User.Answers("The auto-authorization has been completed.", "OK");
    Click(*form, "btnProcess");
    // The form kept its tick, so the retry needs no new input. Two parents for five people in two
    // families make 20 rows, read here with the database's own settings instead of through Data.
    EXPECT_THAT(ClientRows(Database.Settings(), "select count(*) from ciauthorized"), ElementsAre("20"));
}

} // namespace
} // namespace harbane::test
