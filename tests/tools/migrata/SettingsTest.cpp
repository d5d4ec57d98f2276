/*
 * Checks the converter's helpers for elapsed time, for recognising old database files by name and
 * for deleting its temporary folder. The folder tests work on real files below the test folder,
 * with a program folder to clean and a second one outside it that has to stay untouched.
 */
#include "tests/support/Test.h"
#include "tests/support/TestFolders.h"
#include "tools/migrata/mgSettings.h"

#include <QDir>
#include <QFile>

namespace harbane::test {
namespace {

using migrata::DeleteTempFolder;

TEST(MigrataSettings, ElapsedTimeStartsAgainAfterADay)
{
    EXPECT_EQ(migrata::ElapsedText(0), "00:00:00");
    // 3,725 seconds are 1 hour, 2 minutes and 5 seconds; the 999 milliseconds are cut off, not
    // rounded up.
    EXPECT_EQ(migrata::ElapsedText(3'725'999), "01:02:05");
    EXPECT_EQ(migrata::ElapsedText(24LL * 3600 * 1000 + 61'000), "00:01:01");
}

TEST(MigrataSettings, FileNamesEndInTheOldExtensionInAnyCase)
{
    EXPECT_TRUE(migrata::IsVersion1FileName("/church/Old.RQ1DB"));
    EXPECT_TRUE(migrata::IsVersion1FileName("old.rq1db"));
    EXPECT_FALSE(migrata::IsVersion1FileName("old.rq1db.bak"));
    EXPECT_FALSE(migrata::IsVersion1FileName("church.hb8db"));
}

class TempFolder : public testing::Test
{
protected:
    TempFolder()
    {
        QDir(Program).mkpath("temp/inner");
        QDir(Outside).mkpath(".");
        Touch(Program + "/temp/inner/page.tmp");
        Touch(Outside + "/keep.txt");
    }

    static void Touch(const QString& file)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    }

    QString Program = TestFolder() + "/program";
    QString Outside = TestFolder() + "/outside";
};

TEST_F(TempFolder, IsDeletedWithoutFollowingLinks)
{
    // The link inside the temporary folder leads to the outside folder. Deleting must remove the
    // link itself and not descend into it, or keep.txt would be lost.
    ASSERT_TRUE(QFile::link(Outside, Program + "/temp/inner/link"));

    EXPECT_TRUE(DeleteTempFolder(Program, {Outside + "/old.rq1db"}));
    EXPECT_FALSE(QFileInfo::exists(Program + "/temp"));
    EXPECT_TRUE(QFileInfo::exists(Outside + "/keep.txt"));
}

TEST_F(TempFolder, StaysWhenADatabaseLiesInIt)
{
    Touch(Program + "/temp/church.hb8db");

    // One listed database inside the folder keeps all of it, even the page file that has nothing
    // to do with the database.
    EXPECT_FALSE(DeleteTempFolder(Program, {Outside + "/old.rq1db", Program + "/temp/church.hb8db"}));
    EXPECT_TRUE(QFileInfo::exists(Program + "/temp/inner/page.tmp"));
}

} // namespace
} // namespace harbane::test
