/*
 * Drives the conversion window from start to finish: it finds both databases, asks before
 * replacing data, accepts a refusal and converts on the second attempt. The station settings and
 * the path of the old file are stored before the window is made, and the expected questions are
 * registered before the step that raises them. Row counts in the target show which answer took
 * effect.
 */
#include "tests/support/TestDatabase.h"
#include "tests/support/ui/TestWindows.h"
#include "tests/tools/migrata/MigrataFixture.h"
#include "tools/migrata/mgSettings.h"
#include "tools/migrata/ui/frmConvert.h"

#include <QDir>
#include <QLabel>
#include <QTableWidget>

namespace harbane::test {
namespace {

/// The window on the real old file and a station database that holds check-in data already.
class ConvertWindow : public TDatabaseTest
{
protected:
    void SetUp() override
    {
        const QString folder = qEnvironmentVariable("CHECKIN_TEST_DATA");
        File = QDir(folder).filePath("version1.rq1db");
        // With an empty variable the path would be relative and could match a file in the working
        // directory, so the folder is checked as well.
        if (folder.isEmpty() || !QFile::exists(File))
            GTEST_SKIP() << "CHECKIN_TEST_DATA does not hold version1.rq1db";
        AddVersion1People(Data);
        Data.Execute("insert into cireference (typeid, description) values (1, 'Already here')");
        Database.SaveAsStationDatabase();
        migrata::SaveSourceFile(File);
    }

    QString File;
};
ON_BOTH_BACK_ENDS(ConvertWindow);

TEST_P(ConvertWindow, AnswerNoKeepsTheDataAndYesConvertsIt)
{
    migrata::TFormRQCV window;
    TUser user;
    user.Answers("have been found and were connected successfully", "Yes");
    user.Answers("will be replaced by the version 1 data", "No");
    window.show();

    ASSERT_TRUE(WaitUntil([&] { return Find<QPushButton>(window, "StartMigration").isEnabled(); }));
    ASSERT_TRUE(WaitUntil([&] { return Count("cireference") == 1; }));
    const auto& tables = Find<QTableWidget>(window, "Tables");
    EXPECT_EQ(tables.rowCount(), 12);
    EXPECT_EQ(tables.item(6, 0)->text(), "checkoutlog");
    // The window shows counts in the user's locale, so the expected text is formatted the same way
    // instead of written as "1200".
    EXPECT_EQ(tables.item(6, 1)->text(), QLocale().toString(1200));
    EXPECT_EQ(tables.item(6, 2)->text(), "Ready");
    EXPECT_EQ(Find<QLabel>(window, "TableCount").text(), "Table Count: 12");
    EXPECT_TRUE(window.isVisible());
    // The one row is still the seeded one, so the answer "No" replaced nothing.
    EXPECT_EQ(Count("cireference where description = 'Already here'"), 1);

    user.Answers("will be replaced by the version 1 data", "Yes");
    user.Answers("has been been converted successfully", "OK");
    Click(window, "StartMigration");

    EXPECT_TRUE(WaitUntil([&] { return !window.isVisible(); }));
    // Four rows and not five: the seeded item was replaced, not added to.
    EXPECT_EQ(Count("cireference"), 4);
    EXPECT_EQ(Count("cicheckoutlog"), 1200);
    EXPECT_EQ(tables.item(11, 2)->text(), "Done");
    EXPECT_TRUE(Find<QLabel>(window, "Time").text().startsWith("Time: 00:00:"));
}

} // namespace
} // namespace harbane::test
