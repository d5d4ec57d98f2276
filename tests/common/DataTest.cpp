/*
 * Checks the database layer: one set of tests runs on both back ends, followed by tests for the
 * SQLite store and for connecting. The Statements tests share a fixture that creates the table
 * things and work on it through the connection Data. Several of them check that error messages and
 * the SQL log show the statement but none of its values. The Connecting tests give
 * StartDBConnection scripted answers, then compare what the user was shown and what was saved in
 * the settings.
 */
#include "common/data/VXSQLite.h"
#include "common/data/VXTables.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "tests/support/TestDatabase.h"

namespace harbane::test {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

// Gives each test the table things. Its unique name lets tests provoke a failing or ignored
// insert, and datetime(3) keeps the milliseconds that the round trip compares.
class Statements : public TDatabaseTest
{
protected:
    Statements()
    {
        Data.ExecuteScript("create table things (name varchar(40) unique, amount integer, moment datetime(3), "
                           "flag tinyint, picture blob)");
    }

    // Returns the caught error by value so that a test can look at its kind, message and reason. A
    // statement that unexpectedly succeeds raises EError, so it cannot pass as a failure.
    EDatabaseError FailureOf(const QString& sql, const TParams& params = {})
    {
        try {
            Data.Execute(sql, params);
        } catch (const EDatabaseError& error) {
            return error;
        }
        throw EError("No failure: " + sql);
    }
};
// Supplies the back ends as the test parameter; without an instantiation the TEST_P bodies below
// would not run.
ON_BOTH_BACK_ENDS(Statements);

TEST_P(Statements, ValuesComeBackAsTheyWentIn)
{
    // The text combines what careless quoting would break: a quote, a backslash, a :x that looks
    // like a parameter, a question mark and a character of four UTF-8 bytes.
    const QString name = R"(O'Neil\ :x ? "Zoë" 😀)";
    const QDateTime moment(QDate(2024, 5, 6), QTime(17, 30, 1, 250));
    // The length is given because the first byte is zero, where a constructor without a length
    // would stop.
    const QByteArray picture("\0\xFF\x27", 3);
    Data.InsertRow("things",
                   {{"name", name}, {"amount", -7}, {"moment", moment}, {"flag", true}, {"picture", picture}});
    // A null QString is stored as empty text, but a null QDateTime becomes NULL, as do the columns
    // left out here.
    Data.InsertRow("things", {{"name", QString()}, {"moment", QDateTime()}});

    const THBQuery rows = Data.Query("select * from things order by name desc");
    // Field names are found whatever their case; a name that is not in the result throws instead
    // of giving an empty value.
    EXPECT_EQ(rows[0].FieldAsString("NAME"), name);
    EXPECT_EQ(rows[0].FieldAsInteger("amount"), -7);
    EXPECT_EQ(rows[0].FieldAsDateTime("moment"), moment);
    EXPECT_EQ(rows[0].FieldAsString("moment"), "2024-05-06 17:30:01.250");
    EXPECT_EQ(rows[0].FieldAsString("flag"), "1");
    EXPECT_TRUE(rows[0].FieldAsBoolean("flag"));
    EXPECT_EQ(rows[0].FieldAsBlob("picture"), picture);
    EXPECT_THROW(rows[0].FieldAsString("misspelt"), EError);

    EXPECT_FALSE(rows[1].IsNull("name")) << "an empty text is not NULL";
    EXPECT_TRUE(rows[1].IsNull("moment") && rows[1].IsNull("amount") && !rows[1].FieldAsBoolean("flag"));
}

TEST_P(Statements, FieldsKnowTheirKindAndDisplayWidthAlikeOnBothBackEnds)
{
    Data.InsertRow("things", {{"name", "Zoë"}, {"amount", 1}});
    Data.InsertRow("things", {{"name", "Bartholomew"}, {"amount", 22}});

    const THBQuery rows = Data.Query("select name, amount, picture from things");
    const TFieldDefs& fields = rows.Fields();
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[0].Kind, TFieldKind::Text);
    // "Bartholomew" has 11 characters. The width comes from the rows fetched, not from the 40 that
    // the column allows.
    EXPECT_EQ(fields[0].DisplayWidth, 11) << "the widest name, in characters";
    EXPECT_EQ(fields[1].Kind, TFieldKind::Integer);
    EXPECT_GT(fields[1].DisplayWidth, 0);
    EXPECT_EQ(fields[2].Kind, TFieldKind::Blob);
}

TEST_P(Statements, ParametersRepeatExpandAndAreNotLookedForInQuotes)
{
    for (const char* name : {"a", "b", ":name"})
        Data.InsertRow("things", {{"name", name}});

    // The quoted ':name' is plain text and matches the third row, while :Name and :name both take
    // "a" and match the first, which makes 2. The :other in the comment needs no value.
    EXPECT_EQ(Count("things where name = ':name' or name = :Name /* :other */ or name = :name", {{"name", "a"}}), 2);
    // A list becomes one value per entry: "a" and "b" match and "c" does not, so 2. An empty list
    // must still give a valid statement, one that matches no row.
    EXPECT_EQ(Count("things where name in (:names)", {{"names", QStringList{"a", "b", "c"}}}), 2);
    EXPECT_EQ(Count("things where name in (:names)", {{"names", QStringList()}}), 0);
    EXPECT_THAT(FailureOf("delete from things where name = :forgotten").Message(), HasText(":forgotten"));
    // The update changes no value, and a MariaDB server by default counts only changed rows, so
    // its connection has to ask for matched rows to give 3.
    EXPECT_EQ(Data.Execute("update things set name = name"), 3) << "rows that matched, changed or not";
}

TEST_P(Statements, FailureKeepsTheConnectionAndTellsNoValue)
{
    const QString insert = "insert into things (name) values (:name)";
    Data.Execute(insert, {{"name", "O'Secret"}});

    // The name is already there, so the unique column refuses it. A server's own text for a
    // duplicate quotes the value, which must not reach Message.
    const EDatabaseError error = FailureOf(insert, {{"name", "O'Secret"}});
    EXPECT_EQ(error.Kind(), TDatabaseFailure::Statement);
    EXPECT_THAT(error.Message(), AllOf(HasText("insert into things"), Not(HasText("Secret"))));
    // The same connection goes on working after the failed statement.
    EXPECT_EQ(Data.Execute(insert, {{"name", "another"}}), 1);
    EXPECT_THAT(FailureOf("delete from nosuchtable").Reason(), HasText("nosuchtable"));
}

TEST_P(Statements, DialectPairsMeanTheSame)
{
    SetNow("2024-03-10 23:30");
    const TDialect dialect = Data.Dialect();
    // Of these five inserts the second "1" is a duplicate and is skipped without an error. NULL
    // does not collide with the empty text, so 4 rows remain.
    for (const QVariant& flag : QVariantList{"", "0", "1", {}, "1"})
        Data.Execute(dialect.InsertIgnore() + " things (name) values (:flag)", {{"flag", flag}});

    EXPECT_EQ(Count("things"), 4);
    EXPECT_EQ(Data.Execute("update things set amount = 1 where " + dialect.IsActive("name")), 3);
    // Today follows the clock set above, and AsInteger turns '042' into 42, so its leading zero is
    // gone from the joined text.
    EXPECT_EQ(Data.QueryValue("select " + dialect.Concat({dialect.Today(), "'/'", dialect.AsInteger("'042'")})),
              "2024-03-10/42");
}

TEST_P(Statements, WorkTablesGetNamesOfTheirOwn)
{
    // An empty name asks for a generated one, which comes back as the result. When a given name is
    // already taken, the result is empty.
    const auto first = CreateTable(Data, "", "id integer");
    const auto second = CreateTable(Data, "", "id integer");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Count(*first) + Count(*second), 0);
    EXPECT_FALSE(CreateTable(Data, *first, "id integer"));

    EXPECT_TRUE(CreateTemporaryTable(Data, "scratch", "id integer"));
    // Connecting again starts a new session, and a temporary table does not outlive the session
    // that made it.
    Data.Connect();
    EXPECT_THROW(Count("scratch"), EDatabaseError);
}

TEST_P(Statements, LibraryWorkTablesAreTemporaryAndItsSweepTakesOnlyTmpTables)
{
    const int sequenced = Count("cssequencer");
    // A second connection to the same database, set to make its work tables temporary. Each
    // generated name still adds a row to cssequencer, hence the increase by 2, and that row is
    // visible from Data.
    auto library = std::make_unique<TVXData>(TConnectionPolicy{.TemporaryWorkTables = true});
    library->Connect(Database.Settings());
    const auto first = CreateTable(*library, "", "id integer");
    const auto second = CreateTable(*library, "", "id integer");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(Count("cssequencer"), sequenced + 2);
    library->Execute("insert into " + *first + " (id) values (1)");
    EXPECT_THROW(Count(*first), EDatabaseError) << "no other connection sees a temporary table";

    // The first two match the prefix tmp_ whatever the case; temp_1 does not and has to survive.
    for (const char* table : {"tmp_12", "TMP_OLD", "temp_1"})
        Data.ExecuteScript(QString("create table %1 (id integer)").arg(table));
    // The sweep runs when the connection closes, so the library object is destroyed before the
    // tables are looked for.
    library->DropTempTablesOnClose = true;
    library.reset();

    for (const char* table : {"tmp_12", "TMP_OLD"})
        EXPECT_THROW(Count(table), EDatabaseError) << table;
    EXPECT_EQ(Count("temp_1"), 0);
}

TEST_P(Statements, GroupTablesDropsAndRawStatementsNeverThrow)
{
    ASSERT_TRUE(CreateGroupsTempTable(Data, "tmp_groups"));
    Data.Execute("insert into tmp_groups (family_id, ind_id) values ('F1', 'I1')");
    EXPECT_FALSE(CreateGroupsTempTable(Data, "tmp_groups"));

    // A caller can recognise failure only by the -1. A statement without a result and an empty
    // statement both give an invalid QVariant.
    EXPECT_EQ(RunSQL(Data, "delete from tmp_groups"), QVariant());
    EXPECT_EQ(Count("tmp_groups"), 0);
    EXPECT_EQ(RunSQL(Data, "delete from nosuchtable"), -1);
    EXPECT_FALSE(RunSQL(Data, "").isValid());

    // Dropping a table that is already gone, or one with an empty name, must pass without an
    // exception.
    DropTable(Data, "tmp_groups");
    DropTable(Data, "tmp_groups");
    DropTable(Data, "");
    EXPECT_THROW(Count("tmp_groups"), EDatabaseError);
}

TEST_P(Statements, SqlLogHasTheStatementsButNoValue)
{
    const QString log = MakerSettingsFolder() + "TOLMDBSQLLog.txt";
    Data.Execute("insert into things (name) values (:name)", {{"name", "O'Secret"}});
    EXPECT_FALSE(QFile::exists(log)) << "off until it is switched on";

    Data.SetLogSQL(true);
    Data.Execute("insert into things (name) values (:name)", {{"name", "Another Secret"}});
    Data.SetLogSQL(false);
    // This runs after logging was switched off, so the log must not mention it.
    Data.Execute("delete from things");

    const QString text = QString::fromLatin1(ReadFileBytes(log));
    EXPECT_THAT(text, AllOf(HasText(": insert into things (name) values (:name)"), Not(HasText("Secret")),
                            Not(HasText("delete"))));
}

TEST_P(Statements, IsNumericCanBeGivenToASQLiteConnectionAndTakenAwayAgain)
{
    // An index other than 0 registers nothing, so IsNumeric is still unknown afterwards.
    Data.EnableSQLiteFunction(1, false);
    EXPECT_THROW(Data.QueryValue("select IsNumeric(1)"), EDatabaseError) << "only the first function is known";
    Data.EnableSQLiteFunction(0, false);
    if (Data.RDBMS()) {
        EXPECT_THROW(Data.QueryValue("select IsNumeric('7a')"), EDatabaseError) << "the server keeps its own functions";
        return;
    }
    // The function hands back its argument and not a truth value: '7a' gives "7a", 12 gives 12,
    // and null stays null.
    EXPECT_EQ(Data.QueryValue("select IsNumeric('7a')").toString(), "7a");
    EXPECT_EQ(Data.QueryValue("select IsNumeric(12)").toInt(), 12);
    EXPECT_TRUE(Data.QueryValue("select IsNumeric(null)").isNull());

    // The second argument means removal: false adds the function and true takes it away.
    Data.EnableSQLiteFunction(0, true);
    EXPECT_THROW(Data.QueryValue("select IsNumeric(1)"), EDatabaseError);
}

TEST(OwnSQLiteFile, IsMadeWithItsTablesOnceAndFailsWithoutThrowing)
{
    TVXSQLite store;
    store.SetDatabase(TestFolder() + "snippets.db");
    store.CreateScript = "create table snippets (name text, code text, saved datetime); "
                         "insert into snippets (name) values ('first')";
    ASSERT_TRUE(store.Connect());
    store.Execute("insert into snippets (name, code, saved) values ('x', :code, :saved)",
                  {{"code", "A'B"}, {"saved", QDateTime(QDate(2020, 5, 1), QTime(14, 30))}});
    ASSERT_TRUE(store.Connect()) << "the file exists now, and the script must not run again";
    // One row comes from the script and one from the insert above. A second run of the script
    // would already fail at its create table.
    const auto rows = store.Query("select * from snippets order by name");
    ASSERT_EQ(rows.RecordCount(), 2);
    EXPECT_EQ(rows[1].FieldAsChar("code"), 'A');
    EXPECT_EQ(rows[0].FieldAsChar("code"), QChar()) << "an empty value";
    EXPECT_EQ(rows[1].FieldAsDateTime("saved"), QDateTime(QDate(2020, 5, 1), QTime(14, 30)));

    TVXSQLite broken;
    broken.SetDatabase(TestFolder() + "broken.db");
    // The first statement succeeds and the second fails, so a file exists by the time Connect
    // gives up. It has to be deleted, because a later Connect would take it for a finished store
    // and skip the script.
    broken.CreateScript = "create table a (id integer); this is no sql";
    EXPECT_FALSE(broken.Connect());
    EXPECT_FALSE(broken.Connected());
    EXPECT_FALSE(QFile::exists(broken.Database())) << "a half-made file would never get its tables";
    EXPECT_THROW(broken.Query("select 1"), EDatabaseError);

    broken.SetDatabase(TestFolder() + "no/such/folder/file.db");
    EXPECT_FALSE(broken.Connect());
}

/// Notes what the user is shown, and picks the given files one after the other.
struct TScriptedPrompts : TConnectionPrompts
{
    void ReportConnectError(const EDatabaseError& error) override { Shown += error.Reason(); }
    void ShowWrongFileMessage(const QString& message) override { Shown += message; }
    // Each call uses up one file. An empty list answers like a user who picks nothing, so a test
    // cannot go on asking for ever.
    std::optional<QString> AskForFile(const QString&, const QString&, const QString&) override
    {
        return Files.isEmpty() ? std::nullopt : std::optional(Files.takeFirst());
    }

    QStringList Files;
    QStringList Shown;
};

TEST(Connecting, BadFilesAreEachExplainedAndTheGoodOneIsRemembered)
{
    const TTestDatabase good(TBackEnd::SQLite);
    // The blank, ?, # and % in this name would be misread if the path were handled as a URI
    // without encoding.
    const QString oddName = TestFolder() + "a b?c#d%20.HB8DB";
    QFile::copy(good.Settings().DBDatabase, oddName);
    const QString missing = TestFolder() + "missing.hb8db";

    TVXData locker;
    locker.Connect(good.Settings());
    // The open transaction keeps the good file locked for as long as locker lives. The copy was
    // made before and is not affected.
    locker.ExecuteScript("begin exclusive");

    TScriptedPrompts prompts;
    // The order matches the messages expected below. The initial church.db causes the first
    // message, these files cause the next three, and the fourth opens without one.
    prompts.Files = {missing, WriteTestFile("garbage.hb8db", QByteArray(4096, 'x')), good.Settings().DBDatabase,
                     oddName};
    TTOLMDBSettings settings(HB8DatabaseSection);
    settings.DBDatabase = "church.db";
    // The short wait lets the locked file fail quickly.
    TVXData data({.BusyTimeout = 50ms});

    EXPECT_TRUE(data.StartDBConnection(settings, prompts));
    EXPECT_THAT(prompts.Shown, ElementsAre(HasText("You must choose the local Harbane database file"),
                                           HasText("does not exist"), HasText("not a database"), HasText("locked")));
    // SQLite by default creates a file it is asked to open, so a wrong choice could otherwise
    // leave an empty database behind.
    EXPECT_FALSE(QFile::exists(missing));
    // A fresh settings object reads the path back from where it was saved, so this does not merely
    // see the object used above.
    EXPECT_EQ(TTOLMDBSettings(HB8DatabaseSection).DBDatabase, oddName);
}

TEST(Connecting, WrongServerPasswordAsksForNoFileAndIsNotRemembered)
{
    const TTestDatabase hosted(TBackEnd::MariaDB);
    TTOLMDBSettings settings = hosted.Settings();
    settings.DBINISettingsSection = HB8DatabaseSection;
    settings.DBPassword = "not-the-password";
    TScriptedPrompts prompts;
    prompts.Files = {"never asked for"};

    EXPECT_FALSE(TVXData().StartDBConnection(settings, prompts));
    // Exactly one message is expected: a refused password ends the attempt, since no other file
    // could cure it.
    EXPECT_THAT(prompts.Shown, ElementsAre(HasText("Access denied")));
    EXPECT_THAT(ErrorLog(), AllOf(HasText("Access denied"), Not(HasText("not-the-password"))));
    EXPECT_FALSE(QFile::exists(TTOLMDBSettings::FileName()));
}

TEST(Connecting, ReadOnlyFileCanBeReadAndRefusesAWriteClearly)
{
    // Permissions do not stop root. This byte of the header, the version needed for writing, stops everybody.
    const TTestDatabase database(TBackEnd::SQLite);
    QByteArray bytes = ReadFileBytes(database.Settings().DBDatabase);
    bytes[18] = 99;
    WriteTestFile(database.Settings().DBDatabase, bytes);

    TVXData data;
    data.Connect(database.Settings());
    EXPECT_TRUE(data.Exists("select 1 from cidbversion"));
    EXPECT_THAT([&] { data.Execute("delete from cidbversion"); },
                testing::ThrowsMessage<EDatabaseError>(testing::HasSubstr("readonly")));
    // Neither the reading nor the refused delete may alter a byte of the file.
    EXPECT_EQ(ReadFileBytes(database.Settings().DBDatabase), bytes);
}

} // namespace
} // namespace harbane::test
