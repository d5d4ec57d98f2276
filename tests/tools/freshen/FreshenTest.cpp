/*
 * Runs the updater, TFreshen, against a view that records what it is told and an https server on
 * loopback that publishes version information and a setup program. That program is a shell script
 * that writes a marker file, so a test can see from the file whether it ran. The server builds its
 * answers from the fixture's fields at the time of the request: a test changes a field, calls Run,
 * and then looks at the view, the marker and the temporary folder.
 */
#include "common/system/VXFolders.h"
#include "tests/support/Test.h"
#include "tests/support/TestPublisher.h"
#include "tests/support/TestWebServer.h"
#include "tools/freshen/fwFreshen.h"

#include <QDir>
#include <QFile>

namespace harbane::test {
namespace {

using namespace freshen;
using namespace std::chrono_literals;

/// Records what the updater shows, and lets a test act while the window is open.
struct TRecordingView : TFreshenView
{
    std::function<void()> Action;
    QString MessageText, Installed, Available, Caption;
    bool AvailableStandsOut = false;
    bool ActionEnabled = true;
    std::optional<int> Percent;
    bool ProgressHidden = false;
    int Shown = 0;
    bool Closed = false;
    QStringList Messages;
    // Called from within ShowModal, this is the one moment at which a test can act as the user in
    // an open window.
    std::function<void(TRecordingView&)> WhileShown;

    void OnAction(std::function<void()> action) override { Action = std::move(action); }
    void SetMessage(const QString& text) override { MessageText = text; }
    void SetInstalledVersion(const QString& text) override { Installed = text; }
    void SetAvailableVersion(const QString& text, bool standsOut) override
    {
        Available = text;
        AvailableStandsOut = standsOut;
    }
    void SetAction(const QString& caption, bool enabled) override
    {
        Caption = caption;
        ActionEnabled = enabled;
    }
    void SetActionEnabled(bool enabled) override { ActionEnabled = enabled; }
    void ShowProgress(std::optional<int> percent) override
    {
        // A report without a number leaves the last one in place, so a test can still read how far
        // the download came.
        if (percent)
            Percent = percent;
    }
    // Returns as soon as the callback does, without an event loop; if there is none, the window
    // counts as shown and left alone.
    void ShowModal() override
    {
        ++Shown;
        if (WhileShown)
            WhileShown(*this);
    }
    void HideProgress() override { ProgressHidden = true; }
    void Close() override { Closed = true; }
    void Message(const QString& title, const QString& instruction, const QString& content, TMessageKind) override
    {
        // Keeps the content just when there is no instruction, so the texts that tests expect have
        // the form "title: instruction" or "title: content".
        Messages += title + ": " + (instruction.isEmpty() ? content : instruction);
    }
};

/// An update server on loopback that publishes one setup program, signed or not.
class UpdateServer : public testing::Test
{
protected:
    // Members are built in the order of their declaration, not of this list: Marker has to come
    // before Setup, which contains its path.
    UpdateServer()
        : Publisher("publisher"),
          Marker(TestFolder() + "installed"),
          Setup("#!/bin/sh\necho ran > '" + Marker.toUtf8() + "'\n"),
          Server([this](const THttpRequest& request) { return Answer(request); }, TWebServer::TScheme::Https)
    {
        // The certificate is self-signed, so without this the updater's requests would fail before
        // they reached Answer.
        Server.TrustCertificate();
        Signature = Publisher.Sign(Setup);
        Settings = {.ProgramFolder = TestFolder() + "programs/",
                    .ServerUrl = Server.Url("/"),
                    .PublicKey = Publisher.PublicKey(),
                    .Timeout = 5s};
        // One below the 121 in Published, so unless a test changes either number there is an
        // update to offer.
        Install(120);
    }

    void Install(int systemVersion)
    {
        // Tests vary SYSTEMVER, the number that is weighed against DLVER; VER stays 1.2.0 and is
        // the text that the window shows.
        WriteTestFile("programs/rq2ver.ini", "[VERSION]\nVER=1.2.0\nSYSTEMVER=" + QByteArray::number(systemVersion));
    }

    std::optional<THttpAnswer> Answer(const THttpRequest& request) const
    {
        if (request.Target == "/rq2url.inf")
            return THttpAnswer{200, "[VERINFO]\r\nVER=1.2.1\r\nDLVER=" + QByteArray::number(Published)
                                        + "\r\n[SETUPINFO]\r\nURL=" + SetupFolder.toUtf8() + "\r\nFILE=" + SetupFile
                                        + "\r\nSIGNATURE=" + Signature.toUtf8() + "\r\n"};
        // Compares with the current SetupFile, so a changed name is served too, as long as it is
        // asked for directly below /setup/.
        if (request.Target == "/setup/" + SetupFile)
            return THttpAnswer{200, Served.value_or(Setup), AnnouncedLength};
        return THttpAnswer{404, "no such file"};
    }

    /// Runs the updater; a window that opens is answered by pressing its button.
    TRecordingView Run(bool pressWhenShown = true)
    {
        // The updater is gone when this returns; the view that comes back is there for reading
        // what was recorded.
        TRecordingView view;
        if (pressWhenShown)
            view.WhileShown = [](TRecordingView& shown) { shown.Action(); };
        TFreshen(view, Settings).StartUpdateCheck();
        return view;
    }

    /// A setup program that was started writes the marker within moments.
    bool SetupRan(std::chrono::milliseconds patience = 5s) const
    {
        // Returns as soon as the marker exists, while a false answer takes the whole of
        // `patience`. Tests that expect no run therefore pass a short one.
        return WaitUntil([this] { return QFile::exists(Marker); }, patience);
    }

    /// What the updater left in the temporary folder.
    static QStringList Leftovers()
    {
        QStringList found = QDir(TempFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        // Lock files are not counted as something left behind.
        found.removeIf([](const QString& name) { return name.endsWith(".lock"); });
        return found;
    }

    TPublisher Publisher;
    QString Marker;
    QByteArray Setup;
    QString Signature;
    int Published = 121;
    QString SetupFolder = "";
    QByteArray SetupFile = "HarbaneSetup";
    // When empty, Setup is served. Setting it alone changes the download but not the signature
    // that is announced for it.
    std::optional<QByteArray> Served;
    qint64 AnnouncedLength = -1;
    // Declared after the fields that its handler reads, so that it is destroyed before them.
    TWebServer Server;
    TFreshenSettings Settings;
};

TEST_F(UpdateServer, NewerVersionIsOfferedAndItsSignedSetupProgramRuns)
{
    // Other tests give the folder without the slash; both forms must lead to the same request,
    // which is checked below.
    SetupFolder = Server.Url("/setup/"); // ends in a slash already
    TRecordingView view;
    view.WhileShown = [](TRecordingView& shown) {
        EXPECT_EQ(shown.Caption, "Download and Install Update");
        EXPECT_EQ(shown.MessageText, "An Update for Check-In is Available.");
        EXPECT_EQ(shown.Installed, "Installed Version: 1.2.0");
        EXPECT_EQ(shown.Available, "Available Version: 1.2.1");
        EXPECT_TRUE(shown.AvailableStandsOut);
        shown.Action();
    };
    TFreshen(view, Settings).StartUpdateCheck();

    EXPECT_TRUE(SetupRan());
    EXPECT_EQ(view.Percent, 100);
    EXPECT_TRUE(view.Closed);
    EXPECT_THAT(view.Messages, testing::IsEmpty());
    EXPECT_EQ(Server.Requests().last().Target, "/setup/HarbaneSetup");

    // The setup program stays where it ran from, in a folder of this user's alone.
    const QStringList folders = Leftovers();
    // Has to stop the test on failure, since the next line takes the first entry.
    ASSERT_EQ(folders.size(), 1);
    const QFileInfo folder(TempFolder() + folders[0]);
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther), 0);
    EXPECT_TRUE(QFileInfo(folder.filePath() + "/HarbaneSetup").isExecutable());
}

TEST_F(UpdateServer, NothingUntrustedRunsAndTheUserIsTold)
{
    SetupFolder = Server.Url("/setup");
    const QString notVerified = "Install Update: The update could not be verified and was not installed.";
    const QString notDownloaded = "Install Update: The update could not be downloaded.";
    const QString versionError = "Version Check Error: There was an error checking the software version.\n\nPlease "
                                 "check your internet connection and firewall settings and try again.";
    // Spoil changes what is published or configured, and Said is the one message that the user
    // must then get.
    struct TCase
    {
        const char* Name;
        std::function<void()> Spoil;
        QString Said;
    };
    // The first case swaps letters without changing the length, so the download itself succeeds
    // and it is left to the signature to reveal the change.
    const TCase cases[] = {
        {"one changed byte", [this] { Served = QByteArray(Setup).replace("ran", "run"); }, notVerified},
        {"another key", [this] { Signature = TPublisher("stranger").Sign(Setup); }, notVerified},
        {"no signature", [this] { Signature.clear(); }, notVerified},
        {"no public key", [this] { Settings.PublicKey.clear(); }, notVerified},
        {"a file outside the folder", [this] { SetupFile = "../x"; }, versionError},
        {"a cut download", [this] { AnnouncedLength = Setup.size() + 100; }, notDownloaded},
        {"a signed file that is no program",
         [this] {
             // Signed with the right key, so it gets past verification and fails when it is to be
             // started.
             Served = "MZ, a program for another system";
             Signature = Publisher.Sign(*Served);
         },
         "Install Update: The update could not be started."},
        {"a missing setup program",
         [this] {
             // A new name would not be enough, as Answer would serve /setup/Gone. With the further
             // folder the request is for /setup/nothing/Gone, which gets a 404.
             SetupFile = "Gone";
             SetupFolder += "/nothing";
         },
         notDownloaded},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        test.Spoil();
        const TRecordingView view = Run();

        EXPECT_FALSE(SetupRan(300ms));
        // Comparing the whole list also rules out a second message.
        EXPECT_EQ(view.Messages, QStringList{test.Said});
        EXPECT_THAT(Leftovers(), testing::IsEmpty());
        if (test.Said == notDownloaded) {
            EXPECT_TRUE(view.ActionEnabled) << "a download that failed can be tried again";
            EXPECT_TRUE(view.ProgressHidden);
        }

        // Back to the published program as it should be.
        Served.reset();
        AnnouncedLength = -1;
        Signature = Publisher.Sign(Setup);
        Settings.PublicKey = Publisher.PublicKey();
        SetupFile = "HarbaneSetup";
        SetupFolder = Server.Url("/setup");
    }
    // The place where "../x" would have ended up if the name had been joined to the temporary
    // folder.
    EXPECT_FALSE(QFile::exists(TempFolder() + "../x"));
}

TEST_F(UpdateServer, AServerWhoseCertificateIsNotTrustedIsNotAskedForTheSetupProgram)
{
    // Its certificate is self-signed as well, but the trusted list holds that of Server alone.
    TWebServer stranger(
        [](const THttpRequest&) {
            return THttpAnswer{200, "#!/bin/sh\n"};
        },
        TWebServer::TScheme::Https);
    // The version information still comes from Server; only the download leads to the other one.
    SetupFolder = stranger.Url("/setup");
    const TRecordingView view = Run();
    EXPECT_EQ(view.Messages, QStringList{"Install Update: The update could not be downloaded."});
    // A request is recorded once it has been read in full, so an empty list means that the
    // connection ended before one was sent.
    EXPECT_TRUE(stranger.Requests().isEmpty());

    // Nor the update information.
    Settings.ServerUrl = stranger.Url("/");
    EXPECT_THAT(Run().Messages, testing::ElementsAre(HasText("Version Check Error")));
    EXPECT_FALSE(SetupRan(300ms));
}

TEST_F(UpdateServer, SilentCheckSpeaksOnlyOfAnUpdate)
{
    Settings.Argument = "/S";
    struct TCase
    {
        int Installed;
        int Published;
        bool ServerUp;
        int Shown;
        QString Caption;
    };
    // With 121 or 122 installed and 121 published, the caption is set but no window opens. An
    // unreachable server leaves even the caption empty. An installed 0 counts as older than what
    // is published.
    const TCase cases[] = {
        {121, 121, true, 0, "Reinstall Current Version"},
        {122, 121, true, 0, "Reinstall Current Version"},
        {120, 121, false, 0, ""},
        {120, 121, true, 1, "Download and Install Update"},
        {0, 121, true, 1, "Download and Install Update"},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(testing::Message() << test.Installed << " " << test.Published << " " << test.ServerUp);
        Install(test.Installed);
        Published = test.Published;
        // A free port has nobody listening, so the connection is refused at once.
        Settings.ServerUrl = test.ServerUp ? Server.Url("/") : QString("https://127.0.0.1:%1/").arg(FreePort());
        // The button is not pressed, so the case ends with the check and downloads nothing.
        const TRecordingView view = Run(false);
        EXPECT_EQ(view.Shown, test.Shown);
        EXPECT_EQ(view.Caption, test.Caption);
        EXPECT_THAT(view.Messages, testing::IsEmpty());
    }

    // Without an address there is nobody to ask.
    Settings.ServerUrl.clear();
    EXPECT_EQ(Run().Shown, 0);
}

TEST_F(UpdateServer, ChecksStartedByTheUserAlwaysAnswer)
{
    Install(121);
    // The same versions as in the first silent case, which shows no window; without the argument
    // there has to be one.
    TRecordingView upToDate = Run(false);
    EXPECT_EQ(upToDate.Shown, 1);
    EXPECT_EQ(upToDate.Caption, "Reinstall Current Version");
    EXPECT_FALSE(upToDate.AvailableStandsOut);

    Install(0);
    // A SYSTEMVER of 0 hides the version text, although the file still says 1.2.0.
    EXPECT_EQ(Run(false).Installed, "Installed Version: Unknown Version");

    Settings.ServerUrl = QString("https://127.0.0.1:%1/").arg(FreePort());
    EXPECT_THAT(Run(false).Messages, testing::ElementsAre(HasText("Not Connected: There was a problem connecting")));

    // Missing information is an error even in a silent check.
    Settings.ServerUrl = Server.Url("/nothing-here/");
    Settings.Argument = "/S";
    const TRecordingView missing = Run(false);
    EXPECT_THAT(missing.Messages, testing::ElementsAre(HasText("Version Check Error")));
    EXPECT_EQ(missing.Caption, "Error Checking Available Version");
    EXPECT_FALSE(missing.ActionEnabled);
}

TEST_F(UpdateServer, OnlyACapitalSAsksToCloseCheckInFirst)
{
    SetupFolder = Server.Url("/setup");
    Settings.Argument = "/s";
    // The small letter gives no message at all, yet the setup program is still downloaded and run.
    EXPECT_THAT(Run().Messages, testing::IsEmpty());
    EXPECT_TRUE(SetupRan());

    // Otherwise the marker of the run before would make SetupRan true at once.
    QFile::remove(Marker);
    Settings.Argument = "/S";
    EXPECT_THAT(Run().Messages,
                testing::ElementsAre(HasText("Install Update: To install the update you must now close")));
    EXPECT_TRUE(SetupRan());

    // Nobody is asked to close Check-In for an update that will not run.
    QFile::remove(Marker);
    // The one message expected is that of the failed verification, so the request to close must
    // come after the signature has been checked.
    Signature = TPublisher("stranger").Sign(Setup);
    EXPECT_EQ(Run().Messages, QStringList{"Install Update: The update could not be verified and was not installed."});
    EXPECT_FALSE(SetupRan(300ms));
}

} // namespace
} // namespace harbane::test
