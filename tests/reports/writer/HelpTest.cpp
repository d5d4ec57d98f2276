/*
 * Checks how a help topic becomes a file path. One test uses the installed program folder, where
 * the page must open and hold the expected words. The other fills a test folder step by step, and
 * an empty path is the answer as long as the ini file, the topic or the page is missing.
 */
#include "common/system/VXFolders.h"
#include "reports/writer/uReportWriterHelp.h"
#include "tests/support/TestFolders.h"

#include <QFile>

namespace harbane::reports::test {
namespace {

using namespace harbane::test;

TEST(ReportWriterHelp, TheInstalledTopicNamesAPageThatIsThere)
{
    const QString file = HelpFileOf(ProgramFolder(), ReportWriterHelpTopic);
    ASSERT_FALSE(file.isEmpty());
    QFile page(file);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("Script Snippets"));
}

TEST(ReportWriterHelp, AMissingIniEntryOrFileOpensNothing)
{
    const QString folder = TestFolder() + "program/";
    EXPECT_EQ(HelpFileOf(folder, "rm"), "") << "no hbhelp.ini";
    // The entry is relative to the folder of the ini file, so rm becomes folder +
    // help/writer.html, but only once that file exists.
    WriteTestFile(folder + "hbhelp.ini", "[HB8HELP]\nrm=help/writer.html\n");
    EXPECT_EQ(HelpFileOf(folder, "rm"), "") << "no such file";
    EXPECT_EQ(HelpFileOf(folder, "other"), "") << "no such topic";
    WriteTestFile(folder + "help/writer.html", "<html/>");
    EXPECT_EQ(HelpFileOf(folder, "rm"), folder + "help/writer.html");
}

} // namespace
} // namespace harbane::reports::test
