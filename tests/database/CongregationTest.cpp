/*
 * Checks the sample congregation that AddCongregation writes into an empty database. One test
 * compares the number of people with the number asked for, one looks up the first family by the
 * codes that the call returns, and one searches a large congregation for rows that contradict each
 * other. Nearly all checks are SQL, run through Count for a number of rows or through Lines for
 * their text.
 */
#include "database/Congregation.h"
#include "tests/database/Contents.h"
#include "tests/support/TestDatabase.h"

using namespace harbane;
using namespace harbane::test;
using testing::ElementsAre;

namespace {

/// SQLite alone: that MariaDB gets the same rows is tested with the schemas.
class Congregation : public TDatabaseTest
{
};
INSTANTIATE_TEST_SUITE_P(, Congregation, testing::Values(TBackEnd::SQLite), BackEndName);

TEST_P(Congregation, HasExactlyThePeopleAskedFor)
{
    for (const int people : {1, 2, 7, 333}) {
        // The transaction is never committed, so the rows are gone at the end of the round.
        // Without that, the second round would count 1 + 2 people.
        const TWriteTransaction undone(Data);
        AddCongregation(Data, people);
        EXPECT_EQ(Count("csind"), people);
        EXPECT_EQ(Count("ciauthorized where authpersonid not in (select ind_id from csind) "
                        "or hbpersonid not in (select ind_id from csind)"),
                  0);
    }
}

TEST_P(Congregation, FirstFamilyIsAsDocumented)
{
    const TSampleFamily family = AddCongregation(Data, 11);

    // The three codes must belong to one and the same person, or the join finds no row.
    EXPECT_THAT(Lines(Data,
                      "select first_name, last_name, passcode from csind join ciindividuals on hbpersonid = ind_id "
                      "where passcode = :code and keyfobcode = :fob and env_no = :envelope",
                      {{"code", family.PassCode}, {"fob", family.KeyFob}, {"envelope", family.EnvelopeNumber}}),
                ElementsAre("Seán|O'Brien|KXK787"));
    // Zoe is the third member of the family. The list below holds the people recorded for her, and
    // the 0 marks one who is listed but may not collect her.
    const TParams zoe{{"zoe", family.MemberIDs.at(2)}};
    EXPECT_THAT(Lines(Data,
                      "select first_name, authorized from ciauthorized join csind on ind_id = authpersonid "
                      "where hbpersonid = :zoe order by ind_id",
                      zoe),
                ElementsAre("Seán|1", "Renée|1", "Jürgen|1", "Victor|0"));
    EXPECT_THAT(Lines(Data,
                      "select descs from csattr a join csreftbl r on r.tbl_id = a.tbl_id "
                      "where ind_id = :zoe and a.tbl_name = 'UDF3' order by descs",
                      zoe),
                ElementsAre("Peanuts", "Tree Nuts"));
}

TEST_P(Congregation, IsConsistent)
{
    // A fixed clock makes the dates below predictable. The log runs over 51 weeks, from Sunday 12
    // March 2023 to Sunday 3 March 2024, and has nothing yet for the current day.
    SetNow("2024-03-10 08:00"); // a Sunday, before church
    AddCongregation(Data, 2000);

    EXPECT_THAT(Lines(Data, "select min(n), max(n) from (select count(*) as n from csind group by family_id)"),
                ElementsAre("1|9"));
    EXPECT_THAT(Lines(Data, "select date(min(checkedin)), date(max(checkedout)) from cicheckoutlog"),
                ElementsAre("2023-03-12|2024-03-03"));
    // Minutes 0 to 1439 are a whole day, so there must be a room with an all-day event on seven
    // different days.
    EXPECT_EQ(Count("(select distinct eventday from cieventschedule join cieventrooms on eventid = "
                    "cieventschedule.rec_id where startmin = 0 and endmin = 1439)"),
              7);

    // Each text selects the rows that break one rule, so the right count is 0, and the text itself
    // is printed when it is not. The 1 in the rule about authorizedid asks that whoever collected
    // a child was marked as authorized and not merely listed.
    for (const char* wrong : {
             "csind where length(ind_id) <> 16 or family_id not in (select family_id from csfamily)",
             "csind where birth_dt >= '20240310' or wedding_dt >= '20240310'",
             "csind where relat_cd not in (select tbl_id from csreftbl where tbl_name = 'RELATION')",
             "csind where mem_status not in (select tbl_id from csreftbl where tbl_name = 'MEMSTATUS')",
             "csind where marital_cd not in (select tbl_id from csreftbl where tbl_name = 'MARITAL')",
             "csattr where (tbl_name, tbl_id) not in (select tbl_name, tbl_id from csreftbl)",
             "ciattributes where (referenceid, typeid) not in (select rec_id, typeid from cireference)",
             "ciindividualevents where (eventid, eventday) not in (select rec_id, eventday from cieventschedule)",
             "ciindividuals where keyfobcode <> '' and length(keyfobcode) <> 18",
             "(select 1 from ciindividuals where passcode is not null group by passcode having count(*) > 1)",
             "(select 1 from csind where env_no <> '' group by env_no having count(*) > 1)",
             "(select 1 from ciauthorized group by authpersonid, hbpersonid having count(*) > 1)",
             "(select 1 from cicheckoutlog group by checkinsessionid having count(distinct hbfamilyid) > 1)",
             "cicheckoutlog where (authorizedid, hbpersonid, 1) not in "
             "(select authpersonid, hbpersonid, authorized from ciauthorized)",
             "cicheckoutlog join csind on ind_id = hbpersonid where strftime('%Y%m%d', checkedin) < birth_dt",
         })
        EXPECT_EQ(Count(wrong), 0) << wrong;

    // The union takes its column name from the first select, so theme images are read as "pict"
    // too. An image that cannot be decoded comes back null.
    for (const TRecord& row : Data.Query("select distinct pict from cspicture union select imagefile from cithemes"))
        EXPECT_FALSE(QImage::fromData(row.FieldAsBlob("pict"), "JPEG").isNull());
}

} // namespace
