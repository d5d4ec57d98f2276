#include "checkin/frame/ciAppConfig.h"
#include "common/net/VXStorage.h"
#include "reports/manager/sharing/uReportPackage.h"
#include "reports/manager/sharing/ui/VXSharedReportPreview.h"
#include "reports/manager/sharing/ui/frmReportTemplates.h"
#include "reports/manager/uReportCatalogue.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestReportsService.h"
#include "tests/support/TestStorageServer.h"
#include "tests/support/ui/TestWindows.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace harbane::test {
namespace {

using namespace reports;
using TMode = TReportsService::TMode;

constexpr auto Guid = "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D";

class ReportBrowser : public TDatabaseTest
{
protected:
    ReportBrowser()
    {
        Catalogue.Initialize();
        Storage.Install("shared-reports");
        TStorageService bucket(Storage.Endpoint());
        bucket.AccessKeyID = bucket.SecretAccessKeyID = TStorageServer::AccessKey;
        bucket.CreateBucket("shared-reports");
        for (const checkin::TReportInfo& report : Catalogue.Reports().Reports()) {
            if (report.ReportName == "Name Badge 4x2 Style 1") {
                const QString file = WriteTestFile(
                    QString("out/") + Guid + ".hb8rpt",
                    BuildReportPackage(report, Catalogue.ReadTemplate(report), {}, Guid, "Our Badge", "For all"));
                EXPECT_TRUE(UploadSharedReportFile(file));
                Badges = report.CategoryID;
            }
        }
        Service.Reports += TReportsService::TReport{.ReportID = 7,
                                                    .ReportGUID = Guid,
                                                    .Category = Badges,
                                                    .ReportName = "Our Badge",
                                                    .ReportDesc = "For all",
                                                    .Keywords = "badge, logo",
                                                    .UploadDate = "2024-03-10 09:30:00"};
    }

    TFormReportTemplates& Open(int categoryID = 0)
    {
        Browser = std::make_unique<TFormReportTemplates>(TSharedReportsContext{API, Catalogue, Data, "ann000001",
                                                                               TestFolder() + "Tolmware/HB8/",
                                                                               SharedReportPictureBase()},
                                                         categoryID, nullptr);
        Browser->show();
        return *Browser;
    }
    QList<TVXReportPreviewCtrl*> Tiles() const { return Browser->findChildren<TVXReportPreviewCtrl*>("tile"); }

    const QString Program = UsePrivateProgramFolder();
    const TStorageServer Storage;
    TReportsService Service;
    TReportsAPI API{Service.Url(), TReportsService::UserKey};
    checkin::TAppConfiguration Config;
    TReportCatalogue Catalogue{Data, Config, TestFolder() + "hb8PrintUserPref.ini"};
    int Badges = 0;
    std::unique_ptr<TFormReportTemplates> Browser;
};
ON_BOTH_BACK_ENDS(ReportBrowser);

TEST_P(ReportBrowser, OpensOnACategoryAndDownloadsFromTheDetails)
{
    TFormReportTemplates& browser = Open(Badges);
    ASSERT_TRUE(WaitUntil([&] { return Tiles().size() == 1; }));
    EXPECT_EQ(Find<QComboBox>(browser, "cbSearchBy").currentIndex(), 0);
    EXPECT_EQ(Find<QLabel>(browser, "status").text(), "1 Reports Found");
    EXPECT_EQ(Tiles()[0]->FooterText(), "Our Badge");

    TUser user;
    user.AtNextWindow([](QWidget& details) {
        EXPECT_EQ(Find<QLabel>(details, "lbCatInfo").text(),
                  "This report will be downloaded to the Name Badges category.");
        EXPECT_EQ(Find<QLabel>(details, "lbSharedDate").text(), "Shared on 3/10/2024");
        Click(details, "Download");
    });
    user.Answers("The report was downloaded successfully.", "OK");
    QTest::mouseClick(Tiles()[0], Qt::LeftButton, {}, QPoint(80, 80));
    EXPECT_TRUE(WaitUntil([&] { return Service.Reports[0].DownloadCount == 1; }));
    EXPECT_TRUE(WebReportExists(Data, Guid));

    user.AtNextWindow([](QWidget& details) { Click(details, "Download"); });
    user.Answers("The report you are trying to download already exists in your report manager.", "OK");
    QTest::mouseClick(Tiles()[0], Qt::LeftButton, {}, QPoint(80, 80));
    EXPECT_EQ(Service.Reports[0].DownloadCount, 1);
}

TEST_P(ReportBrowser, BlankFailedAndEmptySearchesSaySoAndClearTheTiles)
{
    TFormReportTemplates& browser = Open(Badges);
    ASSERT_TRUE(WaitUntil([&] { return Tiles().size() == 1; }));
    Find<QComboBox>(browser, "cbSearchBy").setCurrentIndex(2);

    TUser user;
    user.Answers("Please enter a search term or choose a category to search.", "OK");
    Click(browser, "Search");
    EXPECT_EQ(Service.Requests().size(), 1);

    Type(browser, "edSearchText", "logo");
    Click(browser, "Search");
    ASSERT_TRUE(WaitUntil([&] { return Service.Requests().size() == 2; }));

    bool told = false;
    user.AtNextWindow([&](QWidget& message) {
        told = TextOf(message).contains("There were not any reports found that match your search.");
        Click(message, "OK");
    });
    Type(browser, "edSearchText", "nothing like it");
    Click(browser, "Search");
    ASSERT_TRUE(WaitUntil([&] { return told; }));
    EXPECT_TRUE(Tiles().isEmpty());
    EXPECT_EQ(Find<QLabel>(browser, "status").text(), "0 Reports Found");

    told = false;
    Service.Mode = TMode::HttpError;
    user.AtNextWindow([&](QWidget& message) {
        told = TextOf(message).contains("The shared reports could not be reached. Please try again later.");
        Click(message, "OK");
    });
    Click(browser, "Search");
    EXPECT_TRUE(WaitUntil([&] { return told; }));
}

TEST_P(ReportBrowser, ClosingInMidSearchIsSafe)
{
    Service.Mode = TMode::Silence;
    Open(Badges);
    ASSERT_TRUE(WaitUntil([&] { return Service.Requests().size() == 1; }));
    Browser.reset();
    QTest::qWait(50);
    EXPECT_TRUE(API.IsSetUp());
}

} // namespace
} // namespace harbane::test
