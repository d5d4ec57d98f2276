/*
 * Runs the NewDatabase tool as a separate process against a target that does not exist yet, on
 * SQLite and on MariaDB, and then connects to see what it made. The fixture prepares the target,
 * Make runs the tool with its options and input, and AdministratorHas opens the result. A last
 * test calls MakeDatabase directly with a name that holds SQL.
 */
#include "database/NewDatabase.h"
#include "common/text/VXPasswordHash.h"
#include "tests/database/Contents.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMariaDB.h"

using namespace harbane;
using namespace harbane::test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class NewDatabase : public testing::TestWithParam<TBackEnd>
{
protected:
    NewDatabase()
    {
        if (GetParam() == TBackEnd::MariaDB) {
            // Borrow a name that nobody else has.
            Target = TMariaDB::Shared().CreateDatabase();
            // The tool has to create the database itself, so the name must be free again while its
            // settings stay in use.
            TMariaDB::Shared().DropDatabase(Target);
        } else {
            QDir().mkpath(Folder);
            // The space, the dots and the apostrophe test that the path is passed on unharmed.
            Target.DBDatabase = Folder + "St. Anne's.hb8db";
        }
    }

    TToolRun Make(QStringList options, const QByteArray& input = {}) const
    {
        if (Target.RDBMS)
            options << "--server" << Target.DBServer << "--port" << QString::number(Target.DBPort) << "--user"
                    << Target.DBUsername;
        // The password travels in the environment of the tool, through env, and not among the
        // tool's own arguments.
        const QStringList command{"MYSQL_PWD=" + Target.DBPassword, BuildFolder() + "tools/NewDatabase",
                                  Target.DBDatabase};
        return RunTool("env", command + options, input);
    }

    // Connects Data as well, so the tests call it before they query.
    bool AdministratorHas(const QString& password)
    {
        Data.Connect(Target);
        return PasswordMatches(password, Data.QueryValue("select pswd from csuser").toString());
    }

    QStringList Files() const { return QDir(Folder).entryList(QDir::Files); }

    const QString Folder = TestFolder() + "databases/";
    TTOLMDBSettings Target;
    TVXData Data;
};
ON_BOTH_BACK_ENDS(NewDatabase);

TEST_P(NewDatabase, PrintsAGeneratedPasswordThatOpensEveryRight)
{
    const TToolRun run = Make({"--people", "20"});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.constData();

    // The dot stops at the end of the line, so the capture is the rest of the password's line.
    const QString password = QRegularExpression("Password: (.+)").match(QString::fromUtf8(run.Output)).captured(1);
    EXPECT_TRUE(AdministratorHas(password));
    // The prefix $2a$ marks a bcrypt hash, so the password is not stored as text. Both rights
    // columns must be fifty times "1".
    EXPECT_THAT(Lines(Data, "select user_id, substr(pswd, 1, 4), usersec0, usersec1 from csuser u "
                            "join ciusersecurity s on s.rec_id = u.rec_id"),
                ElementsAre(QString("admin|$2a$|%1|%1").arg(QString(50, '1'))));
    EXPECT_EQ(Data.QueryValue("select count(*) from csind").toInt(), 20);
    EXPECT_EQ(Data.QueryValue("select system from cidbversion").toInt(), 15000);
}

TEST_P(NewDatabase, LeavesAnExistingTargetAsItIs)
{
    // The leading space belongs to the password and only the line end is dropped, as the check
    // after the second run shows.
    const TToolRun first = Make({"--password-stdin"}, " pass wörd\n");
    ASSERT_EQ(first.ExitCode, 0) << first.Errors.constData();
    EXPECT_FALSE(first.Output.contains("pass w"));

    const TToolRun second = Make({"--people", "20"});
    EXPECT_NE(second.ExitCode, 0);
    EXPECT_TRUE(second.Errors.contains("exists already"));
    EXPECT_TRUE(AdministratorHas(" pass wörd"));
    EXPECT_EQ(Data.QueryValue("select count(*) from csind").toInt(), 0);
}

TEST_P(NewDatabase, FailureLeavesNothingBehind)
{
    // The first of these fails only when the tables have been made.
    for (const QStringList& options : {QStringList{"--password-stdin"}, {"--people", "many"}, {"--people", "-1"}}) {
        // With no input given, --password-stdin finds no password to read.
        const TToolRun run = Make(options);
        EXPECT_NE(run.ExitCode, 0);
        EXPECT_FALSE(run.Errors.isEmpty());
        EXPECT_THROW(Data.Connect(Target), EDatabaseError);
        EXPECT_THAT(Files(), IsEmpty());
    }
}

TEST(NewDatabaseOnAServer, NameCannotChangeTheStatement)
{
    TMariaDB& server = TMariaDB::Shared();
    // The backtick would end a quoted name and the dashes would turn the rest into a comment,
    // which would leave a database called "planted".
    EXPECT_THROW(MakeDatabase(server.SettingsFor("planted` -- "), "secret", 0), EError);
    EXPECT_THROW(TVXData().Connect(server.SettingsFor("planted")), EDatabaseError);
}

} // namespace
