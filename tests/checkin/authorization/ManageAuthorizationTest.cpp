/*
 * Tests the form that decides who may collect whom. One side chooses a family and its members, the
 * other finds an outsider; tagging the outsider and ticking members leads to one authorization,
 * confirmed by a question. Results are checked in the ciauthorized rows, at the kiosk through
 * Lobby and in the list of adults for check-out. The fixture opens the form with full rights, so a
 * test that changes Rights opens a new one.
 */
#include "checkin/checkin/checkout/ciAuthorizedAdults.h"
#include "checkin/people/authorization/ciAuthorization.h"
#include "checkin/people/authorization/ui/frmAuthInd.h"
#include "common/grid/ui/VXGrid.h"
#include "tests/checkin/authorization/AuthorizationFixture.h"
#include "tests/support/TestDatabaseClient.h"

#include <QComboBox>
#include <QGroupBox>
#include <QTreeWidget>

namespace harbane::test {
namespace {

using namespace checkin;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class ManageAuthorization : public TAuthorizationTest
{
protected:
    ManageAuthorization() { Form = Open<TFormAuthInd>(Services()); }

    QTreeWidget& List(const QString& name) { return Find<QTreeWidget>(*Form, name); }
    TGridModel& Found() { return Find<TGrid>(*Form, "gridSearch").Model(); }

    // Matches the start of the caption, so Ben finds Ben Lee. The first match is taken, and a
    // missing one throws.
    static QTreeWidgetItem* Line(QTreeWidget& list, const QString& caption)
    {
        const auto lines = list.findItems(caption, Qt::MatchStartsWith);
        if (lines.isEmpty())
            throw EError("No line " + caption);
        return lines.first();
    }

    /// Finds the family by name and clicks the member, whose authorisations are then listed.
    void ChooseMember(const QString& familyName, const QString& member)
    {
        Type(*Form, "edFamilySearch", familyName);
        Click(*Form, "btnSearchFam");
        List("lvFamilyList").setCurrentItem(Line(List("lvFamilyList"), familyName));
        List("lvFamilyMembers").setCurrentItem(Line(List("lvFamilyMembers"), member));
    }

    void CheckMembers(const QStringList& names)
    {
        for (const QString& name : names)
            Line(List("lvFamilyMembers"), name)->setCheckState(0, Qt::Checked);
    }

    // `by` names the radio button for the kind of search, which is chosen before the text is
    // typed.
    void Search(const QString& by, const QString& text)
    {
        Click(*Form, by);
        Type(*Form, "edNameSearch", text);
        Click(*Form, "btnSearch");
    }

    QStringList Authorized()
    {
        QStringList names;
        for (int row = 0; row < List("lvAuthorizedList").topLevelItemCount(); ++row)
            names << List("lvAuthorizedList").topLevelItem(row)->text(0);
        return names;
    }

    std::unique_ptr<TFormAuthInd> Form;
};
ON_BOTH_BACK_ENDS(ManageAuthorization);

TEST_P(ManageAuthorization, OutsiderFoundAnyWayIsOfferedBothChildrenAtKioskAndCheckOut)
{
    // The number is stored with area code and punctuation, yet the seven digits 5557788 find it.
    Data.Execute("update csind set c_phone = '(937) 555-7788' where ind_id = :father", {{"father", Parks.Father}});
    const std::vector<std::function<void()>> finds{
        [&] { Search("rbNameEnv", "Tom Park"); },
        [&] { Search("rbPhone", "5557788"); },
        [&] {
            Click(*Form, "rbBarcode");
            // A scan arrives as typed keys, and *S with the person's ID is complete without a
            // Return.
            TypeKeys(*Form, "*S" + Parks.Father);
        },
    };
    for (int way = 0; const auto& find : finds) {
        SCOPED_TRACE(way++);
        // Each way starts without the rows left by the one before, so a way that authorizes nobody
        // cannot pass on old rows.
        Data.Execute("delete from ciauthorized where authpersonid = :father", {{"father", Parks.Father}});
        ChooseMember("Lee", "Ben");
        find();
        ASSERT_EQ(Found().RecordCount(), 1);
        EXPECT_EQ(Found().TaggedCount(), 0);
        Found().SetTagged(0, true);
        CheckMembers({"Ben", "Eve"});

        User.Answers("Are you sure you want to authorize\nTom Park\nfor\nBen Lee, Eve Lee?", "Yes");
        Click(*Form, "btnAuthTagged");
        EXPECT_EQ(Found().RecordCount(), 0);
    }

    const QString sql = "select hbpersonid, authorized from ciauthorized where authpersonid = '" + Parks.Father
                        + "' and hbpersonid like '90000000000000%' order by hbpersonid";
    EXPECT_THAT(ClientRows(Database.Settings(), sql), ElementsAre(Lees.Son + "|1", Lees.Daughter + "|1"));
    // The rows must also take effect: the kiosk lets Tom Park reach both children, and check-out
    // lists him for Eve.
    Lobby.Identify(Parks.Father);
    EXPECT_NO_THROW(Lobby.Person(Lees.Son));
    EXPECT_NO_THROW(Lobby.Person(Lees.Daughter));
    EXPECT_THAT(LoadAuthorizedForCheckOut(Data, Lobby.Config, Lobby.Dictionary, Lees.Daughter, {}),
                Contains(testing::Field(&TAuthorizedAdult::IndID, Parks.Father)));
}

TEST_P(ManageAuthorization, UnknownScanFindsNobody)
{
    Click(*Form, "rbBarcode");
    // The first scan names an unknown person. The second is the Lees' own key fob, padded with
    // blanks to 18 characters, and it is not found on this form either.
    for (const QString& scan : QStringList{"*S9999999999999999", "=K" + Lees.KeyFob.leftJustified(18)}) {
        User.Answers("Your family was not found.", "OK");
        TypeKeys(*Form, scan);
        EXPECT_EQ(Found().RecordCount(), 0);
    }

    // No scan holds a Tab, so it still moves on.
    QWidget& barcode = Find(*Form, "rbBarcode");
    barcode.setFocus();
    QTest::keyClick(&barcode, Qt::Key_Tab);
    EXPECT_NE(Form->focusWidget(), &barcode);
}

TEST_P(ManageAuthorization, RemovedParentStaysWithdrawnUntilRestoredOnPurpose)
{
    // With Tom chosen, the authorized list shows whom he may collect, so the line picked next is
    // the child's.
    ChooseMember("Lee", "Tom");
    List("lvAuthorizedList").setCurrentItem(Line(List("lvAuthorizedList"), "Eve"));
    User.Answers("Once removed,\nTom Lee\nwill not be authorized for Eve Lee.", "Yes");
    Click(*Form, "btnRemAuthInd");
    EXPECT_THAT(Authorized(), Not(Contains("Eve Lee")));
    // Removing keeps the row and sets authorized to 0, which lets later runs tell a withdrawn pair
    // from one that was never authorized.
    EXPECT_THAT(Pairs(Lees.Daughter), Contains(Lees.Father + "|0"));

    // The automatic run must not turn Tom's 0 for Eve back into 1; the form's own button asks
    // before it does so.
    ASSERT_TRUE(AutoAuthorize(Data, {.HeadsAndSpouses = true, .FromAge = 17}));
    User.Answers("These authorizations were withdrawn:\nTom Lee for Eve Lee\nDo you want to restore them?", "No");
    Click(*Form, "btnAuthHS");
    EXPECT_THAT(Pairs(Lees.Daughter), Contains(Lees.Father + "|0"));
    Lobby.Identify(Lees.Father);
    EXPECT_THROW(Lobby.Person(Lees.Daughter), EError);
    EXPECT_THAT(LoadAuthorizedForCheckOut(Data, Lobby.Config, Lobby.Dictionary, Lees.Daughter, {}),
                Not(Contains(testing::Field(&TAuthorizedAdult::IndID, Lees.Father))));
    // Tom for Eve is the one withdrawn pair, so nothing above set another row to 0.
    EXPECT_THAT(RowTexts(Data, "select count(*) from ciauthorized where authorized = 0"), ElementsAre("1"));

    User.Answers("Tom Lee for Eve Lee", "Yes");
    Click(*Form, "btnAuthHS");
    EXPECT_THAT(Authorized(), Contains("Eve Lee"));
    EXPECT_THAT(Pairs(Lees.Daughter), Contains(Lees.Father + "|1"));
}

TEST_P(ManageAuthorization, RefusedWritesAreReportedAndCanBeTriedAgain)
{
    ChooseMember("Lee", "Tom");
    Search("rbNameEnv", "Tom Park");
    Found().SetTagged(0, true);
    CheckMembers({"Zoe"});
    List("lvAuthorizedList").setCurrentItem(Line(List("lvAuthorizedList"), "Eve"));
    const QStringList before = Rows("select * from ciauthorized order by rec_id");
    {
        // This fault names just the table, so it is not tied to an insert or an update as the
        // narrower ones are.
        const TStatementFault fault(Lobby.Data, "ciauthorized");
        User.Answers("Are you sure you want to authorize", "Yes");
        User.Answers("The authorization could not be saved. Nothing was changed.", "OK");
        Click(*Form, "btnAuthTagged");
    }
    {
        const TStatementFault fault(Lobby.Data, "update ciauthorized");
        User.Answers("Are you sure you want to remove", "Yes");
        User.Answers("Tom Lee is still authorized for Eve Lee.", "OK");
        Click(*Form, "btnRemAuthInd");
    }
    // The button asks about withdrawn pairs, so Zoe's rows are set to 0 here, outside any fault.
    // They go back to 1 below, because the comparison with `before` covers every column.
    Data.Execute("update ciauthorized set authorized = 0 where hbpersonid = :baby", {{"baby", Lees.Baby}});
    {
        const TStatementFault fault(Lobby.Data, "update ciauthorized");
        User.Answers("Tom Lee for Zoe Lee", "Yes");
        User.Answers("The authorization could not be saved.", "OK");
        Click(*Form, "btnAuthHS");
    }
    Data.Execute("update ciauthorized set authorized = 1 where hbpersonid = :baby", {{"baby", Lees.Baby}});
    EXPECT_EQ(Rows("select * from ciauthorized order by rec_id"), before);
    EXPECT_THAT(Authorized(), Contains("Eve Lee"));
    // The tag outlives the failures, and so do the ticks, so the second try below needs no new
    // search.
    EXPECT_EQ(Found().TaggedCount(), 1);

    User.Answers("Are you sure you want to authorize", "Yes");
    Click(*Form, "btnAuthTagged");
    EXPECT_THAT(Pairs(Lees.Baby), Contains(Parks.Father + "|1"));
}

TEST_P(ManageAuthorization, RightsHoldForKeysAndScansToo)
{
    Rights = NoRights;
    // The new form is opened with the changed Rights before the old one is destroyed.
    Form = Open<TFormAuthInd>(Services());
    EXPECT_FALSE(Find(*Form, "btnSearch").isEnabled());
    EXPECT_FALSE(Find(*Form, "btnAuthHS").isEnabled());

    Find(*Form, "edNameSearch").setFocus();
    // Return in the field and a scan do not go through the disabled button, so each has to be
    // refused on its own.
    TypeKeys(*Form, "Tom Park\n");
    Click(*Form, "rbBarcode");
    TypeKeys(*Form, "*S" + Parks.Father);
    EXPECT_EQ(Found().RecordCount(), 0);

    ChooseMember("Lee", "Tom");
    EXPECT_FALSE(Find(*Form, "btnRemAuthInd").isEnabled());
}

TEST_P(ManageAuthorization, InactivePeopleAreFoundOnlyOnRequest)
{
    // A 1 in active_ind marks the person as inactive, as the searches below show: he drops out
    // once inactive people are left out.
    Data.Execute("update csind set active_ind = '1' where ind_id = :father", {{"father", Parks.Father}});
    Search("rbNameEnv", "Tom Park");
    EXPECT_EQ(Found().RecordCount(), 1);
    // The first search included inactive people with the box as the form set it, so this click
    // turns them off.
    Click(*Form, "cbincludeInactive");
    Search("rbNameEnv", "Tom Park");
    EXPECT_EQ(Found().RecordCount(), 0);
    EXPECT_EQ(Find<QGroupBox>(*Form, "gbxResults").title(), " Search Results - No Records Found: ");

    Click(*Form, "rbBarcode");
    User.Answers("Your family was not found.", "OK");
    // The scan follows the same box: the ID exists, but its inactive owner is not found.
    TypeKeys(*Form, "*S" + Parks.Father);
    EXPECT_EQ(Found().RecordCount(), 0);
}

TEST_P(ManageAuthorization, FamilyOfAClassMemberIsShown)
{
    Data.InsertRow("csreftbl", {{"tbl_name", "SUNDAYSCHL"}, {"tbl_id", "S1"}, {"descs", "Juniors"}});
    Data.InsertRow("csattr", {{"ind_id", Lees.Son}, {"tbl_name", "SUNDAYSCHL"}, {"tbl_id", "S1"}});
    // The form has been open since the constructor, so the class must be stored before this click
    // for the box to offer it.
    Click(*Form, "rbClassAct");
    auto& classes = Find<QComboBox>(*Form, "cboxClassAct");
    ASSERT_EQ(classes.count(), 1);
    classes.setCurrentIndex(0);
    // Qt emits activated for a choice by the user and not for setCurrentIndex, so the test emits
    // it.
    emit classes.activated(0);
    List("lvFamilyList").setCurrentItem(Line(List("lvFamilyList"), "Ben"));
    // Only Ben is in the class, but his whole family of five is listed.
    EXPECT_EQ(List("lvFamilyMembers").topLevelItemCount(), 5);
}

} // namespace
} // namespace harbane::test
