/*
 * Tests the people side of the check-in against a database with the Lee family in it: reading a
 * person, who may collect whom, the lists, pass codes, helpers, action codes and pictures. Most
 * tests change rows directly, call the code under test and compare what it returns or what the
 * tables then hold. Several make matching statements fail while a fault object is in scope, to see
 * that a failed change reports false and leaves the earlier state.
 */
#include "checkin/people/actioncodes/ciActionCodeSystem.h"
#include "checkin/people/authorization/ciAuthorization.h"
#include "checkin/people/ciPictures.h"
#include "checkin/people/lists/ciPersonLists.h"
#include "tests/checkin/fixture/TestStation.h"

#include <QBuffer>

namespace harbane::test {
namespace {

using namespace checkin;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class People : public TCheckInTest
{
protected:
    TIndividual Load(const QString& indID)
    {
        EXPECT_TRUE(Lobby.People.AddSingleIndividual(indID, true));
        return Lobby.Person(indID);
    }

    /// "name relationship" of those whom the adult may collect.
    QStringList MayCollect(const QString& adultID)
    {
        QStringList lines;
        for (const TPersonLine& line : LoadAuthorizedForPerson(Data, adultID, Lees.FamilyID, false))
            lines << line.Name + ' ' + line.Relationship;
        return lines;
    }
};
ON_BOTH_BACK_ENDS(People);

TEST_P(People, PersonIsReadWithTextsAndWithoutAnUnlistedPhone)
{
    EXPECT_EQ(AddressLineOfPerson(Load(Lees.Son)), "12 Elm Street, Dayton, OH 45402 555-0100");

    // Without a where clause this changes the whole family. The blank email1 must be passed over,
    // so the first usable address is email3.
    Data.Execute("update csind set prefername = 'Benny', sex = 'M', unl_h_phone = '1', active_ind = '1',"
                 " mem_status = '0000000000000005', email1 = ' ', email3 = 'ben@example.org'");
    Lobby.Config.UsePreferredName = true;
    const TIndividual son = Load(Lees.Son);

    EXPECT_EQ(
        (QStringList{son.NameFull, son.Age, son.Gender, son.RelationStatus, son.MemberStatus, FirstEmailOfPerson(son)}),
        (QStringList{"Benny Lee", "6", "Male", "Son", "Member", "ben@example.org"}));
    EXPECT_EQ(AddressLineOfPerson(son), "12 Elm Street, Dayton, OH 45402 Ph#: Unlisted");
    EXPECT_EQ(son.Relation, TRelationTypes::rtSon);
    // In active_ind a '1' marks someone as inactive, the reverse of what the column's name
    // suggests.
    EXPECT_FALSE(son.Active);

    EXPECT_FALSE(Lobby.People.AddSingleIndividual("nobody", false));
    // The son was loaded twice and an unknown ID once, yet one person is held: loading again
    // replaces, and a failed load adds nobody.
    EXPECT_EQ(Lobby.People.IndividualCount(), 1);
}

TEST_P(People, AllergiesAndPassCodesAreFoundWhereTheTablesHeedCase)
{
    const TItemData eggs = AddAllergy(Data, "Eggs");
    const TItemData nuts = AddAllergy(Data, "Nuts");
    // Makes comparisons heed case on either back end. The allergy rows, one of them under the
    // lower-case "udf3", and the pass code in the wrong case must still be found.
    if (Data.RDBMS()) {
        Data.ExecuteScript("alter table csattr modify tbl_name varchar(30) collate utf8mb4_bin");
    } else {
        // A copy made by "create table as" loses the columns' collations.
        for (const QString table : {"csattr", "csreftbl", "ciindividuals"}) {
            Data.ExecuteScript(
                QString("create table copy as select * from %1; drop table %1; alter table copy rename to %1")
                    .arg(table));
        }
    }
    GiveAllergy(Data, Lees.Son, eggs);
    Data.InsertRow("csattr", {{"ind_id", Lees.Son}, {"tbl_name", "udf3"}, {"tbl_id", nuts.StringID}});

    EXPECT_THAT(Load(Lees.Son).Options.AllergyIDList, ElementsAre(eggs, nuts));
    EXPECT_TRUE(PassCodeExists(Data, Lees.PassCode.toLower()));
    Lobby.Lists.Initialize(Data);
    EXPECT_THAT(Lobby.Lists.ListAllergies, ElementsAre(eggs, nuts));
}

// A withdrawn pair is a decision that the automatic ways must respect. Ben stays off his father's
// list after both of them and returns only with TWithdrawnPairs::Restore, while the baby's deleted
// pairs are simply made again.
TEST_P(People, BarredAdultIsRestoredOnlyOnPurpose)
{
    Data.Execute("delete from ciauthorized where hbpersonid = :baby", {{"baby", Lees.Baby}});
    ASSERT_TRUE(SetAuthorization(Data, Lees.Son, Lees.Father, false));

    EXPECT_TRUE(AuthorizeHeadAndSpouse(Data, Lees.FamilyID));
    EXPECT_TRUE(AutoAuthorize(Data, {.HeadsAndSpouses = true, .FromAge = 30}));
    EXPECT_THAT(MayCollect(Lees.Father),
                ElementsAre("Tom Lee Head of Household", "Ann Lee Spouse", "Eve Lee Daughter", "Zoe Lee Daughter"));
    const QList<TAuthorizedLine> pairs = LoadAuthorizedList(Data);
    // Two adults times five family members, with the withdrawn pair counted as well.
    EXPECT_EQ(pairs.size(), 10);
    EXPECT_EQ(std::ranges::count(pairs, true, &TAuthorizedLine::Withdrawn), 1);

    {
        const TStatementFault fault(Data, "update");
        EXPECT_FALSE(AuthorizeHeadAndSpouse(Data, Lees.FamilyID, TWithdrawnPairs::Restore));
    }
    EXPECT_TRUE(AuthorizeHeadAndSpouse(Data, Lees.FamilyID, TWithdrawnPairs::Restore));
    EXPECT_THAT(MayCollect(Lees.Father), testing::Contains("Ben Lee Son"));
}

TEST_P(People, AutoAuthorizeStaysInsideTheFamily)
{
    const TTestFamily parks = AddFamily(Data, 2, "Park");
    Data.Execute("delete from ciauthorized");
    // People with an empty family_id must not be taken for one family, so the Park father ends up
    // with himself alone. The asterisk marks someone from outside the family that MayCollect asks
    // about.
    Data.Execute("update csind set family_id = '' where last_name = 'Park'");
    Data.Execute("update csind set birth_dt = '' where ind_id <> :son", {{"son", Lees.Son}});
    {
        // A fault part of the way through must leave no pairs behind, not even those of the heads
        // and spouses.
        const TStatementFault fault(Data, "vage");
        EXPECT_FALSE(AutoAuthorize(Data, {.HeadsAndSpouses = true, .FromAge = 5}));
        EXPECT_EQ(Count("ciauthorized"), 0);
    }

    EXPECT_TRUE(AutoAuthorize(Data, {.HeadsAndSpouses = true, .FromAge = 5}));
    // The son is 6 and his birth date is kept, so FromAge 5 lets him collect all five. His
    // sister's date is empty, and an unknown age does not qualify.
    EXPECT_EQ(MayCollect(Lees.Son).size(), 5);
    EXPECT_THAT(MayCollect(Lees.Daughter), IsEmpty());
    EXPECT_THAT(MayCollect(parks.Father), ElementsAre("Tom Park Head of Household *"));

    // The same pair given twice must make one row.
    EXPECT_TRUE(AuthorizePairs(Data, {{parks.Baby, Lees.Daughter}, {parks.Baby, Lees.Daughter}}));
    EXPECT_THAT(MayCollect(Lees.Daughter), ElementsAre("Zoe Park Daughter *"));
    EXPECT_THAT(LoadAuthorizedList(Data), testing::Contains(Field(&TAuthorizedLine::Authorized, "Eve Lee*")).Times(1));
}

// The outer transaction is left without a commit, so its end rolls back the ten pairs. Had
// AutoAuthorize committed by itself, they would still be there.
TEST_P(People, AutoAuthorizeInsideAnOpenTransactionCommitsNothingItself)
{
    Data.Execute("delete from ciauthorized");
    {
        TWriteTransaction wizard(Data);
        ASSERT_TRUE(AutoAuthorize(Data, {.HeadsAndSpouses = true}));
        EXPECT_EQ(Count("ciauthorized"), 10);
    }
    EXPECT_EQ(Count("ciauthorized"), 0);
}

TEST_P(People, ListsLeaveOutWhoDoesNotBelong)
{
    AddFamily(Data, 2, "Leeds");
    AddFamily(Data, 3, "Park");
    // "Leeds" also begins with "le" and is left out for being inactive, while "Park" does not
    // match the name.
    Data.Execute("update csfamily set active_ind = case when fam_name like 'Leeds%' then '1' else '' end");
    EXPECT_THAT(LoadFamiliesByName(Data, "le"), ElementsAre(Field(&TFamilyLine::FamilyID, Lees.FamilyID)));
    EXPECT_EQ(LoadFamilyMembers(Data, Lees.FamilyID, false).size(), 5);

    Data.InsertRow("csreftbl", {{"tbl_name", "SUNDAYSCHL"}, {"tbl_id", "S1"}, {"descs", "Juniors"}});
    Data.InsertRow("csattr", {{"ind_id", Lees.Son}, {"tbl_name", "SUNDAYSCHL"}, {"tbl_id", "S1"}});
    EXPECT_THAT(LoadClassActivityMembers(Data, LoadClassActivityCombo(Data).value(0), false),
                ElementsAre(Field(&TPersonLine::IndID, Lees.Son)));
    // Without a table name the code is looked up across the tables; with one, a code from another
    // table is not found.
    EXPECT_EQ(LookupReferenceDescription(Data, {}, "S1"), "Juniors");
    EXPECT_EQ(LookupReferenceDescription(Data, "RELATION", "S1"), "");
}

TEST_P(People, PassCodeAndHelperFlagMakeTheRowThatTheyNeed)
{
    SetPersonPassCode(Data, "ONE", Lees.Mother, Lees.FamilyID);
    SetPersonPassCode(Data, "TWO", Lees.Mother, Lees.FamilyID);
    // "ONE" is no longer her code, so clearing it must leave "TWO" alone. The counter stands at 2
    // because a code was set twice.
    ClearPersonPassCode(Data, "ONE", Lees.Mother);
    EXPECT_EQ(LoadPersonCheckInInfo(Data, Lees.Mother).PassCode, "TWO");
    EXPECT_EQ(Count("ciindividuals where passcodecnt = 2"), 1);
    ClearPersonPassCode(Data, "TWO", Lees.Mother);
    EXPECT_FALSE(PassCodeExists(Data, "TWO"));

    EXPECT_TRUE(SetTeacherHelper(Data, Lees.Mother) && SetTeacherHelper(Data, Lees.Son));
    EXPECT_TRUE(ClearTeacherHelper(Data, Lees.Mother));
    // With the update failing, the call returns false and the son keeps his helper flag, so he is
    // the one helper left after his mother's was cleared.
    const TStatementFault fault(Data, "update");
    EXPECT_FALSE(ClearTeacherHelper(Data, Lees.Son));
    EXPECT_THAT(Rows("select hbpersonid from ciindividuals where helper = 1"), ElementsAre(Lees.Son));
}

TEST_P(People, ActionCodesAreReplacedWholeAndGoWithTheirCode)
{
    TActionCodeSystem codes(Data);
    ASSERT_TRUE(codes.InsertUpdateActionCode({0, "A1", "Custody", true}));
    ASSERT_TRUE(codes.InsertUpdateActionCode({0, "B", "Runs", true}));
    const TActionCode custody = codes.ActionCodeInfoList()[0];
    const TActionCode runner{codes.ActionCodeInfoList()[1].ID, "B2", "Runs off", false};
    ASSERT_TRUE(codes.InsertUpdateActionCode(runner));
    EXPECT_TRUE(codes.IsActionCodeUsed("B2"));
    // A code does not clash with itself when its own ID is left out of the search, and "b2"
    // differs from "B2" by case.
    EXPECT_FALSE(codes.IsActionCodeUsed("B2", runner.ID) || codes.IsActionCodeUsed("b2"));

    ASSERT_TRUE(codes.SaveIndividualsActionCodes(Lees.Son, {runner.ID, custody.ID}));
    {
        // Replacing the set removes the old rows and inserts the new ones. When the insert fails,
        // both old codes must still be there, in the order they were saved.
        const TStatementFault fault(Data, "insert");
        EXPECT_FALSE(codes.SaveIndividualsActionCodes(Lees.Son, {custody.ID}));
    }
    EXPECT_THAT(codes.LoadIndividualActionCodes(Lees.Son), ElementsAre(runner, custody));
    EXPECT_THAT(codes.LoadAvailableActionCodes({custody}), ElementsAre(runner));
    EXPECT_THAT(codes.LoadIndividualsWithActionCodes(false), ElementsAre(Field(&TPersonLine::Name, "Ben Lee")));

    ASSERT_TRUE(codes.DeleteActionCode(runner.ID));
    EXPECT_THAT(codes.ActionCodeInfoList(), ElementsAre(custody));
    // Deleting the code takes its link to the son along, so one of his two links remains.
    EXPECT_EQ(Count("ciactioncodelookup"), 1);
}

TEST_P(People, PictureFileIsSquareAndStaysInItsFolder)
{
    QImage portrait(20, 10, QImage::Format_RGB32);
    portrait.fill(Qt::black);
    QBuffer jpeg;
    ASSERT_TRUE(portrait.save(&jpeg, "jpeg"));
    // The owner ID looks like a path upwards. The file must still land directly in the folder that
    // was asked for.
    Data.InsertRow("cspicture", {{"owner_id", "../7"}, {"pict", jpeg.data()}});

    const QString file = GetOwnerPictureFile(Data, "../7", TestFolder());
    EXPECT_EQ(QFileInfo(file).canonicalPath(), QDir(TestFolder()).canonicalPath());
    // The 20 x 10 portrait comes out as a square of 250 x 250.
    EXPECT_EQ(QImage(file).size(), QSize(250, 250));
    EXPECT_EQ(GetOwnerPictureFile(Data, Lees.Son, TestFolder()), "");
}

} // namespace
} // namespace harbane::test
