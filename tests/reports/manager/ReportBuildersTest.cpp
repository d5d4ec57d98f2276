#include "checkin/frame/ciAppConfig.h"
#include "reports/engine/export/uExport.h"
#include "reports/engine/prepare/uPrepare.h"
#include "reports/manager/uReportSystem.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFolders.h"

#include <QFile>

namespace harbane::test {
namespace {

using namespace reports;
using namespace testing;

class ReportBuilders : public TDatabaseTest
{
protected:
    ReportBuilders() { Catalogue.Initialize(); }

    const checkin::TReportInfo& Report(const QString& name) const
    {
        for (const checkin::TReportInfo& report : Catalogue.Reports().Reports())
            if (report.ReportName == name)
                return report;
        throw EError("no report " + name);
    }

    /// The report as text, as a recipient of its text export would read it.
    QString Printed(const QString& name, int formID)
    {
        const checkin::TReportInfo& report = Report(name);
        const TPreparedPages pages =
            PrepareReport(LoadReport(Catalogue, report), CreateDataSets(Data, Config, formID, report.Option))
                .TakePages();
        const QString file = TestFolder() + "report.txt";
        Export(pages, TExportFormat::Text, {.FileName = file});
        QFile text(file);
        EXPECT_TRUE(text.open(QIODevice::ReadOnly));
        return QString::fromUtf8(text.readAll());
    }

    checkin::TAppConfiguration Config;
    TReportCatalogue Catalogue{Data, Config, TestFolder() + "hb8PrintUserPref.ini"};
};
ON_BOTH_BACK_ENDS(ReportBuilders);

TEST_P(ReportBuilders, RoomListShowsEachRoomOrSaysThereAreNone)
{
    Data.Execute("update cssysmst set org_name = 'Fairhaven Church'");
    EXPECT_THAT(Printed("Room List", 3).toStdString(), HasSubstr("No records found."));

    Data.InsertRow("cirooms", {{"roomname", QString("Nursery")},
                               {"identifier", QString("N1")},
                               {"description", QString("Babies up to one year")},
                               {"capacity", 12},
                               {"threshold", 10},
                               {"alert", 1}});
    Data.InsertRow("cirooms", {{"roomname", QString("Explorers")}, {"capacity", 30}});
    const std::string printed = Printed("Room List", 3).toStdString();
    EXPECT_THAT(printed, ContainsRegex("Explorers.*\n(.*\n)*.*Nursery +N1 +Babies up to one year +12 +10 +Yes"));
    EXPECT_THAT(printed, HasSubstr("2 rooms"));
    EXPECT_THAT(printed, HasSubstr("Page 1 of 1"));
    EXPECT_THAT(printed, HasSubstr("Fairhaven Church"));
    EXPECT_THAT(printed, Not(HasSubstr("No records found.")));
}

TEST_P(ReportBuilders, MissingOrBrokenTemplateShowsNoOtherReport)
{
    for (const auto& [file, content] : {std::pair{"Gone.fr3", ""}, std::pair{"Broken.fr3", "<Report Version="}}) {
        if (*content)
            WriteTestFile(Config.ReportsFilePath + file, content);
        Data.InsertRow(
            "csreportlist",
            {{"categoryid", 42}, {"system", 1}, {"reportname", QString(file)}, {"reportfile", QString(file)}});
    }
    Catalogue.Initialize();
    for (const char* name : {"Gone.fr3", "Broken.fr3"}) {
        try {
            LoadReport(Catalogue, Report(name));
            ADD_FAILURE() << name << " was loaded";
        } catch (const EError& error) {
            EXPECT_THAT(error.what(), StartsWith("The template of this report could not be loaded.")) << name;
        }
    }
    QFile::remove(Config.ReportsFilePath + "Broken.fr3");
}

TEST(ReportFileName, KeepsTheNameInItsFolder)
{
    const struct
    {
        QString Name;
        QString File;
    } cases[] = {
        {"Room List", "Room List"}, {"../x", "x"},           {"a/b\\c:d", "abcd"}, {"", "Harbane Report"},
        {"..", "Harbane Report"},   {" Roster. ", "Roster"}, {"Q?<>|*\"\t", "Q"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportFileName(c.Name), c.File) << c.Name.toStdString();
}

} // namespace
} // namespace harbane::test
