/*
 * Checks the database schema, above all that SQLite and MariaDB have the same one. Columns,
 * Indexes and Scans hide the differences between the two catalogues and query plans, so that a
 * test can compare the answers directly or use the same expectation for both. BothSchemas opens
 * one database of each kind side by side, while the Schema tests run once on each back end. All of
 * them are skipped when the plain schema is in use.
 */
#include "database/Congregation.h"
#include "tests/database/Contents.h"
#include "tests/support/TestDatabase.h"

using namespace harbane;
using namespace harbane::test;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

/// "name|type|default", in words that both back ends share.
QStringList Columns(TVXData& data, const QString& table)
{
    // A column without a default gives NULL on both sides, because concat with a null is null.
    QStringList columns =
        Lines(data,
              data.RDBMS() ? "select column_name, concat(column_type, ''), concat(column_default, '') "
                             "from information_schema.columns "
                             "where table_schema = database() and table_name = :table order by ordinal_position"
                           : "select name, lower(type), dflt_value from pragma_table_info(:table)",
              {{"table", table}});
    // MariaDB's type names are replaced by those of SQLite, so "n|int(11)|0" becomes
    // "n|integer|0". The last pattern cuts off everything from the time function on, since the two
    // spell it differently.
    return columns.replaceInStrings("int(11)", "integer")
        .replaceInStrings("longblob", "blob")
        .replaceInStrings("datetime(3)", "datetime")
        .replaceInStrings(QRegularExpression("(current_timestamp|strftime).*"), "now");
}

QStringList Indexes(TVXData& data, const QString& table)
{
    // Only indexes made by a statement of their own count in SQLite (origin "c"), and MariaDB's
    // primary keys are left out to match. MariaDB stores the opposite of "unique", so 1 -
    // non_unique turns it round. A row stands for one column, in its order within the index.
    return Lines(data,
                 data.RDBMS() ? "select index_name, column_name, 1 - non_unique from information_schema.statistics "
                                "where table_schema = database() and table_name = :table and index_name <> 'PRIMARY' "
                                "order by index_name, seq_in_index"
                              : "select i.name, c.name, i.`unique` from pragma_index_list(:table) i, "
                                "pragma_index_info(i.name) c where i.origin = 'c' order by i.name, c.seqno",
                 {{"table", table}});
}

/// The steps of the statement's plan that read a whole table.
QStringList Scans(TVXData& data, const QString& sql)
{
    QStringList scans;
    for (const TRecord& step : data.Query((data.RDBMS() ? "explain " : "explain query plan ") + sql)) {
        const QString how = step.FieldAsString(data.RDBMS() ? "type" : "detail");
        // MariaDB says "ALL" for a full read of the table and "index" for one of a whole index.
        // SQLite says "SCAN", or "AUTOMATIC" when it builds a passing index for the query, which
        // needs a full read too. A line that starts with "SEARCH" and uses a lasting index is not
        // collected.
        if (how == "ALL" || how == "index" || how.startsWith("SCAN") || how.contains("AUTOMATIC"))
            scans << how;
    }
    return scans;
}

const char* const PlainSchemaSkipped = "These test our own schema, which a plain one lacks on purpose.";

TEST(BothSchemas, HaveTheSameColumnsIndexesAndRows)
{
    if (PlainSchema())
        GTEST_SKIP() << PlainSchemaSkipped;
    // Both databases are declared before the connections, so they are destroyed after them.
    const TTestDatabase file(TBackEnd::SQLite);
    const TTestDatabase hosted(TBackEnd::MariaDB);
    TVXData sqlite;
    TVXData mariadb;
    sqlite.Connect(file.Settings());
    mariadb.Connect(hosted.Settings());

    // Without this, an empty database would pass, as the loop would have nothing to compare.
    ASSERT_THAT(TableNames(sqlite), testing::Contains("csind"));
    for (const QString& table : TableNames(sqlite)) {
        EXPECT_THAT(Columns(mariadb, table), ElementsAreArray(Columns(sqlite, table))) << qPrintable(table);
        EXPECT_THAT(Indexes(mariadb, table), ElementsAreArray(Indexes(sqlite, table))) << qPrintable(table);
    }
    ExpectSameRows(sqlite, mariadb);

    // The same number of people must give the same rows on both, so the sample data may not depend
    // on the back end or on chance.
    AddCongregation(sqlite, 150);
    AddCongregation(mariadb, 150);
    ExpectSameRows(sqlite, mariadb);
}

class Schema : public TDatabaseTest
{
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the body of the test from running.
        if (PlainSchema())
            GTEST_SKIP() << PlainSchemaSkipped;
    }
};
ON_BOTH_BACK_ENDS(Schema);

TEST_P(Schema, LookUpsUseAnIndex)
{
    // A planner may prefer to read a small or empty table whole, so the plans are made with rows
    // in place.
    AddCongregation(Data, 400);
    // The check-in tables get their rows from the checkout log, so that their plans are made with
    // data too.
    Data.ExecuteScript("insert into cicheckin (hbfamilyid, hbpersonid, securitycode, authorizedid, checkinsessionid) "
                       "select hbfamilyid, hbpersonid, securitycode, authorizedid, checkinsessionid from cicheckoutlog;"
                       "insert into cicheckinevents (hbpersonid, eventid, roomid, checkinsessionid) "
                       "select hbpersonid, eventid, roomid, checkinsessionid from cicheckoutlogevents");
    const std::vector<std::pair<QString, QStringList>> lookUps{
        {"csind", {"ind_id", "family_id", "env_no", "last_name", "first_name", "email1"}},
        {"csfamily", {"family_id", "fam_name"}},
        {"cspicture", {"owner_id"}},
        {"csattr", {"ind_id", "tbl_id"}},
        {"csreftbl", {"tbl_id", "tbl_name"}},
        {"ciindividuals", {"hbpersonid", "passcode", "keyfobcode"}},
        {"ciauthorized", {"authpersonid", "hbpersonid"}},
        {"ciattributes", {"hbpersonid"}},
        {"ciactioncodelookup", {"hbpersonid"}},
        {"ciindividualevents", {"hbpersonid", "eventid"}},
        {"cicheckin", {"hbpersonid", "hbfamilyid", "authorizedid", "securitycode", "checkinsessionid"}},
        {"cicheckinevents", {"hbpersonid", "checkinsessionid", "eventid", "roomid"}},
        {"cicheckoutlog", {"hbpersonid", "checkinsessionid"}},
        {"cicheckoutlogevents", {"hbpersonid", "checkinsessionid"}},
    };
    for (const auto& [table, columns] : lookUps) {
        for (const QString& column : columns) {
            const QString sql = QString("select * from %1 where %2 = '999'").arg(table, column);
            EXPECT_THAT(Scans(Data, sql), IsEmpty()) << qPrintable(sql);
        }
    }
    // Each side of the "or" needs an index of its own; a single missing one makes the whole query
    // a scan.
    EXPECT_THAT(Scans(Data, "select * from csind where last_name like 'whit%' or first_name like 'whit%'"), IsEmpty());
    // The opposite case: a column without an index must be reported, or an empty result from Scans
    // would prove nothing.
    EXPECT_THAT(Scans(Data, "select * from csind where mid_name = 'x'"), testing::Not(IsEmpty()));
}

TEST_P(Schema, AgeNeedsAFullBirthDate)
{
    const QDate today = QDate::currentDate();
    const auto text = [](QDate date) { return date.toString("yyyyMMdd"); };
    // Someone born 16 years ago today is 16, and a day later still 15. A birth date in the future,
    // an impossible day, a missing year, a stray letter, an empty text and a null must all give no
    // age and no error.
    const std::vector<std::pair<QVariant, QString>> cases{
        {text(today.addYears(-16)), "16"},
        {text(today.addYears(-16).addDays(1)), "15"},
        {text(today), "0"},
        {text(today.addDays(1)), "NULL"},
        {"20100231", "NULL"},
        {"00000415", "NULL"},
        {"0415", "NULL"},
        {"2010041x", "NULL"},
        {"", "NULL"},
        {QVariant(), "NULL"},
    };
    for (int id = 0; const auto& [born, age] : cases) {
        Data.InsertRow("csind", {{"ind_id", QString::number(++id)}, {"birth_dt", born}});
        EXPECT_EQ(Lines(Data, "select age from vage where ind_id = :id", {{"id", id}}).join(' '), age)
            << qPrintable(born.toString());
    }

    // A strict server turns a warning about a bad date into an error here.
    EXPECT_EQ(Data.Execute("insert into ciauthorized (authpersonid) select ind_id from vage where age >= 16"), 1);
}

TEST_P(Schema, KeysAndDefaultsThatWritersRelyOn)
{
    const QString insertIgnore = Data.Dialect().InsertIgnore();
    // The second round shows which tables refuse a repeated key and which take the row again.
    for (int twice = 0; twice < 2; ++twice) {
        Data.Execute(insertIgnore + " ciindividuals (hbpersonid) values ('1')");
        Data.Execute(insertIgnore + " cicheckoutsignlog (sessionid) values ('ABC123')");
        Data.InsertRow("cicheckin", {{"hbpersonid", "1"}, {"securitycode", "ABC123"}});
        Data.InsertRow("cialerts", {{"alertid", "same"}});
    }
    // This counts the row only if the default is 0: null + 1 is null and equals nothing.
    EXPECT_EQ(Count("ciindividuals where passcodecnt + 1 = 1"), 1);
    EXPECT_EQ(Count("cicheckoutsignlog"), 1);
    // The code was stored in capitals, so the comparison has to ignore case. Two rows show that
    // one person can be checked in twice.
    EXPECT_EQ(Count("cicheckin where securitycode = 'abc123'"), 2);
    EXPECT_EQ(Count("cialerts where processed = 0"), 2);

    Data.InsertRow("cifingerprints", {{"hbpersonid", "1"}});
    const QDateTime added = ValueAsDateTime(Data.QueryValue("select dateadded from cifingerprints"));
    // A minute is allowed for a slow run, which is still far too little for a default in another
    // time zone.
    EXPECT_TRUE(added.isValid() && qAbs(added.secsTo(QDateTime::currentDateTime())) < 60);

    // People keep pointing at a deleted action code, so its id must not pass to another.
    Data.InsertRow("ciactioncodes", {{"rec_id", 40}, {"code", "OLD"}});
    Data.Execute("delete from ciactioncodes");
    // The table is empty by now, so an id taken from the highest row would start again; 41 shows
    // that the counter remembers the deleted 40.
    EXPECT_EQ(Data.InsertRow("ciactioncodes", {{"code", "NEW"}}), 41);
}

TEST_P(Schema, DictionaryNamesRealColumns)
{
    // A union takes its column names from the first select, so the second supplies an empty text
    // in the place of unlst_field.
    const THBQuery fields =
        Data.Query("select lbl_id, field_name, lk_key, unlst_field from cstable where udf2 <> 'SKIP' "
                   "union all select lbl_id, field_name, lk_key, '' from citablereference");
    ASSERT_FALSE(fields.IsEmpty());
    for (const TRecord& field : fields) {
        const QStringList place = field.FieldAsString("field_name").split("->");
        SCOPED_TRACE(qPrintable(field.FieldAsString("lbl_id")));
        ASSERT_EQ(place.size(), 2);
        // For CSATTR the second part is no column but the key that lk_key holds, so there is
        // nothing to look up in the table.
        if (place[0] == "CSATTR") {
            EXPECT_EQ(place[1], field.FieldAsString("lk_key"));
            continue;
        }
        // The dictionary writes the names in capitals, while table names can be case-sensitive on
        // a MariaDB server.
        const THBQuery table = Data.Query("select * from " + place[0].toLower());
        const QString unlisted = field.FieldAsString("unlst_field");
        EXPECT_TRUE(table.FindField(place[1]));
        EXPECT_TRUE(unlisted.isEmpty() || table.FindField(unlisted));
    }

    // Ids must be unique across both tables together. "union all" keeps the repeats that a plain
    // union would drop, and adding 0 makes the ids compare as numbers.
    EXPECT_THAT(Lines(Data, "select n from (select lbl_id + 0 as n from cstable union all "
                            "select lbl_id from citablereference) numbers group by n having count(*) > 1"),
                IsEmpty());
}

} // namespace
