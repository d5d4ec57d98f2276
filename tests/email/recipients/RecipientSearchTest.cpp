/*
 * Checks the search for e-mail recipients by name, member status and group, first by direct calls
 * and then through the search window. The fixture fills a database with two families, their people
 * and one user, and the tests add the groups they need. A group search goes through Groups, which
 * keeps the members it found in a temporary table and answers a repeated request from it. The
 * window tests queue answers and menu choices before the step that needs them.
 */
#include "checkin/frame/ciDataDictionary.h"
#include "common/data/VXDatabaseError.h"
#include "email/recipients/uRecipientSearch.h"
#include "email/recipients/ui/frmEmailSearch.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFolders.h"
#include "tests/support/ui/TestWindows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>

namespace harbane::email {
namespace {

using namespace test;

// Status keys as they stand in mem_status; ByStatus is given the same text, leading zeros
// included.
constexpr auto Member = "0000000000000005";
constexpr auto Visitor = "0000000000000006";

/// Two families: the Lees, whose son is inactive, and the Ortegas.
class Recipients : public TDatabaseTest
{
protected:
    Recipients()
    {
        Family("F1", "Lee", "lees@example.org", Member);
        Family("F2", "Ortega", "", Visitor);
        // The rows are chosen so that "lee" turns up in different places: as the last name of Ann
        // and Tom, as the first name of I3, and in I4 only after the @, where a search by
        // beginning must not find it.
        Person("I1", "F1", "Ann", "Lee", "ann@example.org", Member);
        Person("I2", "F1", "Tom", "Lee", "", Member, "1");
        Person("I3", "F2", "Lee", "Ortega", "lee.o@example.org", Visitor);
        Person("I4", "F2", "Rosa", "Ortega", "rosa@lee-family.example", Visitor);
        Data.InsertRow("csuser", {{"user_id", "ADMIN"}, {"user_name", "Admin"}, {"email_id", "office@example.org"}});
        Dictionary.Load(Data);
    }

    void Family(const QString& id, const QString& name, const QString& email, const QString& status)
    {
        Data.InsertRow("csfamily", {{"family_id", id}, {"fam_name", name}, {"email1", email}, {"mem_status", status}});
    }

    // An active_ind of "1" marks the person as inactive, contrary to what the column name
    // suggests: Tom has it and is left out of group G1.
    void Person(const QString& id, const QString& family, const QString& first, const QString& last,
                const QString& email, const QString& status, const QString& inactive = "0")
    {
        Data.InsertRow("csind", {{"ind_id", id},
                                 {"family_id", family},
                                 {"first_name", first},
                                 {"last_name", last},
                                 {"email1", email},
                                 {"mem_status", status},
                                 {"active_ind", inactive}});
    }

    // Adds a group with its members and returns its record number, which is what ByGroup expects.
    // With udf1 at "1" inactive people are left out; with an empty udf1 they are listed too. A
    // condition makes the group one that ByGroup does not run.
    int Group(const QString& id, const QString& type, const QStringList& members, const QString& condition = {},
              const QString& share = "PUBLIC", const QString& creator = "ADMIN", const QString& udf1 = "1")
    {
        const int recID = Data.InsertRow("csgroup", {{"group_id", id},
                                                     {"group_name", "Group " + id},
                                                     {"group_type", type},
                                                     {"share_type", share},
                                                     {"condition", condition},
                                                     {"udf1", udf1},
                                                     {"create_by", creator}});
        for (const QString& member : members) {
            // A member row names either a person or a whole family and leaves the other key empty.
            // The first letter of the id decides: "I2" is a person, "F2" a family.
            const bool person = member.startsWith('I');
            Data.InsertRow("csgmember", {{"group_id", id},
                                         {"family_id", person ? QString() : member},
                                         {"ind_id", person ? member : QString()}});
        }
        // The list is read again after each insert, so that the new group can be found by its
        // record number.
        Groups.CreateGroupList();
        return recID;
    }

    static QStringList Names(const TSearchResult& result)
    {
        QStringList names;
        // Rows of people and families have a Name field; those of users have user_name instead.
        for (const TRecord& row : result.Rows)
            names += row.FieldAsString(row.HasField("Name") ? "Name" : "user_name");
        return names;
    }

    // Members are built in the order of their declaration, and Search is given Dictionary and
    // Groups, so it has to come after them. Dictionary is loaded later, in the constructor's body.
    checkin::TDataDictionary Dictionary;
    TGroupData Groups{Data};
    TRecipientSearch Search{Data, Dictionary, Groups, SourceFolder() + "data/reports/"};
};
ON_BOTH_BACK_ENDS(Recipients);

TEST_P(Recipients, NameFindsTheBeginningOfANameOrAddressAndTwoWordsAreFirstAndLast)
{
    using enum TRecipientType;
    struct TCase
    {
        TRecipientType Type;
        QString Text;
        QStringList Expected;
    };
    // One word is matched with the beginning of the first name, the last name or the address; two
    // words are first and last name in that order, so "Lee Ortega" finds only I3. The blank at the
    // end of "Lee " does not make a second word, and the result is the same as for "lee". Tom
    // appears although he is inactive: a search by name does not leave such people out.
    for (const auto& [type, text, expected] : {
             TCase{Individuals, "lee", {"Lee, Ann", "Lee, Tom", "Ortega, Lee"}},
             TCase{Individuals, "rosa@", {"Ortega, Rosa"}},
             TCase{Individuals, "Ann Lee", {"Lee, Ann"}},
             TCase{Individuals, "Lee Ortega", {"Ortega, Lee"}},
             TCase{Individuals, "Lee ", {"Lee, Ann", "Lee, Tom", "Ortega, Lee"}},
             TCase{Families, "lee", {"Lee"}},
             TCase{Families, "lees@", {"Lee"}},
             TCase{Individuals, "Zed", {}},
         }) {
        const TSearchResult result = Search.ByName(type, text);
        EXPECT_EQ(Names(result), expected) << text.toStdString();
        // A search without rows has to report NotFound, not Found with an empty list.
        EXPECT_EQ(result.Outcome, expected.isEmpty() ? TSearchOutcome::NotFound : TSearchOutcome::Found);
    }
    EXPECT_EQ(Names(Search.Users()), QStringList{"Admin"});
    // The address is stored in email_id, but the result offers it as email1, the name that people
    // and families use.
    EXPECT_EQ(Search.Users().Rows.First()->FieldAsString("email1"), "office@example.org");
}

TEST_P(Recipients, MemberStatusFindsPeopleAndFamiliesAndTakesItsCaptionsFromTheDictionary)
{
    const QList<TMemberStatus> statuses = Search.MemberStatuses();
    ASSERT_FALSE(statuses.isEmpty());
    EXPECT_TRUE(std::ranges::is_sorted(statuses, {}, &TMemberStatus::Caption));
    EXPECT_EQ(Names(Search.ByStatus(TRecipientType::Individuals, Visitor)),
              (QStringList{"Ortega, Lee", "Ortega, Rosa"}));
    // Families are matched on their own mem_status, not on that of their people.
    EXPECT_EQ(Names(Search.ByStatus(TRecipientType::Families, Member)), QStringList{"Lee"});

    // The same search has a different caption for people and for families; the window shows it on
    // its radio button.
    EXPECT_EQ(Search.StatusCaption(TRecipientType::Individuals), "Member Status");
    EXPECT_EQ(Search.StatusCaption(TRecipientType::Families), "Family Status");
    EXPECT_EQ(Search.Columns(TRecipientType::Individuals).size(), 4);
    EXPECT_EQ(Search.Columns(TRecipientType::Families).value(1).Caption, "Email");
}

TEST_P(Recipients, FixedGroupListsItsActiveMembersAndAFamilyStandsForAll)
{
    const int people = Group("G1", "I", {"I1", "I2", "F2"});
    // I1 gives Ann, I2 gives nobody because Tom is inactive, and F2 gives both Ortegas: three
    // rows.
    EXPECT_EQ(Names(Search.ByGroup(TRecipientType::Individuals, people)),
              (QStringList{"Lee, Ann", "Ortega, Lee", "Ortega, Rosa"}));
    EXPECT_EQ(Groups.GetRecordCount(), 3);
    // Asked for families, the same group gives F2 itself and the family of its single members, F1,
    // which appears once.
    EXPECT_EQ(Names(Search.ByGroup(TRecipientType::Families, people)), (QStringList{"Lee", "Ortega"}));

    // The empty udf1 lets in the inactive, so F1 now stands for Ann and Tom.
    const int everybody = Group("G2", "F", {"F1"}, {}, "PUBLIC", "ADMIN", "");
    EXPECT_EQ(Names(Search.ByGroup(TRecipientType::Individuals, everybody)), (QStringList{"Lee, Ann", "Lee, Tom"}));
}

TEST_P(Recipients, SameGroupRunsOnceAndAFailedRunIsNotRemembered)
{
    const int people = Group("G1", "I", {"I1"});
    Search.ByGroup(TRecipientType::Individuals, people);
    const QString table = Groups.GetGroupsTempTableName();
    // With the member rows gone a new run would find nobody. Ann can only come from the table of
    // the first run, whose name must therefore stay the same.
    Data.Execute("delete from csgmember");
    EXPECT_EQ(Names(Search.ByGroup(TRecipientType::Individuals, people)), QStringList{"Lee, Ann"});
    EXPECT_EQ(Groups.GetGroupsTempTableName(), table);

    const int described = Group("G3", "I", {"I1"}, "CSIND->AGE > 12");
    EXPECT_EQ(Search.ByGroup(TRecipientType::Individuals, described).Outcome, TSearchOutcome::GroupNotAvailable);
    // The failed run leaves the last good one as it was, table and all.
    EXPECT_EQ(Names(Search.ByGroup(TRecipientType::Individuals, people)), QStringList{"Lee, Ann"});
    EXPECT_EQ(Groups.GetGroupsTempTableName(), table);
    // G3 comes back under the same record number but without a condition. Its member row for I1
    // was added after the delete above and is still there, so this run succeeds, provided that the
    // earlier failure was not kept for that number.
    Data.Execute("delete from csgroup where group_id = 'G3'");
    Data.InsertRow("csgroup", {{"rec_id", described}, {"group_id", "G3"}, {"group_name", "G3"}, {"group_type", "I"}});
    Groups.CreateGroupList();
    EXPECT_EQ(Search.ByGroup(TRecipientType::Individuals, described).Outcome, TSearchOutcome::Found);

    // The members' table goes with the connection.
    const QString last = Groups.GetGroupsTempTableName();
    Data.Disconnect();
    Data.Connect();
    EXPECT_THROW(Data.Query("select * from " + last), EDatabaseError);
}

TEST_P(Recipients, DatabaseWithoutAMemberListHasNoGroupMembers)
{
    const int people = Group("G1", "I", {"I1"});
    // Without the member table the search must report that the group is not available instead of
    // letting a database error through.
    Data.ExecuteScript("drop table csgmember");
    EXPECT_EQ(Search.ByGroup(TRecipientType::Individuals, people).Outcome, TSearchOutcome::GroupNotAvailable);
}

TEST_P(Recipients, PrivateGroupIsListedOnlyForItsCreatorAndThoseItIsSharedWith)
{
    // A is public and listed for everyone. B is private to its creator, and case does not matter:
    // "bob" in the table matches the user "Bob". C belongs to ANN and is shared with BOB below. D
    // has no creator and shows only for an empty user name. E has no name and is not listed for
    // anyone.
    Group("A", "I", {}, {}, "PUBLIC", "BOB");
    Group("B", "I", {}, {}, "private", "bob");
    Group("C", "F", {}, {}, "PRIVATE", "ANN");
    Group("D", "I", {}, {}, "PRIVATE", "");
    Data.InsertRow("csgshare", {{"group_id", "C"}, {"access_to", "BOB"}});
    Data.InsertRow("csgroup", {{"group_id", "E"}, {"group_name", ""}, {"share_type", "PUBLIC"}});
    Groups.CreateGroupList();

    // Without a type all kinds of group are listed. With "F" only C is left of the three that Bob
    // sees.
    const auto listed = [&](const QString& user, std::optional<QString> type = {}) {
        QStringList names;
        for (const TGroupChoice& choice : Groups.LoadGroups(user, type))
            names += choice.Name;
        return names;
    };
    EXPECT_EQ(listed("Bob"), (QStringList{"Group A", "Group B", "Group C"}));
    EXPECT_EQ(listed("ann"), (QStringList{"Group A", "Group C"}));
    EXPECT_EQ(listed(""), (QStringList{"Group A", "Group D"}));
    EXPECT_EQ(listed("bob", "F"), QStringList{"Group C"});
}

/// Chooses the menu entry of that text in the address menu, once it is open.
void ChooseFromMenu(const QString& entry)
{
    // The timer fires from an event loop, which may be the menu's own, so this has to be called
    // before the step that opens the menu.
    QTimer::singleShot(0, [entry] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible()) {
                for (QAction* action : menu->actions()) {
                    if (action->text() == entry)
                        action->trigger();
                }
                // The menu is closed even if no entry matched; left open, it could hold up the
                // test.
                menu->close();
            }
        }
    });
}

TEST_P(Recipients, PicksGoWhereTheUserSaysAndTwiceIsTwice)
{
    TFormEmailSearch form(Search, {.TO = {"first@example.org"}}, 2, {}, nullptr);
    form.show();
    QApplication::processEvents();
    auto& grid = Find<QTableView>(form, "grdResults");
    ASSERT_EQ(grid.model()->rowCount(), 1); // the users, at once

    Click(form, "rbIndividuals");
    Type(form, "edSearch", "lee");
    form.Find();
    ASSERT_EQ(grid.model()->rowCount(), 3);
    // Row 0 is "Lee, Ann". No target has been chosen yet, and both picks go to CC.
    for (int twice = 0; twice < 2; ++twice)
        emit grid.doubleClicked(grid.model()->index(0, 0));
    // Row 2 is "Ortega, Lee", the only one of the three with the address that is then chosen from
    // the menu.
    grid.setCurrentIndex(grid.model()->index(2, 0));
    ChooseFromMenu("lee.o@example.org");
    Click(form, "btnBcc");
    ChooseFromMenu("lee.o@example.org");
    emit grid.customContextMenuRequested(grid.visualRect(grid.model()->index(2, 1)).center());

    // TO keeps the address that the form was opened with and adds the new one after it. In CC the
    // repeated address stays, as picks are not reduced to distinct ones.
    EXPECT_EQ(form.Picked().TO, (QStringList{"first@example.org", "lee.o@example.org"}));
    EXPECT_EQ(form.Picked().CC, (QStringList{"ann@example.org", "ann@example.org"}));
    EXPECT_EQ(form.Picked().BCC, QStringList{"lee.o@example.org"});
    EXPECT_EQ(Find<QLineEdit>(form, "edCc").text(), "ann@example.org; ann@example.org");
}

TEST_P(Recipients, EmptyResultsAndGroupsWithAConditionSayWhy)
{
    Group("G3", "I", {}, "CSIND->AGE > 12");
    TFormEmailSearch form(Search, {}, 1, {}, nullptr);
    form.show();
    QApplication::processEvents();
    Click(form, "rbFamilies");
    Click(form, "rbGroup");
    auto& groups = Find<QComboBox>(form, "cbChoices");
    // No group is chosen in advance, so the first Find below runs without one and reports that
    // there are no records.
    EXPECT_EQ(groups.currentIndex(), -1);

    TUser user;
    user.Answers("There were not any records found for the search type selected.", "OK");
    form.Find();
    groups.setCurrentIndex(groups.findText("Group G3"));
    // G3 has no members either, but its condition comes first: the message names the kind of group
    // and not the empty result.
    user.Answers("Only groups with a fixed list of members can be used.", "OK");
    form.Find();

    Click(form, "rbMemberStatus");
    // Families were chosen at the start and still are, hence the family caption. The same combo
    // box now holds the statuses, and here the first is chosen at once, unlike with groups.
    EXPECT_EQ(Find<QRadioButton>(form, "rbMemberStatus").text(), "Family Status");
    EXPECT_EQ(groups.currentText(), Search.MemberStatuses().first().Caption);
}

} // namespace
} // namespace harbane::email
