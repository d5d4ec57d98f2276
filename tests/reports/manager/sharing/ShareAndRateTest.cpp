/*
 * Follows a shared report from the user's input to the storage and the service, and a rating from
 * the prompt to the service. The Sharing fixture submits one prepared share, and its tests compare
 * the outcome with what both servers then hold. The dialog tests queue what the user will do
 * before they open a window, since the call that opens it returns only after it has been closed.
 * Changing the service's Mode midway turns a working setup into a failing one.
 */
#include "common/net/VXStorage.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXFolders.h"
#include "reports/manager/sharing/uReportsAPI.h"
#include "reports/manager/sharing/uShareReport.h"
#include "reports/manager/sharing/ui/VXRating.h"
#include "reports/manager/sharing/ui/frmRatingPrompt.h"
#include "reports/manager/sharing/ui/frmShareDetails.h"
#include "tests/support/Test.h"
#include "tests/support/TestReportsService.h"
#include "tests/support/TestStorageServer.h"
#include "tests/support/ui/TestWindows.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace harbane::reports {
namespace {

using test::TReportsService;
using test::UsePrivateProgramFolder;
using test::WriteTestFile;
using TMode = TReportsService::TMode;

constexpr auto Guid = "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D";

/// A church with the storage and the service set up, and a share whose two files are made.
class Sharing : public testing::Test
{
protected:
    // The order counts: the private program folder comes first, so that the settings are not
    // written to a real one, and the API is built last, because FromInstallation takes its
    // settings from what the two Install calls have set up. The bucket must exist before a share
    // can upload into it.
    Sharing()
    {
        UsePrivateProgramFolder();
        Storage.Install("shared-reports");
        Service.Install();
        TStorageService bucket(Storage.Endpoint());
        bucket.AccessKeyID = bucket.SecretAccessKeyID = test::TStorageServer::AccessKey;
        bucket.CreateBucket("shared-reports");
        Share.UploadFile = WriteTestFile(QString("out/") + Guid + ".hb8rpt", "package");
        Share.ThumbNailFile = WriteTestFile(QString("out/temp/") + Guid + ".png", "picture");
        API = TReportsAPI::FromInstallation();
    }

    // Turns the callback into a return value. The result is empty if no outcome comes within five
    // seconds, which then equals no TShareOutcome and fails the caller's comparison as well.
    std::optional<TShareOutcome> Submit()
    {
        std::optional<TShareOutcome> outcome;
        SubmitSharedReport(*API, Share, &Context, [&](TShareOutcome result) { outcome = result; });
        EXPECT_TRUE(test::WaitUntil([&] { return outcome.has_value(); }, std::chrono::seconds(5)));
        return outcome;
    }
    // Asks the storage through a client of its own, so the answer does not depend on what the
    // sharing code reports.
    QStringList Stored() const
    {
        TStorageService bucket(Storage.Endpoint());
        bucket.AccessKeyID = bucket.SecretAccessKeyID = test::TStorageServer::AccessKey;
        QStringList keys;
        for (const TObjectInfo& object : bucket.BucketContent("shared-reports"))
            keys += object.Key;
        return keys;
    }

    const test::TStorageServer Storage;
    // Declared before API, so it is destroyed after it and the service is still there while the
    // API ends.
    TReportsService Service;
    std::unique_ptr<TReportsAPI> API;
    QObject Context;
    TSharedReportData Share{
        .CategoryID = 44, .ReportGUID = Guid, .ReportName = "Our Badge", .ReportDesc = "For all", .Keywords = "badge"};
};

TEST_F(Sharing, ShareIsSharedOnlyWhenTheServiceHasTakenIt)
{
    EXPECT_EQ(Submit(), TShareOutcome::Shared);
    EXPECT_EQ(Stored(), QStringList({QString(Guid) + ".hb8rpt", QString(Guid) + ".png"}));
    ASSERT_EQ(Service.Reports.size(), 1);
    EXPECT_EQ(Service.Reports[0].ReportName, "Our Badge");
    EXPECT_EQ(Service.Reports[0].Category, 44);

    // Just the service changes, the storage works as before. A share whose files can be uploaded
    // but which the service does not accept must still count as failed.
    Service.Mode = TMode::ErrorReply;
    EXPECT_EQ(Submit(), TShareOutcome::Failed);
    Service.Mode = TMode::HttpError;
    EXPECT_EQ(Submit(), TShareOutcome::Failed);
    EXPECT_EQ(ShareMessage(TShareOutcome::Failed).Title, "Error Sharing Report");
}

TEST_F(Sharing, NoPictureOrNoStorageMeansNothingIsAnnounced)
{
    // One missing file has to stop the share before the first upload; otherwise the package would
    // lie in the storage without a report that refers to it.
    QFile::remove(Share.ThumbNailFile);
    EXPECT_EQ(Submit(), TShareOutcome::Failed);
    EXPECT_TRUE(Service.Requests().isEmpty());
    EXPECT_EQ(Stored(), QStringList()) << "not even the package";

    // The picture is put back first, so that the storage setting alone decides the second outcome.
    // It may lie in another folder under another name, as the share goes by the path in
    // ThumbNailFile.
    Share.ThumbNailFile = WriteTestFile("picture.png", "picture");
    WriteIniString(ProgramFolder() + "installation.ini", "STORAGE", "SECRET_KEY", "");
    EXPECT_EQ(Submit(), TShareOutcome::NotSetUp);
    EXPECT_EQ(ShareMessage(TShareOutcome::NotSetUp).Instruction,
              "Shared reports are not set up for this installation.");
    EXPECT_TRUE(Service.Requests().isEmpty());
}

TEST(ShareDetails, NameThatAPackageCannotCarryIsAskedForAgain)
{
    test::TUser user;
    // Runs once the dialog is open, and so has to be queued before the prompt is called. The first
    // OK must leave the dialog open with the name to be corrected, and the second one closes it.
    user.AtNextWindow([](QWidget& dialog) {
        test::Find<QLineEdit>(dialog, "reportName").setText("  ???  ");
        test::Click(dialog, "OK");
        EXPECT_TRUE(dialog.isVisible());
        test::Find<QLineEdit>(dialog, "reportName").setText("Our Roster");
        test::Click(dialog, "OK");
    });
    // Answers the message that the first OK brings up. It is queued here because that message
    // appears while the handler above is still at work.
    user.Answers("Enter the information for the new report.", "OK");
    const std::optional<TShareDetails> details = PromptForShareDetails("Roster", "For all", {}, nullptr);
    ASSERT_TRUE(details);
    EXPECT_EQ(details->Name, "Our Roster");
}

TEST(RatingPrompt, ShowsTheEarlierRatingAndSendsOnlyWhatTheUserClicked)
{
    TFormRatingPrompt prompt("Room Roster", nullptr);
    auto& panel = test::Find(prompt, "PanelRating");
    auto& title = test::Find<QLabel>(prompt, "lbRatingTitle");
    auto& stars = test::Find<TVXRatingCtrl>(prompt, "ratingCtrl");
    prompt.show();
    EXPECT_FALSE(panel.isVisible());

    // -1 stands for a rating that could not be fetched. The panel appears all the same, with no
    // stars and the plain title, so the user can still give a rating.
    prompt.SetReportRating(-1);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(title.text(), "Rating:");
    EXPECT_EQ(stars.Rating(), 0);

    prompt.SetReportRating(7);
    EXPECT_EQ(title.text(), "Previous Rating:");
    EXPECT_EQ(stars.Rating(), 7);
    // The seven stars on show come from the service, not from a click, so they do not count as a
    // choice.
    EXPECT_EQ(prompt.ChosenRating(), std::nullopt) << "OK alone sends nothing";

    // The place of the click decides the rating: 91 pixels from the left gives 10, and in the next
    // test 60 pixels gives 7.
    QTest::mouseClick(&stars, Qt::LeftButton, {}, QPoint(91, 8));
    EXPECT_EQ(prompt.ChosenRating(), 10);
}

TEST(RatingPrompt, RatingGoesOutAfterOkAndAFailureIsTold)
{
    UsePrivateProgramFolder();
    TReportsService service;
    service.Install();
    service.Reports += TReportsService::TReport{.ReportID = 1, .ReportGUID = Guid};
    service.Reports[0].Ratings["anne@grace.example"] = 4;
    TReportsAPI api = {QString(service.Url()), TReportsService::UserKey};

    test::TUser user;
    user.AtNextWindow([](QWidget& window) {
        // The earlier rating is fetched while the window is already open, and the panel stays
        // hidden until it is there. A failed ASSERT leaves just this lambda, not the test.
        ASSERT_TRUE(test::WaitUntil([&] { return test::Find(window, "PanelRating").isVisible(); }));
        EXPECT_EQ(test::Find<QLabel>(window, "lbRatingTitle").text(), "Previous Rating:");
        EXPECT_EQ(test::Find<TVXRatingCtrl>(window, "ratingCtrl").Rating(), 4);
        QTest::mouseClick(&test::Find<TVXRatingCtrl>(window, "ratingCtrl"), Qt::LeftButton, {}, QPoint(60, 8));
        test::Click(window, "OK");
    });
    RateSharedReport(api, Guid, "Room Roster", "anne@grace.example", nullptr);
    // The prompt has closed by now, but the rating may still be on its way, so the service is
    // watched until the 4 has become 7.
    ASSERT_TRUE(test::WaitUntil([&] { return service.Reports[0].Ratings.value("anne@grace.example") == 7; }));

    // Now the question for the earlier rating fails too, which is why the next window shows the
    // plain title although the service holds a 7.
    service.Mode = TMode::HttpError;
    user.AtNextWindow([](QWidget& window) {
        ASSERT_TRUE(test::WaitUntil([&] { return test::Find(window, "PanelRating").isVisible(); }));
        EXPECT_EQ(test::Find<QLabel>(window, "lbRatingTitle").text(), "Rating:");
        QTest::mouseClick(&test::Find<TVXRatingCtrl>(window, "ratingCtrl"), Qt::LeftButton, {}, QPoint(20, 8));
        test::Click(window, "OK");
    });
    bool told = false;
    // Second in the queue, so it meets the window after the prompt: the message about the failure.
    user.AtNextWindow([&](QWidget& window) {
        told = test::TextOf(window).contains("The rating could not be saved. Please try again later.");
        test::Click(window, "OK");
    });
    RateSharedReport(api, Guid, "Room Roster", "anne@grace.example", nullptr);
    EXPECT_TRUE(test::WaitUntil([&] { return told; }));
    // The refused rating must leave the earlier one untouched.
    EXPECT_EQ(service.Reports[0].Ratings.value("anne@grace.example"), 7);
}

} // namespace
} // namespace harbane::reports
