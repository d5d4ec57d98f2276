/*
 * Converts a small set of version 1 tables into a target that already holds rows under the same
 * ids, on a SQLite and on a MariaDB database. The successful runs are judged by the rows they
 * leave: kept ids, pointers between tables, column values and authorization pairs. The failing
 * runs take a snapshot with CheckInRows before the conversion and expect the same text afterwards,
 * whether a statement, the source or the whole process gives out. The constructor's rows matter to
 * both, because they make replaced data and restored data visible.
 */
#include "tests/support/TestDatabase.h"
#include "tests/tools/migrata/MigrataFixture.h"
#include "tools/migrata/mgAccessSource.h"
#include "tools/migrata/mgMigration.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace harbane::test {
namespace {

using migrata::MigrateTables;

/// A target that already holds check-in data, whose ids run past those of the old file.
class Migration : public TDatabaseTest
{
protected:
    Migration()
    {
        AddVersion1People(Data, true);
        // Fifteen rows in empty tables take the ids 1 to 15, so the ids that the tests expect from
        // the source, such as 5, 7, 8, 11 and 14, are all occupied. A conversion that appended its
        // rows or kept the old ones would be noticed.
        for (int i = 1; i <= 15; ++i) {
            Data.Execute("insert into cireference (typeid, description) values (1, :d)", {{"d", QString::number(i)}});
            Data.Execute("insert into ciactioncodes (code) values (:c)", {{"c", QString::number(i)}});
            Data.Execute("insert into cieventschedule (eventdesc) values (:e)", {{"e", QString::number(i)}});
        }
        Data.Execute("insert into cieventrooms (eventid, roomid) values (15, 1)");
        Data.Execute("insert into ciattributes (hbpersonid, referenceid, typeid) values ('9000000000000103', 1, 1)");
        // Withdrawn by hand before the conversion.
        Data.Execute("insert into ciauthorized (authpersonid, hbpersonid, authorized) "
                     "values ('9000000000000102', '9000000000000104', 0)");
    }

    QString One(const QString& sql) { return Data.QueryValue(sql).toString(); }

    migrata::TMemorySource Source = SmallVersion1Source();
};
ON_BOTH_BACK_ENDS(Migration);

TEST_P(Migration, PointersStillReachTheRowsTheyMeantAfterTheirIdsAreKept)
{
    ASSERT_TRUE(migrata::TargetHasCheckInData(Data));
    MigrateTables(Source, Data);

    // Follows the pointer to the text instead of comparing ids. A pointer that kept its number
    // while the row behind it changed would give another description, such as "7" from the rows
    // seeded above.
    EXPECT_EQ(One("select r.description from ciattributes a join cireference r on r.rec_id = a.referenceid "
                  "where a.hbpersonid = '9000000000000103'"),
              "Hearing aid");
    EXPECT_EQ(One("select c.code from ciactioncodelookup l join ciactioncodes c on c.rec_id = l.codeid "
                  "where l.hbpersonid = '9000000000000103'"),
              "EPI");
    EXPECT_EQ(One("select e.eventdesc from ciindividualevents i join cieventschedule e on e.rec_id = i.eventid "
                  "where i.hbpersonid = '9000000000000103'"),
              "Children's Church");
    // The types come from the reference items, which are copied after the attributes.
    EXPECT_EQ(TableRows(Data, "(select hbpersonid, referenceid, typeid from ciattributes) a"),
              QStringList({"9000000000000103|7|1", "9000000000000104|11|4"}));
    // The seeded room belongs to event 15, which the conversion removes, so it may not stay behind
    // pointing at nothing.
    EXPECT_EQ(Count("cieventrooms"), 0);

    // Item 11 came in with its own id, so the id counter has to stand past it. An insert without
    // an id would otherwise run into a kept row.
    const int added = Data.Insert("insert into cireference (typeid, description) values (1, 'Glasses')");
    EXPECT_GT(added, 11);
}

TEST_P(Migration, ColumnsAreRenamedTrimmedAndDefaulted)
{
    MigrateTables(Source, Data);

    const auto child = Data.QueryRow("select * from ciindividuals");
    ASSERT_TRUE(child);
    EXPECT_EQ(child->FieldAsString("hbpersonid"), "9000000000000103");
    EXPECT_EQ(child->FieldAsString("hbfamilyid"), "9000000000000100");
    // The accented letter, the line break and the quotation marks must all survive the copy.
    EXPECT_EQ(child->FieldAsString("kiosknote"), "Zoë naps at 11.\nCall \"Mum\" first.");
    EXPECT_TRUE(child->FieldAsBoolean("checked0"));
    EXPECT_FALSE(child->FieldAsBoolean("checked3"));
    EXPECT_EQ(child->FieldAsInteger("passcodecnt"), 0);

    EXPECT_EQ(One("select code from ciactioncodes where rec_id = 8"), "CUS");
    EXPECT_EQ(Data.QueryValue("select checkedin from cicheckoutlog").toDateTime(),
              QDateTime(QDate(2018, 12, 30), QTime(9, 5, 7)));

    // Only the event that prints badges gets the first template.
    const int badge = Data.QueryValue("select min(reportid) from csreportlist where reportname = "
                                      "'Name Badge 4x2 Style 1'")
                          .toInt();
    EXPECT_EQ(TableRows(Data, "cieventschedule").size(), 2);
    EXPECT_EQ(Data.QueryValue("select badgeid from cieventschedule where rec_id = 5").toInt(), badge);
    EXPECT_EQ(Data.QueryValue("select badgeid from cieventschedule where rec_id = 14").toInt(), 0);
}

// Head and spouse are paired with the others of their family: 101 and 102 with 103, 104 and 105,
// and 201 with 202, which makes seven pairs. The eighth, 101>202, crosses two families and so
// cannot come from that rule. 102>104 would be 1 by the rule, but stays 0 because the fixture
// withdrew it beforehand.
TEST_P(Migration, AuthorizationsGetOneRowPerPairAndWithdrawalsHold)
{
    MigrateTables(Source, Data);

    QStringList pairs;
    for (const TRecord& row : Data.Query("select authpersonid, hbpersonid, authorized from ciauthorized "
                                         "order by authpersonid, hbpersonid"))
        pairs.append(QString("%1>%2:%3")
                         .arg(row.FieldAsString("authpersonid").right(3), row.FieldAsString("hbpersonid").right(3),
                              row.FieldAsString("authorized")));
    // …105 has no known place, so is neither head nor spouse; …901 and …902 have no family and get nobody.
    EXPECT_EQ(pairs, QStringList({"101>103:1", "101>104:1", "101>105:1", "101>202:0", "102>103:1", "102>104:0",
                                  "102>105:1", "201>202:1"}));
}

TEST_P(Migration, FailureInTheLastTableLeavesTheTargetAsItWas)
{
    const QStringList before = CheckInRows(Data);
    {
        // The inner block ends the fault before the target is read again. As cireference is copied
        // last, the other tables have been worked on by then and need undoing too.
        TStatementFault fault(Data, "insert into cireference");
        try {
            MigrateTables(Source, Data);
            FAIL() << "the conversion went through";
        } catch (const migrata::EMigrationError& error) {
            EXPECT_EQ(error.Table(), "cireference");
            // The very first insert into the table fails, so rows are counted from 1.
            EXPECT_EQ(error.Row(), 1);
        }
    }
    EXPECT_EQ(CheckInRows(Data), before);
}

/// Ends the process without warning once the last table is being copied.
class TPowerCut : public migrata::TMigrationObserver
{
public:
    void TableStarted(int index, qint64) override
    {
        // The index counts from 0, so with twelve tables the signal comes at 11. SIGKILL cannot be
        // caught and no destructor runs, which leaves the undoing to the database alone.
        if (index == migrata::TableMap().size() - 1)
            raise(SIGKILL);
    }
    void RowsCopied(qint64) override {}
    void TableDone(int) override {}
};

TEST_P(Migration, KilledConversionLeavesTheTargetAsItWas)
{
    const QStringList before = CheckInRows(Data);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Only a connection of its own: the parent's belong to the parent.
        try {
            TVXData target;
            target.Connect(Database.Settings());
            TPowerCut cut;
            MigrateTables(Source, target, &cut);
        } catch (...) {
        }
        // Reached only when the process was not killed. _exit keeps the child from going on with
        // the remaining tests and from running the destructors of the objects copied from the
        // parent.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Without this check a child that failed early, before writing, would leave the target
    // unchanged and the comparison below would pass for the wrong reason.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the conversion was not cut short";
    EXPECT_EQ(CheckInRows(Data), before);
}

/// A source whose file is damaged in the middle of its last table.
class TDamagedSource : public migrata::TMemorySource
{
public:
    explicit TDamagedSource(migrata::TMemorySource source) : migrata::TMemorySource(std::move(source)) {}

    // Compares with the name in the source, "reference", not with the target's "cireference". The
    // first row is handed on and the second throws, so the failure comes with part of the table
    // already delivered.
    void ReadRows(const QString& table, const std::function<void(const QVariantList&)>& onRow) const override
    {
        if (table.compare("reference", Qt::CaseInsensitive) != 0)
            return TMemorySource::ReadRows(table, onRow);
        int row = 0;
        TMemorySource::ReadRows(table, [&](const QVariantList& values) {
            if (++row == 2)
                throw migrata::EUnreadableValue("The value \"?\" cannot be read.");
            onRow(values);
        });
    }
};

TEST_P(Migration, UnreadableValueIsReportedWithItsTableAndRollsBack)
{
    const QStringList before = CheckInRows(Data);
    const TDamagedSource damaged(Source);

    // The source throws EUnreadableValue, which knows no table. The conversion has to turn it into
    // an EMigrationError whose message names the target table.
    EXPECT_THAT([&] { MigrateTables(damaged, Data); },
                testing::ThrowsMessage<migrata::EMigrationError>(testing::HasSubstr("cireference")));
    EXPECT_EQ(CheckInRows(Data), before);
}

TEST_P(Migration, SourceWithoutOneOfTheTablesIsRefusedBeforeAnythingIsWritten)
{
    migrata::TMemorySource partial;
    // Eleven tables with their columns but without rows: the missing name alone must cause the
    // refusal.
    for (const QString& name : Source.TableNames()) {
        if (name != "CHECKOUTLOGEVENTS")
            partial.AddTable(name, Source.Columns(name));
    }
    const QStringList before = CheckInRows(Data);

    EXPECT_THAT([&] { MigrateTables(partial, Data); },
                testing::ThrowsMessage<EError>(testing::StrEq(migrata::NotAVersion1DatabaseMessage().toStdString())));
    EXPECT_EQ(CheckInRows(Data), before);
}

TEST_P(Migration, EmptyTargetIsSeenAsEmpty)
{
    for (const migrata::TTableMapping& table : migrata::TableMap())
        Data.Execute("delete from " + table.Target);
    EXPECT_FALSE(migrata::TargetHasCheckInData(Data));
}

} // namespace
} // namespace harbane::test
