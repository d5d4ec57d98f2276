/*
 * Saves new and changed profiles through TProfileSave on both database back ends and then reads
 * the tables directly to see what was stored. A save spans the person, the family, the history,
 * the picture, the lists and the check-in data, and the tests require it to happen completely or
 * not at all. They also cover what the save derives by itself, such as family names and audit
 * rows, and the codes it refuses because somebody else has them. The fixture offers a ready new
 * household, F9 with its head P1, while the Lees are a family that is already stored.
 */
#include "checkin/people/authorization/ciAuthorization.h"
#include "checkin/people/ciMembershipSettings.h"
#include "checkin/people/profile/envelope/ciEnvelopeNumbers.h"
#include "checkin/people/profile/save/ciFamilyNames.h"
#include "checkin/people/profile/save/ciProfileSave.h"
#include "common/system/VXFiles.h"
#include "tests/checkin/fixture/TestStation.h"
#include "tests/support/TestDatabaseClient.h"

namespace harbane::test {
namespace {

using namespace checkin;
using enum TVisitorType;
using enum TFamilyEntryType;
using testing::ElementsAre;
using testing::IsEmpty;

// The values are the field numbers that a change carries. The history stores them padded to five
// digits, so Title appears there as 00072. The enum is unscoped so that its names convert to the
// int that Typed expects.
enum TField { City = 2, First = 36, Last = 37, Envelope = 46, Address = 70, Title = 72, Phone = 79, Unlisted = 499 };

// Builds the field changes in the order given, which is also the order in which the history lists
// them. The middle member of each change stays empty.
QList<TFieldChange> Typed(const std::vector<std::pair<int, QString>>& values)
{
    QList<TFieldChange> fields;
    for (const auto& [id, value] : values)
        fields.append({id, {}, value});
    return fields;
}

class ProfileSave : public TCheckInTest
{
protected:
    /// Everything that a save can write, as counts and as the columns that it changes in place.
    QStringList Snapshot()
    {
        // These three tables are compared by content, since a save may update a row without
        // changing the number of rows. The tables below are compared by count.
        QStringList rows = Rows("select * from csind order by ind_id") + Rows("select * from ciindividuals")
                           + Rows("select * from ciauthorized");
        for (const char* table : {"csfamily", "cshistory", "cspicture", "csattr", "ciattributes", "ciindividualevents"})
            rows.append(QString::number(Count(table)));
        return rows;
    }

    // Gives the title and message of a refused save, or an empty string when the save went
    // through. Other exceptions are not caught here, so a lost connection cannot pass for a
    // refusal.
    QString Refusal(const QString& indID, const TProfileChanges& changes)
    {
        try {
            Save.SaveProfileChanges(indID, changes);
        } catch (const ESaveFailed& failure) {
            return failure.Title() + ": " + failure.Message();
        }
        return {};
    }

    THBSettings Settings;
    // Must stay below Settings, because members are initialised in the order of declaration. A
    // test may still change Settings or Lobby.Config afterwards: the next save goes by the new
    // values.
    TProfileSave Save{Lobby.Data, Lobby.Config, Lobby.Dictionary, Settings};
    const TNewProfile Head{"F9", "P1", vtHead, etNewFamily};
    // The accent, the apostrophe and the line break are deliberate test data: they have to come
    // through the SQL, the generated names and the history unharmed.
    const TProfileChanges Sean{.Fields = Typed({{Title, "Mr."},
                                                {First, "Seán"},
                                                {Last, "O'Brien"},
                                                {Address, "1 Elm St\r\nApt 2"},
                                                {City, "Cork"},
                                                {Unlisted, "1"}})};
};
ON_BOTH_BACK_ENDS(ProfileSave);

TEST_P(ProfileSave, NewHouseholdGetsItsFamilyNamesAddressAndHistory)
{
    Save.SaveNewProfile(Head, Sean);

    // The person's addr1 holds the address lines with a bar after each one, "1 Elm St|Apt 2|".
    // Together with the bar that Rows puts between columns this gives the double bar before 000.
    EXPECT_THAT(Rows("select family_id, relat_cd, active_ind, photo_ind, last_name, addr1, loc_id, create_by"
                     " from csind where ind_id = 'P1'"),
                ElementsAre("F9|0000000000000001|0|0|O'Brien|1 Elm St|Apt 2||000|admin"));
    // Unlike the person's row, the family's row keeps the line break in addr1. With no spouse, the
    // names are built from the head alone, and only the mail name uses the title.
    EXPECT_THAT(
        Rows("select head, spouse, group_name, salutation, fam_name, mail_name, addr1, city, unl_addr, create_by"
             " from csfamily where family_id = 'F9'"),
        ElementsAre("Seán||O'Brien|Seán|O'Brien, Seán|Mr. Seán O'Brien|1 Elm St\r\nApt 2|Cork|1|admin"));
    // The order is fixed: first the two new rows, family before person, then the three generated
    // family names, then the typed fields. Only the generated names carry a description.
    EXPECT_THAT(Rows("select action, target_id, tbl_name, field_id, new_value, descs from cshistory order by rec_id"),
                ElementsAre("Insert|F9|CSFAMILY|||", "Insert|P1|CSIND|||",
                            "Insert|F9|CSFAMILY|00068|Seán|Salutation was changed to Seán",
                            "Insert|F9|CSFAMILY|00067|O'Brien, Seán|Directory Name was changed to O'Brien, Seán",
                            "Insert|F9|CSFAMILY|00069|Mr. Seán O'Brien|Mail Name was changed to Mr. Seán O'Brien",
                            "Insert|P1|CSIND|00072|Mr.|", "Insert|P1|CSIND|00036|Seán|",
                            "Insert|P1|CSIND|00037|O'Brien|", "Insert|P1|CSIND|00070|1 Elm St\r\nApt 2|",
                            "Insert|P1|CSIND|00002|Cork|", "Insert|P1|CSIND|00499|1|"));
}

TEST_P(ProfileSave, NewMemberNeitherBlanksNorListsTheFamilysAddress)
{
    Save.SaveNewProfile(Head, Sean);
    // A different user saves from here on, so create_by must still say admin while update_by says
    // clerk.
    Lobby.Config.UserID = "clerk";

    // The spouse brings a phone number, which the family lacks, but no city, and an Unlisted of 0.
    // The family must gain the phone and keep both Cork and its own flag of 1. Her last name Ray
    // does not show in the family names, which go by the head's.
    Save.SaveNewProfile(
        {"F9", "P2", vtSpouse, etAddFamilyMember},
        {.Fields = Typed({{Title, "Mrs."}, {First, "Zoë"}, {Last, "Ray"}, {Phone, "555-0100"}, {Unlisted, "0"}})});
    // Somebody who is neither head nor spouse leaves the family names alone, and vtOther is stored
    // as an empty relationship code.
    Save.SaveNewProfile({"F9", "P3", vtOther, etAddFamilyMember}, {.Fields = Typed({{First, "Nan"}, {Last, "Ray"}})});

    EXPECT_THAT(ClientRows(Database.Settings(),
                           "select fam_name, mail_name, city, h_phone, unl_addr, create_by, update_by from csfamily"
                           " where family_id = 'F9'"),
                ElementsAre("O'Brien, Seán & Zoë|Mr. & Mrs. Seán O'Brien|Cork|555-0100|1|admin|clerk"));
    EXPECT_EQ(Count("csind where ind_id = 'P3' and relat_cd = ''"), 1);
}

TEST_P(ProfileSave, UpdatingFamilyNamesKeepsTheSalutationUnlessTheChurchWantsItUpdated)
{
    // Queries anew on each call, so the same lambda shows the state before and after an update.
    const auto names = [&] {
        return Rows("select spouse, salutation, fam_name from csfamily where family_id = :f", {{"f", Lees.FamilyID}});
    };
    // Hand-written names that differ from what would be generated, so that an overwrite can be
    // seen.
    Data.Execute("update csfamily set salutation = 'Dear Lees', fam_name = 'The Lees'");
    Data.Execute("update csind set prefername = 'Annie' where ind_id = :p", {{"p", Lees.Mother}});

    // With the setting off, the spouse column still follows the new preferred name, but the
    // salutation and directory name stay as they were written.
    ASSERT_TRUE(Save.UpdateFamilyNames(Lees.FamilyID));
    EXPECT_THAT(names(), ElementsAre("Annie|Dear Lees|The Lees"));

    Settings.UpdateFamilySalution = true;
    {
        // The inner scope ends the fault, so the call after it can succeed. A failed update is
        // reported as false here and not as an exception.
        const TStatementFault fault(Lobby.Data, "update csfamily");
        EXPECT_FALSE(Save.UpdateFamilyNames(Lees.FamilyID));
    }
    ASSERT_TRUE(Save.UpdateFamilyNames(Lees.FamilyID));
    EXPECT_THAT(names(), ElementsAre("Annie|Tom & Annie|Lee, Tom & Annie"));
}

// Needs no database: BuildFamilyNames works from the couple and the options alone.
TEST(FamilyNames, FollowWhoIsThereAndAlive)
{
    const TIndividual_Lite tom{.Title = "Mr.", .NameFirst = "Tom", .NameLast = "Lee"};
    // The member code 0000000000000007 marks a person who has died. Such a person is left out of
    // all three names, whether in the first or the second place.
    const TIndividual_Lite lateTom{
        .Title = "Mr.", .NameFirst = "Tom", .NameLast = "Lee", .MemberCD = "0000000000000007"};
    const TIndividual_Lite ann{.NameFirst = "Ann", .NameLast = "Ray"};
    const TIndividual_Lite drAnn{.Title = "Dr.", .NameFirst = "Ann", .NameLast = "Ray"};
    // Each expected text is salutation, directory name and mail name. The formal mail name joins
    // the titles only if both have one: Mr. and Dr. give "Mr. & Dr. Tom Lee", with an ampersand
    // although NameConnector is " and ". If Ann has no title, it names Tom alone. The casual form
    // uses the first names and the connector instead. An empty couple gives three empty names.
    const std::vector<std::tuple<TCouple, bool, QString>> cases{
        {{tom, ann}, false, "Tom and Ann|Lee, Tom and Ann|Mr. Tom Lee"},
        {{tom, drAnn}, false, "Tom and Ann|Lee, Tom and Ann|Mr. & Dr. Tom Lee"},
        {{ann, tom}, false, "Ann and Tom|Ray, Ann and Tom|Ann Ray"},
        {{tom, ann}, true, "Tom and Ann|Lee, Tom and Ann|Tom and Ann Lee"},
        {{lateTom, ann}, true, "Ann|Ray, Ann|Ann Ray"},
        {{ann, lateTom}, true, "Ann|Ray, Ann|Ann Ray"},
        {{{}, drAnn}, false, "Ann|Ray, Ann|Dr. Ann Ray"},
        {{}, false, "||"},
    };
    for (const auto& [couple, casual, expected] : cases) {
        const TFamilyNames names = BuildFamilyNames(couple, {.UseCasualName = casual, .NameConnector = " and "});
        EXPECT_EQ(names.Salutation + '|' + names.DirectoryName + '|' + names.MailName, expected);
    }
}

TEST_P(ProfileSave, WhicheverStatementFailsNothingIsStoredAndTheNextTryStoresAll)
{
    // A copy, since Sean is const. The extra parts make the save write to the picture, allergy,
    // authorization and default event tables as well, which gives the loop below more statements
    // to break.
    TProfileChanges changes = Sean;
    changes.Picture = "jpeg";
    changes.CheckIn = {.PassCode = "ABC123",
                       .Allergies = {.Added = {AddAllergy(Data, "Nuts").StringID}},
                       .Authorized = {.Added = {Lees.Son}},
                       .DefaultEvents = QList<TDefaultEvent>{{Nursery, 0}}};
    const QStringList before = Snapshot();

    QStringList messages;
    // Round n makes the nth statement fail, so the failure moves one statement further each time.
    // The loop ends when n exceeds the number of statements and the save succeeds. There is no
    // upper limit, because that number may differ between back ends and change with the code.
    for (int n = 1;; ++n) {
        const TStatementFault fault(Lobby.Data, n);
        try {
            Save.SaveNewProfile(Head, changes);
            // Proves that the save succeeded because the fault was never reached, not because an
            // error was swallowed.
            ASSERT_FALSE(fault.Struck());
            break;
        } catch (const ESaveFailed& failure) {
            messages.append(failure.Message());
            // Compares after each failure, so a partial write is pinned to the statement number n
            // that caused it.
            ASSERT_EQ(Snapshot(), before) << n;
        }
    }

    // The message must name the position and the SQL of the statement that failed.
    EXPECT_THAT(messages, testing::Contains(HasText(" Idx:2 sql: insert into csind")));
    Lobby.Identify("P1");
    EXPECT_EQ(Lobby.Person(Lees.Son).NameFirst, "Ben");
    EXPECT_THAT(Rows("select hbfamilyid, passcode from ciindividuals where hbpersonid = 'P1'"),
                ElementsAre("F9|ABC123"));
    EXPECT_EQ(Count("csattr where ind_id = 'P1' and tbl_name = 'UDF3'"), 1);
    EXPECT_EQ(Count("ciindividualevents where hbpersonid = 'P1'"), 1);

    // Even an empty set of changes updates csind, so the fault is hit. A lost connection must
    // arrive as EDatabaseError and not as ESaveFailed.
    const TStatementFault fault(Lobby.Data, "update csind", TDatabaseFailure::ConnectionLost);
    EXPECT_THROW(Save.SaveProfileChanges("P1", {}), EDatabaseError);
}

TEST_P(ProfileSave, CodeThatIsSomebodyElsesByNowIsRefused)
{
    const QStringList before = Snapshot();
    // The lower-case copy must still clash, so pass codes are compared without regard to case.
    EXPECT_THAT(Refusal(Lees.Son, {.CheckIn = {.PassCode = Lees.PassCode.toLower()}}), HasText("is already assigned"));
    EXPECT_THAT(Refusal(Lees.Son, {.CheckIn = {.KeyFobCode = Lees.KeyFob}}), HasText("key fob code is in use"));
    EXPECT_THAT(Refusal(Lees.Son, {.Fields = Typed({{Envelope, Lees.EnvelopeNumber}})}),
                HasText("Envelope Number Used"));
    EXPECT_THAT(Refusal("gone", {.Fields = Typed({{First, "Al"}})}), HasText("no longer in the database"));
    EXPECT_EQ(Snapshot(), before);

    // The same three values are accepted for the father, who already owns them: only another
    // person's code counts as taken.
    EXPECT_EQ(Refusal(Lees.Father, {.Fields = Typed({{Envelope, Lees.EnvelopeNumber}}),
                                    .CheckIn = {.KeyFobCode = Lees.KeyFob, .PassCode = Lees.PassCode}}),
              "");
    // An empty pass code removes the stored one and leaves null in the column, not an empty
    // string.
    EXPECT_EQ(Refusal(Lees.Father, {.CheckIn = {.PassCode = ""}}), "");
    EXPECT_EQ(Count("ciindividuals where hbpersonid = :p and passcode is null", {{"p", Lees.Father}}), 1);
}

// Removing somebody leaves a row with authorized = 0 instead of no row. That row is what keeps the
// son withdrawn when a sibling is added and when the head and spouse are authorized again. Only
// naming a person under Added, as for the baby, lifts the withdrawal.
TEST_P(ProfileSave, WithdrawalOutlivesLaterEditsAndANewSibling)
{
    Save.SaveProfileChanges(Lees.Father, {.CheckIn = {.Authorized = {.Removed = {Lees.Son}}}});
    Save.SaveProfileChanges(Lees.Father, {.CheckIn = {.Authorized = {.Removed = {Lees.Baby}}}});
    Save.SaveProfileChanges(Lees.Father, {.CheckIn = {.Authorized = {.Added = {Lees.Baby}}}});
    Save.SaveNewProfile({Lees.FamilyID, "P5", vtSon, etAddFamilyMember}, {.Fields = Typed({{First, "Al"}})});
    ASSERT_TRUE(AuthorizeHeadAndSpouse(Data, Lees.FamilyID));

    EXPECT_THAT(ClientRows(Database.Settings(), "select hbpersonid from ciauthorized where authorized = 0"),
                ElementsAre(Lees.Son));
    Lobby.Identify(Lees.Father);
    EXPECT_THAT(IDsOf(Lobby.People.Individuals()),
                testing::UnorderedElementsAre(Lees.Father, Lees.Mother, Lees.Daughter, Lees.Baby, "P5"));
}

// A save carries only what was added and removed, not the full list. Nuts is in neither list and
// must stay, eggs and the ramp are added although they are stored already, and milk goes. What
// remains is one row each for nuts, eggs, ramp and bag.
TEST_P(ProfileSave, WhatAKioskStoredMeanwhileSurvivesAndIsNotDoubled)
{
    const TItemData nuts = AddAllergy(Data, "Nuts"), eggs = AddAllergy(Data, "Eggs"), milk = AddAllergy(Data, "Milk");
    const TItemData ramp = AddReferenceItem(Data, TReferenceKind::SpecialNeed, "Ramp");
    const TItemData bag = AddReferenceItem(Data, TReferenceKind::DropOffItem, "Bag");
    for (const TItemData& allergy : {nuts, eggs, milk})
        GiveAllergy(Data, Lees.Son, allergy);
    GiveReferenceItem(Data, Lees.Son, ramp);
    // Existing rows may spell the table name in lower case, and the save has to recognise them on
    // both back ends. Otherwise eggs would be doubled and milk would not be found.
    Data.Execute("update csattr set tbl_name = 'udf3'");

    Save.SaveProfileChanges(Lees.Son, {.CheckIn = {.Allergies = {.Added = {eggs.StringID}, .Removed = {milk.StringID}},
                                                   .Needs = {.Added = {ramp.ID}},
                                                   .DropOffItems = {.Added = {bag.ID}}}});

    EXPECT_THAT(Rows("select tbl_id from csattr order by rec_id"), ElementsAre(nuts.StringID, eggs.StringID));
    EXPECT_THAT(Rows("select typeid from ciattributes order by id"), ElementsAre("1", "4"));
}

TEST_P(ProfileSave, PictureListsAndPrivacyFlagAreStoredAndAudited)
{
    const auto pictures = [&] { return Rows("select owner_id, pict_type, udf1, length(pict) from cspicture"); };
    // The length is passed because the data contains a zero byte, at which a plain C string would
    // end. All 3 bytes must be stored.
    Save.SaveProfileChanges(Lees.Son, {.Lists = {{7, "SUNDAYSCHL", {"11", "12"}}}, .Picture = QByteArray("a\0b", 3)});
    // Unlike the allergies, a list here is the complete new state: 11 is missing from it and goes.
    // No picture is given, which leaves the stored one alone.
    Save.SaveProfileChanges(Lees.Son, {.Lists = {{7, "SUNDAYSCHL", {"12"}}}, .PhotoUnlisted = true});
    EXPECT_THAT(pictures(), ElementsAre(Lees.Son + "|jpg|IND|3"));
    EXPECT_THAT(Rows("select tbl_id from csattr"), ElementsAre("12"));
    EXPECT_THAT(Rows("select ind_id, update_by from csind where photo_ind = '1'"), ElementsAre(Lees.Son + "|admin"));

    Save.SaveProfileChanges(Lees.Son, {.Picture = "other"});
    EXPECT_THAT(pictures(), ElementsAre(Lees.Son + "|jpg|IND|5"));
    // An empty picture is a request to remove it, which differs from giving none.
    Save.SaveProfileChanges(Lees.Son, {.Picture = QByteArray()});
    EXPECT_THAT(pictures(), IsEmpty());
    EXPECT_THAT(Rows("select action, field_id, new_value, descs from cshistory order by rec_id"),
                ElementsAre("Insert|00007|11|", "Insert|00007|12|", "Insert|||Profile Picture Inserted",
                            "Insert|00007|12|", "Update|||Profile Picture Updated",
                            "Update|||Profile Picture Removed"));
}

// The query joins the person to the picture and the family. A second picture must not double the
// row, and a missing family must not drop it.
TEST_P(ProfileSave, ProfileQueryGivesOneRowWithEveryColumnDespiteTwoPicturesAndNoFamily)
{
    for (const char* picture : {"one", "two"})
        Data.InsertRow("cspicture", {{"owner_id", Lees.Son}, {"pict", QByteArray(picture)}});
    Data.Execute("delete from csfamily");
    const QString file =
        Lobby.Config.CIAppPath + "sql/" + Data.Dialect().Name() + "/sql_select_ind_family_data_raw.sqldata";

    const THBQuery rows = Data.Query(QString::fromUtf8(ReadFileBytes(file)), {{"pindid", Lees.Son}});

    ASSERT_EQ(rows.RecordCount(), 1);
    EXPECT_EQ(rows[0].FieldAsBlob("ind_pict"), "one");
    // The expected columns come from the tables themselves, so a column added to csind or csfamily
    // fails here until the query delivers it with its prefix.
    for (const auto& [table, prefix] : {std::pair{"csind", "ind_"}, {"csfamily", "fam_"}}) {
        const THBQuery stored = Data.Query(QString("select * from ") + table);
        for (const TFieldDef& column : stored.Fields())
            EXPECT_TRUE(rows[0].HasField(prefix + column.Name)) << qPrintable(column.Name);
    }
}

TEST_P(ProfileSave, NextEnvelopeNumberFollowsTheHighestWholeNumber)
{
    Data.Execute("update csind set env_no = ''");
    EXPECT_EQ(NextEnvelopeNumber(Data), 1);

    // As text 99 would sort above 120, so the numbers must be compared as numbers. 500B is not a
    // whole number and the twenty digits do not fit an integer, so both are passed over. The
    // highest is 120, and the suggestions run from 121 to 131.
    for (const auto& [person, number] :
         {std::pair{Lees.Father, "99"}, {Lees.Mother, "120"}, {Lees.Son, "500B"}, {Lees.Baby, "99999999999999999999"}})
        Data.Execute("update csind set env_no = :n where ind_id = :p", {{"n", number}, {"p", person}});
    EXPECT_EQ(EnvelopeSuggestions(Data).join(' '), "121 122 123 124 125 126 127 128 129 130 131");
}

} // namespace
} // namespace harbane::test
