/*
 * Converts a real Access database into the check-in tables and compares the result with what
 * mdb-export prints for the same file. The comparison goes table by table through TableMap, with
 * small helpers that bring both sides to the same column names and text forms. Authorisations are
 * checked by separate counts, and a truncated file must leave the target unchanged. Tests that
 * need the real file are skipped where it is not available; the one on foreign files runs
 * everywhere.
 */
#include "checkin/people/authorization/ciAuthorization.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestProcess.h"
#include "tests/tools/migrata/MigrataFixture.h"
#include "tools/migrata/mgAccessSource.h"
#include "tools/migrata/mgMigration.h"

#include "common/system/VXFiles.h"
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QTemporaryFile>

namespace harbane::test {
namespace {

/// The real file of the previous generation, which lives outside the repository.
QString Version1File()
{
    // With the variable unset, the folder is empty and QDir would look in the current directory.
    // The isEmpty() check below keeps a file of that name there from being used by accident.
    const QString folder = qEnvironmentVariable("CHECKIN_TEST_DATA");
    const QString file = QDir(folder).filePath("version1.rq1db");
    return !folder.isEmpty() && QFile::exists(file) ? file : QString();
}

// This has to be a macro: it declares the variable in the test, and GTEST_SKIP returns from the
// function it stands in. In a helper function it would leave only the helper, and the test would
// go on with an empty path.
#define NEED_VERSION1_FILE(file)                                                                                       \
    const QString file = Version1File();                                                                               \
    if (file.isEmpty())                                                                                                \
    GTEST_SKIP() << "CHECKIN_TEST_DATA does not hold version1.rq1db"

/// The rows of a CSV text, with quoted fields that may hold line breaks.
QList<QStringList> ParseCsv(const QString& text)
{
    // A small state machine that carries the unfinished field and row along. A row is stored only
    // at a line break outside quotes, so text after the last line break is dropped; the input has
    // to end with one.
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // A doubled quote inside a quoted field stands for one quote, and the index skips the
            // second. So "a ""b""" reads as a "b", and only the last quote ends the field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.append(std::exchange(field, {}));
        } else if (c == '\n') {
            // std::exchange hands over the finished field and leaves an empty one for the next, so
            // a blank field still takes its place and later columns do not shift.
            row.append(std::exchange(field, {}));
            rows.append(std::exchange(row, {}));
        } else {
            field += c;
        }
    }
    return rows;
}

QString TargetColumnOf(const QString& table, const QString& column)
{
    const QString lower = column.toLower();
    if (lower == "hbindid")
        return "hbpersonid";
    if (lower == "hbfamid")
        return "hbfamilyid";
    // Only the action codes themselves rename this column. In the lookup table codeid holds the
    // number of a row in actioncodes and keeps its name.
    if (table == "actioncodes" && lower == "codeid")
        return "code";
    return lower;
}

QString TextOf(const TRecord& row, const QString& column, migrata::TSourceKind kind)
{
    // Matches the date format that mdb-export is given below, so that both sides can be compared
    // as text.
    if (kind == migrata::TSourceKind::DateTime)
        return row.FieldAsDateTime(column).toString("yyyy-MM-dd HH:mm:ss");
    return ValueAsString(row.FieldAsVariant(column));
}

TEST(AccessFile, OtherFilesAreNoVersion1Database)
{
    // The file is closed before use so that its 4096 bytes are on disk; it is deleted only when
    // this object goes. A file with foreign content and a missing one must give the same message.
    QTemporaryFile text;
    ASSERT_TRUE(text.open());
    text.write(QByteArray(4096, 'x'));
    text.close();

    for (const QString& file : {text.fileName(), QString("/nonexistent/old.rq1db")}) {
        EXPECT_THAT(
            [&] { migrata::TAccessSource source(file); },
            testing::ThrowsMessage<EError>(testing::StrEq(migrata::NotAVersion1DatabaseMessage().toStdString())))
            << file.toStdString();
    }
}

TEST(AccessFile, ValuesKeepTheirTypesAccentsAndFourDigitYears)
{
    NEED_VERSION1_FILE(file);
    const migrata::TAccessSource source(file);
    EXPECT_NO_THROW(migrata::CheckSource(source));
    EXPECT_EQ(source.RowCount("CHECKOUTLOG"), 1200);

    QList<QVariantList> rows;
    source.ReadRows("REFERENCE", [&](const QVariantList& row) { rows.append(row); });
    // Columns count from 0 and start with the record number: 2 is the description, 3 the checked
    // flag and 5 the creation time. The checks cover accents, a real Boolean type and a four-digit
    // year.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[3][2].toString(), QString::fromUtf8("Doudou (café au lait)"));
    EXPECT_EQ(rows[2][3].typeId(), QMetaType::Bool);
    EXPECT_EQ(rows[0][0].toLongLong(), 2);
    EXPECT_EQ(rows[0][5].toDateTime(), QDateTime(QDate(2019, 1, 6), QTime(8, 0)));
}

class AccessConversion : public TDatabaseTest
{
};
ON_BOTH_BACK_ENDS(AccessConversion);

TEST_P(AccessConversion, CopiedTablesAgreeWithTheExportOfTheFile)
{
    NEED_VERSION1_FILE(file);
    AddVersion1People(Data);
    // Rows that exist before the conversion. The reference row must be gone afterwards, or the row
    // count below would be one too high; the withdrawn authorisation must survive.
    Data.Execute("insert into cireference (typeid, description) values (1, 'Already here')");
    Data.Execute("insert into ciauthorized (authpersonid, hbpersonid, authorized) "
                 "values ('9000000000000102', '9000000000000104', 0)");
    const migrata::TAccessSource source(file);
    migrata::MigrateTables(source, Data);

    // Authorisations are left out because the target stores pairs of persons, which do not match
    // the source rows one to one. The counts at the end of the test cover them.
    for (const migrata::TTableMapping& table : migrata::TableMap()) {
        if (table.Source == "authorized")
            continue;
        const QString upper = table.Source.toUpper();
        const QList<migrata::TSourceColumn> columns = source.Columns(upper);
        const QList<QStringList> exported = ParseCsv(QString::fromUtf8(
            ToolOutput("mdb-export", {"-D", "%Y-%m-%d %H:%M:%S", "-T", "%Y-%m-%d %H:%M:%S", file, upper})));
        // Rows are matched by position, so the export has to come in the order of the first
        // column. The export also has a header row, hence one row less here and r + 1 below.
        const THBQuery copied = Data.Query(QString("select * from %1 order by 1").arg(table.Target));
        ASSERT_EQ(copied.RecordCount(), exported.size() - 1) << upper.toStdString();

        for (qsizetype c = 0; c < columns.size(); ++c) {
            const QString target = TargetColumnOf(table.Source, columns[c].Name);
            // Record numbers are compared just for the three tables that others point to, through
            // codeid, referenceid and eventid. The joins further down show that these links still
            // lead to the right rows.
            const bool keepsID =
                target == "rec_id"
                && (table.Source == "actioncodes" || table.Source == "reference" || table.Source == "eventschedule");
            // Columns without a counterpart in the target are passed over, as are the creation
            // columns and record numbers that need not be kept.
            if (!copied.FindField(target) || (target == "rec_id" && !keepsID) || target.startsWith("created"))
                continue;
            for (qsizetype r = 0; r < copied.RecordCount(); ++r) {
                QString expected = exported[r + 1][c];
                // The conversion stores memo texts without surrounding white space, while the
                // export prints them as they are in the file.
                if (columns[c].Kind == migrata::TSourceKind::Memo)
                    expected = expected.trimmed();
                ASSERT_EQ(TextOf(copied[r], target, columns[c].Kind), expected)
                    << (upper + "." + target).toStdString() << " " << r;
            }
        }
    }

    // Follows each kind of link from a person to the text it stands for. Equal numbers alone would
    // not show that they still point to the right row.
    EXPECT_EQ(Data.QueryValue("select r.description from ciattributes a join cireference r on r.rec_id = "
                              "a.referenceid where a.hbpersonid = '9000000000000103' and a.typeid = 1")
                  .toString(),
              "Hearing aid");
    EXPECT_EQ(Data.QueryValue("select c.code from ciactioncodelookup l join ciactioncodes c on c.rec_id = l.codeid "
                              "where l.hbpersonid = '9000000000000103'")
                  .toString(),
              "EPI");
    EXPECT_EQ(Data.QueryValue("select e.eventdesc from ciindividualevents i join cieventschedule e on "
                              "e.rec_id = i.eventid where i.hbpersonid = '9000000000000103'")
                  .toString(),
              "Children's Church");
    // The set-up wizard's authorisation, with both options, afterwards must not undo a withdrawal.
    for (const bool afterSetUp : {false, true}) {
        if (afterSetUp)
            ASSERT_TRUE(checkin::AutoAuthorize(Data, {.HeadsAndSpouses = true, .FromAge = 17}));
        EXPECT_EQ(Count("ciauthorized where authpersonid = '9000000000000101' and hbpersonid = '9000000000000103' "
                        "and authorized = 1"),
                  1);
        // Counts the pair whatever its value, so a second row with authorized = 0 beside the
        // granted one would be noticed.
        EXPECT_EQ(Count("ciauthorized where authpersonid = '9000000000000101' and hbpersonid = '9000000000000103'"), 1);
        EXPECT_EQ(Count("ciauthorized where authpersonid = '9000000000000101' and hbpersonid = '9000000000000202'"
                        " and authorized = 0"),
                  1);
        EXPECT_EQ(Count("ciauthorized where authpersonid = '9000000000000102' and hbpersonid = '9000000000000104'"
                        " and authorized = 0"),
                  1);
    }
}

TEST_P(AccessConversion, CutFileLeavesTheTargetAsItWas)
{
    NEED_VERSION1_FILE(file);
    AddVersion1People(Data);
    Data.Execute("insert into cireference (typeid, description) values (1, 'Already here')");
    const QStringList before = CheckInRows(Data);

    const QByteArray whole = ReadFileBytes(file);
    // The cuts reach from an early part of the file to near its end. For a file of 1000 bytes they
    // leave 100, 500 and 900.
    for (const double part : {0.1, 0.5, 0.9}) {
        const QString cut = TestFolder() + "/cut.rq1db";
        WriteFileAtomically(cut, whole.left(qsizetype(whole.size() * part)), TFileAccess::OwnerOnly);
        // The error may come from opening the source or later from the migration, when rows may
        // already have been written. Both are accepted, as long as the rows compared below are the
        // same as before.
        try {
            const migrata::TAccessSource source(cut);
            migrata::MigrateTables(source, Data);
            ADD_FAILURE() << "a file cut at " << part << " was converted";
        } catch (const EError& error) {
            EXPECT_FALSE(error.Message().isEmpty());
        }
        EXPECT_EQ(CheckInRows(Data), before) << part;
    }
}

} // namespace
} // namespace harbane::test
