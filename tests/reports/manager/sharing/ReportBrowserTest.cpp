/*
 * Runs the shared report browser against a local reports service, a local storage server and a
 * test database. The service answers searches and counts downloads, while the storage holds the
 * package and its picture. The fixture fills both under one GUID, so a tile found by a search can
 * really be downloaded. Tests open the window, wait for tiles and answer the dialogs that follow;
 * replies come through the event loop, so results are waited for.
 */
#include "checkin/frame/ciAppConfig.h"
#include "common/net/VXStorage.h"
#include "common/ui/dialogs/VXWait.h"
#include "reports/manager/sharing/uReportPackage.h"
#include "reports/manager/sharing/ui/VXSharedReportPreview.h"
#include "reports/manager/sharing/ui/frmReportTemplates.h"
#include "reports/manager/uReportCatalogue.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestProcess.h"
#include "tests/support/TestReportsService.h"
#include "tests/support/TestStorageServer.h"
#include "tests/support/ui/TestWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace harbane::test {
namespace {

using namespace reports;
using TMode = TReportsService::TMode;

constexpr auto Guid = "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D";

class ReportBrowser : public TDatabaseTest
{
protected:
    // Fatal assertions cannot be used in a constructor, so a failed upload is only recorded here
    // and the test goes on.
    ReportBrowser()
    {
        // The catalogue has to be loaded before its reports can be walked below.
        Catalogue.Initialize();
        Storage.Install("shared-reports");
        TStorageService bucket(Storage.Endpoint());
        bucket.AccessKeyID = bucket.SecretAccessKeyID = TStorageServer::AccessKey;
        bucket.CreateBucket("shared-reports");
        for (const checkin::TReportInfo& report : Catalogue.Reports().Reports()) {
            if (report.ReportName == "Name Badge 4x2 Style 1") {
                // The package is built from an installed badge report, so it holds a real template
                // and a category that the catalogue knows.
                const QString file = WriteTestFile(
                    QString("out/") + Guid + ".hb8rpt",
                    BuildReportPackage(report, Catalogue.ReadTemplate(report), {}, Guid, "Our Badge", "For all"));
                EXPECT_TRUE(UploadSharedReportFile(file));
                Badges = report.CategoryID;
            }
        }
        // The GUID and category must match the uploaded package, since the search result leads to
        // the download.
        Service.Reports += TReportsService::TReport{.ReportID = 7,
                                                    .ReportGUID = Guid,
                                                    .Category = Badges,
                                                    .ReportName = "Our Badge",
                                                    .ReportDesc = "For all",
                                                    .Keywords = "badge, logo",
                                                    .UploadDate = "2024-03-10 09:30:00"};
    }

    // Opening again replaces the browser. The new one is built before the old one is destroyed, so
    // for a moment both exist.
    TFormReportTemplates& Open(int categoryID = 0, const QString& pictureBase = SharedReportPictureBase())
    {
        Browser = std::make_unique<TFormReportTemplates>(
            TSharedReportsContext{API, Catalogue, Data, "ann000001", TestFolder() + "Tolmware/HB8/", pictureBase, Wait},
            categoryID, nullptr);
        Browser->show();
        return *Browser;
    }
    // Looks the tiles up afresh on each call, because a search may replace them; a pointer should
    // not be kept across one.
    QList<TVXReportPreviewCtrl*> Tiles() const { return Browser->findChildren<TVXReportPreviewCtrl*>("tile"); }
    bool Waiting() const { return Wait.WaitDlg() && Wait.WaitDlg()->isVisible(); }

    // Members are built in this order: the program folder comes before what is set up in it, and
    // the service before the API that takes its address.
    const QString Program = UsePrivateProgramFolder();
    const TStorageServer Storage;
    TReportsService Service;
    TReportsAPI API{Service.Url(), TReportsService::UserKey};
    checkin::TAppConfiguration Config;
    TReportCatalogue Catalogue{Data, Config, TestFolder() + "hb8PrintUserPref.ini"};
    int Badges = 0;
    TWaitSystem Wait;
    // Declared last and so destroyed first, while the API, catalogue and wait system handed to it
    // still exist.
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
    // The replies are lined up before the click that brings up the windows.
    user.AtNextWindow([](QWidget& details) {
        EXPECT_EQ(Find<QLabel>(details, "lbCatInfo").text(),
                  "This report will be downloaded to the Name Badges category.");
        // The service sends 2024-03-10 09:30:00, and only the date is shown.
        EXPECT_EQ(Find<QLabel>(details, "lbSharedDate").text(), "Shared on 3/10/2024");
        Click(details, "Download");
    });
    user.Answers("The report was downloaded successfully.", "OK");
    QTest::mouseClick(Tiles()[0], Qt::LeftButton, {}, QPoint(80, 80));
    // The count is raised by a separate message to the service, so it is waited for.
    EXPECT_TRUE(WaitUntil([&] { return Service.Reports[0].DownloadCount == 1; }));
    EXPECT_TRUE(WebReportExists(Data, Guid));

    user.AtNextWindow([](QWidget& details) { Click(details, "Download"); });
    user.Answers("The report you are trying to download already exists in your report manager.", "OK");
    QTest::mouseClick(Tiles()[0], Qt::LeftButton, {}, QPoint(80, 80));
    // A report that is already there must not count as a second download.
    EXPECT_EQ(Service.Reports[0].DownloadCount, 1);
}

TEST_P(ReportBrowser, BlankFailedAndEmptySearchesSaySoAndClearTheTiles)
{
    TFormReportTemplates& browser = Open(Badges);
    ASSERT_TRUE(WaitUntil([&] { return Tiles().size() == 1; }));
    // Leaves the category search of the opening for one that needs a typed term.
    Find<QComboBox>(browser, "cbSearchBy").setCurrentIndex(2);

    TUser user;
    user.Answers("Please enter a search term or choose a category to search.", "OK");
    Click(browser, "Search");
    // The one request is the search made on opening, so the blank term never reached the service.
    EXPECT_EQ(Service.Requests().size(), 1);

    // The word stands in the keywords of the shared report and not in its name.
    Type(browser, "edSearchText", "logo");
    Click(browser, "Search");
    ASSERT_TRUE(WaitUntil([&] { return Service.Requests().size() == 2; }));

    bool told = false;
    user.AtNextWindow([&](QWidget& message) {
        // The flag is set inside the window's handler, so the wait below ends only once the right
        // message was seen.
        told = TextOf(message).contains("There were not any reports found that match your search.");
        Click(message, "OK");
    });
    Type(browser, "edSearchText", "nothing like it");
    Click(browser, "Search");
    ASSERT_TRUE(WaitUntil([&] { return told; }));
    EXPECT_TRUE(Tiles().isEmpty());
    EXPECT_EQ(Find<QLabel>(browser, "status").text(), "0 Reports Found");

    // Cleared again, or the last wait would pass on the message before.
    told = false;
    Service.Mode = TMode::HttpError;
    user.AtNextWindow([&](QWidget& message) {
        told = TextOf(message).contains("The shared reports could not be reached. Please try again later.");
        Click(message, "OK");
    });
    Click(browser, "Search");
    EXPECT_TRUE(WaitUntil([&] { return told; }));
}

TEST_P(ReportBrowser, TilesStayWithoutPicturesWhileTheStorageIsDown)
{
    QImage picture(40, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString file = TestFolder() + "out/" + Guid + ".png";
    ASSERT_TRUE(picture.save(file, "PNG"));
    ASSERT_TRUE(UploadSharedReportFile(file));

    const struct
    {
        const char* Storage;
        QString PictureBase;
        bool Pictured;
    } cases[] = {
        {"up", SharedReportPictureBase(), true},
        {"down", QString("http://127.0.0.1:%1/shared-reports/").arg(FreePort()), false},
    };
    for (const auto& c : cases) {
        TFormReportTemplates& browser = Open(Badges, c.PictureBase);
        ASSERT_TRUE(WaitUntil([&] { return Tiles().size() == 1; })) << c.Storage;
        EXPECT_EQ(Find<QLabel>(browser, "status").text(), "1 Reports Found") << c.Storage;
        EXPECT_EQ(Tiles()[0]->FooterText(), "Our Badge") << c.Storage;
        // A tile asks for its picture when painted, so painting is forced here.
        Tiles()[0]->repaint();
        // Waits for either outcome, so a wrong one shows up in the next check and not as a
        // timeout.
        EXPECT_TRUE(WaitUntil([&] { return Tiles()[0]->HasImage() || Tiles()[0]->ImageNotAvailable(); })) << c.Storage;
        EXPECT_EQ(Tiles()[0]->HasImage(), c.Pictured) << c.Storage;
        EXPECT_EQ(Tiles().size(), 1) << c.Storage;
    }
}

TEST_P(ReportBrowser, SearchWaitsBehindTheWaitWindowUntilTheReplyOrTheBrowserEnds)
{
    Open(Badges);
    ASSERT_TRUE(WaitUntil([&] { return Tiles().size() == 1; }));
    EXPECT_FALSE(Waiting());

    // The service now takes requests but never replies, which keeps the search pending.
    Service.Mode = TMode::Silence;
    Browser->Search(); // the category's again
    // The window must be up as soon as Search returns, before any reply can be handled.
    ASSERT_TRUE(Waiting());
    EXPECT_EQ(Wait.WaitDlg()->windowTitle(), "Please Wait");
    EXPECT_TRUE(TextOf(*Wait.WaitDlg()).contains("Searching for matching reports based on your selection."));
    ASSERT_TRUE(WaitUntil([&] { return Service.Requests().size() == 2; }));
    // The browser goes while its request is still open, and must take the wait window with it.
    Browser.reset();
    EXPECT_FALSE(Waiting());
    // Lets pending events run, so that anything still aimed at the destroyed browser would show
    // itself here.
    QTest::qWait(50);
    EXPECT_TRUE(API.IsSetUp());
}

TEST_P(ReportBrowser, TilesFlowIntoRowsAndTheWheelScrollsThemOverEveryControl)
{
    // Five copies join the first report. The ID, padded to two digits, ends the GUID: 8 gives 08
    // and 12 gives 12, so each stays unique and well formed.
    for (int id = 8; id < 13; ++id) {
        TReportsService::TReport more = Service.Reports[0];
        more.ReportID = id;
        more.ReportGUID = QString("0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C%1").arg(id, 2, 10, QChar('0'));
        Service.Reports += more;
    }
    TFormReportTemplates& browser = Open(Badges);
    browser.resize(640, 480);
    ASSERT_TRUE(WaitUntil([&] { return Tiles().size() == 6; }));
    auto& box = Find<QScrollArea>(browser, "scrollBoxPreview");
    const int width = box.viewport()->width();
    // A tile takes 176 x 266, so exactly three fit in a row between 528 and 703 pixels. The
    // positions below rest on this.
    ASSERT_TRUE(width >= 3 * 176 && width < 4 * 176) << width;

    // Six tiles, three to a row: the panel is a row taller than the tiles fill.
    EXPECT_EQ(Find(browser, "panelPreviews").size(), QSize(width, 3 * 266));
    // The third tile starts at 2 x 176 = 352, and the fourth opens the second row at 266.
    EXPECT_EQ(Tiles()[2]->pos(), QPoint(352, 0));
    EXPECT_EQ(Tiles()[3]->pos(), QPoint(0, 266));

    // This setting holds for the whole application, so a fixed value makes the distances below
    // certain; the end of the test puts back Qt's usual 3.
    QApplication::setWheelScrollLines(2);
    auto& category = Find<QComboBox>(browser, "cbCategory");
    const int chosen = category.currentIndex();
    // Sends one wheel turn straight to a widget and tells whether it was accepted. A delta of 120
    // is one notch, and a negative one scrolls down.
    const auto roll = [](QWidget& over, int delta) {
        QWheelEvent wheel(QPointF(5, 5), over.mapToGlobal(QPointF(5, 5)), {}, {0, delta}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&over, &wheel);
        return wheel.isAccepted();
    };
    EXPECT_TRUE(roll(category, -120));
    EXPECT_EQ(box.verticalScrollBar()->value(), 40) << "ten pixels a line, two lines twice";
    EXPECT_EQ(category.currentIndex(), chosen) << "the list keeps its choice";
    // Two more notches, over the empty area and over a tile, add 40 each: 40 + 80 = 120.
    roll(*box.viewport(), -120);
    roll(*Tiles()[0], -120);
    EXPECT_EQ(box.verticalScrollBar()->value(), 120);
    // One notch up over another list takes 40 off, and that list must keep its choice as well.
    roll(Find<QComboBox>(browser, "cbSearchBy"), 120);
    EXPECT_EQ(box.verticalScrollBar()->value(), 80);
    EXPECT_EQ(Find<QComboBox>(browser, "cbSearchBy").currentIndex(), 0);
    QApplication::setWheelScrollLines(3);
}

} // namespace
} // namespace harbane::test
