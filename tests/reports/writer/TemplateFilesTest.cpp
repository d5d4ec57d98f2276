/*
 * Opens each installed .fr3 template in the designer's document, saves it unchanged to the test
 * folder and compares both files byte for byte, apart from the time of the last change.
 */
#include "common/system/VXFolders.h"
#include "reports/writer/uReportDesigner.h"
#include "tests/reports/writer/DesignFixture.h"
#include "tests/support/TestFolders.h"

#include <QDir>

namespace harbane::reports::test {
namespace {

TEST(TemplateFiles, EveryInstalledTemplateOpenedAndSavedUnchangedIsTheSameTemplate)
{
    const QDir installed(ProgramFolder() + "reports/");
    const QStringList files = installed.entryList({"*.fr3"}, QDir::Files);
    // Without this a missing or empty folder would let the loop pass with nothing compared.
    ASSERT_GE(files.size(), 10);
    for (const QString& file : files) {
        const QString original = installed.filePath(file);
        TDesignDocument document;
        OpenDesign(document, original);
        // Saving goes to another folder under the same file name, so the installed template stays
        // as the reference.
        const TDesignerHost host{.FileName = TestFolder() + file};
        ASSERT_TRUE(SaveDesign(document, host, false)) << file.toStdString();

        // Only the time of the last change may differ, and a template that is the same prints the same.
        const TReportTemplate before = TReportTemplate::LoadFromFile(original);
        TReportTemplate after = TReportTemplate::LoadFromFile(host.FileName);
        // A new time shows that saving stamped the file; copying the old one back leaves only real
        // differences to compare.
        EXPECT_NE(after.Options.LastChange, before.Options.LastChange) << file.toStdString();
        after.Options.LastChange = before.Options.LastChange;
        EXPECT_EQ(after.ToBytes(), before.ToBytes()) << file.toStdString();
    }
}

} // namespace
} // namespace harbane::reports::test
