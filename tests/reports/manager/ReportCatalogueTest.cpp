/*
 * Runs the report catalogue against both database back ends: listing categories, copying a system
 * report, choosing a default, deleting, and saving a designed template. The fixture initialises
 * the catalogue in its constructor, and a test that inserts rows by hand initialises it again
 * before asking. Results are checked through the catalogue's own answers and, for several changes,
 * by SQL on csreportlist too, so that memory and row are seen to agree.
 */
#include "checkin/frame/ciAppConfig.h"
#include "reports/engine/template/uTextViews.h"
#include "reports/manager/uReportCatalogue.h"
#include "reports/manager/uReportSystem.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFolders.h"

#include <QFile>

namespace harbane::test {
namespace {

using namespace reports;
using namespace testing;
using checkin::TReportKind;

class ReportCatalogue : public TDatabaseTest
{
protected:
    ReportCatalogue() { Catalogue.Initialize(); }

    // Looks a report up by its listed name, so the tests need not know the ids a back end hands
    // out; 0 means that no report has the name.
    int IdOf(const QString& name) const
    {
        for (const checkin::TReportInfo& report : Catalogue.Reports().Reports())
            if (report.ReportName == name)
                return report.ReportID;
        return 0;
    }

    checkin::TAppConfiguration Config;
    // Declared after Config because it is built from it, and members are initialised in the order
    // of their declaration.
    TReportCatalogue Catalogue{Data, Config, TestFolder() + "hb8PrintUserPref.ini"};
};
ON_BOTH_BACK_ENDS(ReportCatalogue);

TEST_P(ReportCatalogue, ListsCheckInCategoriesByNameOrOnlyTheChosenOne)
{
    // "Aa" would sort ahead of "Authorized Individuals", so if the foreign module "m" were let
    // through, the list below would differ at its first name.
    Data.InsertRow("csreportcategory",
                   {{"categoryid", 90}, {"module", QString("m")}, {"formid", 1}, {"categoryname", QString("Aa")}});
    Catalogue.Initialize();

    QStringList names;
    for (const TReportCategory& category : Catalogue.LoadReportCategories(""))
        names.append(category.CategoryName);
    EXPECT_THAT(names, ElementsAre("Authorized Individuals", "Check-Out Log", "Checked In", "Claim Tickets",
                                   "Drop-Off Item Tags", "Events", "Name Badges", "Rooms", "User Security"));

    const auto security = Catalogue.LoadReportCategories("47");
    ASSERT_EQ(security.size(), 1U);
    EXPECT_EQ(security[0].FormID, 8);
    EXPECT_THAT(Catalogue.LoadReportCategories("90"), IsEmpty()) << "not a check-in category";
    EXPECT_THAT(Catalogue.LoadReportCategories("x"), IsEmpty());
}

TEST_P(ReportCatalogue, CopyKeepsTheTemplateAndBecomesTheDefaultOnlyWhenChosen)
{
    const int badge = IdOf("Name Badge 4x2 Style 1");
    ASSERT_NE(badge, 0);
    const int copy = Catalogue.CloneSystemReport(badge, "Our Badge", "With our logo", "ann000001");

    const checkin::TReportInfo* stored = Catalogue.GetReportInfo(copy);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->System, TReportKind::User);
    EXPECT_EQ(stored->ReportCreatedBy, "ann000001");
    QFile original(Config.ReportsFilePath + "NameBadge4x2Style1.fr3");
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored->ReportData, original.readAll());

    const auto entries = Catalogue.LoadReports(44);
    // Each also holds for an empty list; the Contains check after SaveDefaultReport is what shows
    // that there are entries.
    EXPECT_THAT(entries, Each(Field(&TReportListEntry::IsDefault, false)));
    Catalogue.SaveDefaultReport(44, copy);
    // Both conditions have to hold for the same entry, so a default mark on another report does
    // not pass.
    EXPECT_THAT(
        Catalogue.LoadReports(44),
        Contains(AllOf(Field(&TReportListEntry::IsDefault, true),
                       Field(&TReportListEntry::Report, Pointee(Field(&checkin::TReportInfo::ReportID, copy))))));

    // The editor differs from the creator, which shows that editedby takes the id passed here and
    // not "ann000001".
    Catalogue.UpdateReportInfo(copy, "Harvest Badge", "For the festival", "bob000001");
    EXPECT_EQ(Catalogue.GetReportInfo(copy)->ReportName, "Harvest Badge");
    EXPECT_EQ(Count("csreportlist where editedby = 'bob000001' and reportdesc = 'For the festival'"), 1);

    Catalogue.DeleteReportData(copy);
    EXPECT_EQ(Catalogue.GetReportInfo(copy), nullptr);
    EXPECT_EQ(Count("csreportlist where reportid = :id", {{"id", copy}}), 0);
}

TEST_P(ReportCatalogue, ReportWithoutItsTemplateIsNotCopied)
{
    // The file serves as the report's name too, which lets IdOf find the row. The second file name
    // leads out of the reports folder, although a template called NameBadge4x2Style1.fr3 does
    // exist inside it.
    for (const QString& file : {QString("Missing.fr3"), QString("../NameBadge4x2Style1.fr3")})
        Data.InsertRow("csreportlist", {{"categoryid", 44}, {"system", 1}, {"reportname", file}, {"reportfile", file}});
    Catalogue.Initialize();
    // Counted after the two inserts, so an equal count at the end means that no refused copy left
    // a row behind.
    const int before = Count("csreportlist");

    for (const QString& file : {QString("Missing.fr3"), QString("../NameBadge4x2Style1.fr3")})
        EXPECT_THROW(Catalogue.CloneSystemReport(IdOf(file), "Copy", "Copy", "ann"), EError) << file.toStdString();
    EXPECT_THROW(Catalogue.CloneSystemReport(9999, "Copy", "Copy", "ann"), EError);
    EXPECT_EQ(Count("csreportlist"), before);
}

TEST_P(ReportCatalogue, ADesignedCopyIsWrittenToItsRowAndAFailedWriteIsReportedNotThrown)
{
    const int copy = Catalogue.CloneSystemReport(IdOf("Name Badge 4x2 Style 1"), "Ours", "Ours", "ann000001");
    TReportTemplate designed = LoadReport(Catalogue, *Catalogue.GetReportInfo(copy));
    auto title = std::make_unique<TTextView>();
    title->Name = "OurTitle";
    title->Text = "Welcome to Grace Chapel";
    designed.ChildrenOf<TReportPage>().back()->Insert(std::move(title));

    {
        // The fault lasts until the end of this block, so the same save can succeed afterwards.
        // Its text has to match the statement the catalogue sends; Struck fails the test if that
        // wording changes.
        TStatementFault fault(Data, "update csreportlist set reportdata");
        EXPECT_FALSE(SaveDesignedReport(Catalogue, copy, designed, "ann000001"));
        EXPECT_TRUE(fault.Struck());
    }
    EXPECT_FALSE(LoadReport(Catalogue, *Catalogue.GetReportInfo(copy)).Find(u"OurTitle")) << "nothing was written";

    ASSERT_TRUE(SaveDesignedReport(Catalogue, copy, designed, "ann000001"));
    const TReportTemplate stored = LoadReport(Catalogue, *Catalogue.GetReportInfo(copy));
    ASSERT_NE(stored.Find(u"OurTitle"), nullptr) << "the catalogue holds the new template";
    EXPECT_EQ(static_cast<const TTextView*>(stored.Find(u"OurTitle"))->Text, "Welcome to Grace Chapel");
    EXPECT_FALSE(SaveDesignedReport(Catalogue, 99999, designed, "ann000001")) << "a report that is gone";
}

} // namespace
} // namespace harbane::test
