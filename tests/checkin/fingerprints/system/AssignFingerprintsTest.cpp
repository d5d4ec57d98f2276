/*
 * Drives the dialog that links two fingers to a person, from the first prompt to the stored rows,
 * with images in place of a real finger. Capturing runs inside the click on the start button, and
 * the fingerprint system calls back while it waits; TFeeder uses that callback to put the next
 * image on the virtual reader. Prompts that open on the way are answered by handlers registered
 * with TUser before the click that leads to them. The last test does without the fixture and has
 * no reader.
 */
#include "checkin/checkin/fingerprints/ui/frmAssignFingerPrints.h"
#include "tests/checkin/fingerprints/fixture/MadeUpFingers.h"
#include "tests/checkin/fingerprints/fixture/VirtualReader.h"
#include "tests/checkin/fixture/TestStation.h"
#include "tests/support/ui/TestWindows.h"

#include <QPushButton>

#include <deque>

namespace harbane::test {
namespace {

using namespace checkin;
using namespace std::chrono_literals;

constexpr auto FirstFingerPrompt = "Click the start button to begin linking the first finger";
constexpr auto SecondFingerPrompt = "Click the start button to begin linking the second finger";

/// Puts the next image on the reader each time the dialog starts another capture, which it shows by its counts.
class TFeeder
{
public:
    explicit TFeeder(TVirtualReader& reader) : FReader(reader) {}

    void Feed(std::initializer_list<QImage> images)
    {
        FQueue.insert(FQueue.end(), images);
        // The key built in WhileWaiting contains at least the '|', so it never equals an empty
        // string. The first image of a new batch therefore goes out at the next call, even if the
        // counts have not moved.
        FLastCapture.clear();
    }

    // One capture may call this many times; the two counts joined by '|' tell it from the next
    // one, so an image goes out once per change. When the queue is empty nothing is put on the
    // reader, and the finger ends by EnrolTimeout.
    void WhileWaiting()
    {
        if (!Dialog || FQueue.empty())
            return;
        const QString capture =
            Find<QLabel>(*Dialog, "indexCount").text() + '|' + Find<QLabel>(*Dialog, "middleCount").text();
        if (capture == FLastCapture)
            return;
        FLastCapture = capture;
        Prompts.append(Find<QLabel>(*Dialog, "indexStatus").text());
        Closable.append(Find<QPushButton>(*Dialog, "close").isEnabled() || Dialog->isHidden());
        FReader.Put(FQueue.front());
        FQueue.pop_front();
    }

    QPointer<QWidget> Dialog;
    /// What the first finger's line said as each image was put on the reader.
    QStringList Prompts;
    // Whether the window could be closed, or was already hidden, as each image was put on the
    // reader.
    QList<bool> Closable;

private:
    TVirtualReader& FReader;
    std::deque<QImage> FQueue;
    QString FLastCapture;
};

class AssignFingerprints : public TCheckInTest
{
protected:
    AssignFingerprints()
    {
        System.EnrolTimeout = 3s;
        Form.show();
        Feeder.Dialog = &Form;
    }

    QString Status(const QString& finger) { return Find<QLabel>(Form, finger + "Status").text(); }
    bool Enabled(const QString& button) { return Find<QPushButton>(Form, button).isEnabled(); }

    /// Three impressions of each of two fingers.
    void FeedTwoFingers()
    {
        Feeder.Feed({Images[0], Impress(Images[0], 0, 10, 0), Impress(Images[0], 0, -10, 10)});
        // The second finger's images are queued when its prompt opens, so they cannot be used up
        // by the first finger. Tests register the answer to the first prompt before they call
        // this.
        User.AtNextWindow([this](QWidget& dialog) {
            EXPECT_THAT(TextOf(dialog).toStdString(), testing::HasSubstr(SecondFingerPrompt));
            Feeder.Feed({Images[1], Impress(Images[1], 0, 0, 10), Impress(Images[1], 0, 10, 0)});
            Click(dialog, "Start");
        });
    }

    TUser User;
    TVirtualReader Finger;
    TFeeder Feeder{Finger};
    // Members are built in this order and destroyed in reverse: the feeder refers to the reader,
    // the callback uses the feeder, and the form uses the system.
    TFingerprintSystem System{Lobby.Data, [this] { Feeder.WhileWaiting(); }};
    const QList<QImage> Images{TMadeUpFinger(21).Image(), TMadeUpFinger(22).Image()};
    TFormAssignFingerPrints Form{System, Lees.Mother, nullptr};
};

ON_BOTH_BACK_ENDS(AssignFingerprints);

TEST_P(AssignFingerprints, EnrolsBothFingersAndSavesThemTogether)
{
    EXPECT_EQ(Find<QLabel>(Form, "reader").text(), System.Device().Description);
    EXPECT_FALSE(Enabled("save"));

    User.Answers(FirstFingerPrompt, "Start");
    FeedTwoFingers();
    Click(Form, "start");

    EXPECT_EQ(Status("index"), "The finger one has been captured.");
    EXPECT_EQ(Status("middle"), "The finger two has been captured.");
    EXPECT_TRUE(Enabled("save"));
    // Nothing could close the window while it waited for a finger.
    EXPECT_THAT(Feeder.Closable, testing::Each(false));
    // Captures stay in the dialog and reach the table with the click on save.
    EXPECT_EQ(Count("cifingerprints"), 0);

    Click(Form, "save");
    EXPECT_EQ(Form.result(), mrOk);
    EXPECT_THAT(Rows("select hbpersonid, finger from cifingerprints order by finger"),
                testing::ElementsAre(Lees.Mother + "|I", Lees.Mother + "|M"));
}

TEST_P(AssignFingerprints, ABadSampleIsDiscardedAndAskedForAgain)
{
    QImage blank(Images[0].size(), QImage::Format_Grayscale8);
    blank.fill(Qt::white);
    User.Answers(FirstFingerPrompt, "Start");
    // The blank image is refused and the three good ones complete the finger, which makes four
    // prompts. The feeder moves on when a count changes, so the refused scan has to be counted
    // too.
    Feeder.Feed({blank, Images[0], Images[0], Images[0]});
    User.AtNextWindow([this](QWidget& dialog) {
        // No images are queued for the second finger, so it must run into the time-out; a short
        // one keeps the test quick.
        System.EnrolTimeout = 300ms;
        Click(dialog, "Start");
    });
    Click(Form, "start");

    EXPECT_THAT(Feeder.Prompts, testing::ElementsAre("Press finger one on the reader.",
                                                     "The scan was invalid. Adjust finger position and try again.",
                                                     "Press the same finger on the reader again.",
                                                     "Press the same finger on the reader again."));
    EXPECT_EQ(Status("index"), "The finger one has been captured.");
    EXPECT_EQ(Status("middle"), "The finger could not be captured. Click \"Restart Capture\" to try again.");
    EXPECT_FALSE(Enabled("save"));
}

TEST_P(AssignFingerprints, ATimeOutEndsTheFingerAndTheNextAttemptWorks)
{
    // Nothing is fed here, so the first finger waits out the whole time.
    System.EnrolTimeout = 300ms;
    User.Answers(FirstFingerPrompt, "Start");
    Click(Form, "start");
    EXPECT_EQ(Status("index"), "The finger could not be captured. Click \"Restart Capture\" to try again.");
    EXPECT_FALSE(Enabled("save"));

    Click(Form, "restart");
    EXPECT_EQ(Status("index"), QString());

    System.EnrolTimeout = 3s;
    User.Answers(FirstFingerPrompt, "Start");
    FeedTwoFingers();
    Click(Form, "start");
    EXPECT_TRUE(Enabled("save"));
    Click(Form, "restart");
    EXPECT_FALSE(Enabled("save"));
}

TEST_P(AssignFingerprints, AFailingStatementKeepsTheCapturesForAnotherTry)
{
    User.Answers(FirstFingerPrompt, "Start");
    FeedTwoFingers();
    Click(Form, "start");
    {
        // The fault lasts until the end of this block; the second save below runs without it and
        // is fed no new images, so its two rows come from the captures that were kept.
        const TStatementFault fault(Lobby.Data, "insert into cifingerprints");
        User.Answers("The fingerprints could not be saved.", "OK");
        Click(Form, "save");
    }
    EXPECT_TRUE(Form.isVisible());
    EXPECT_EQ(Count("cifingerprints"), 0);

    Click(Form, "save");
    EXPECT_EQ(Form.result(), mrOk);
    EXPECT_EQ(Count("cifingerprints"), 2);
}

TEST(AssignFingerprintsWithoutReader, CannotStart)
{
    qunsetenv("FP_VIRTUAL_IMAGE");
    TVXData data;
    TFingerprintSystem system(data);
    TFormAssignFingerPrints form(system, "1", nullptr);
    EXPECT_EQ(Find<QLabel>(form, "reader").text(), "Fingerprint Reader Not Found");
    EXPECT_FALSE(Find<QPushButton>(form, "start").isEnabled());
}

} // namespace
} // namespace harbane::test
