/*
 * Runs the installed updater against a local HTTPS server that offers a signed setup program, and
 * checks that it runs only after the user agrees. The fixture copies the updater to a private
 * folder and writes the server address, public key and certificate there. The setup program is a
 * small script whose only effect is a marker file, so that file tells whether it ran.
 */
#include "common/settings/VXIniFile.h"
#include "common/system/VXFolders.h"
#include "tests/support/Test.h"
#include "tests/support/TestDesktop.h"
#include "tests/support/TestPublisher.h"
#include "tests/support/TestWebServer.h"

#include <QFile>

namespace harbane::test {
namespace {

using namespace std::chrono_literals;

const QString UpdateTitle = "Web Update Utility";

/// The installed updater, on a desktop, against an update server whose certificate the station was told to trust.
class Updating : public testing::Test
{
protected:
    Updating()
        : Publisher("publisher"),
          Marker(TestFolder() + "installed"),
          Setup("#!/bin/sh\necho ran > '" + Marker.toUtf8() + "'\n"),
          Server([this](const THttpRequest& request) { return Answer(request); }, TWebServer::TScheme::Https)
    {
        // Must be read before the switch to the private folder, which changes what ProgramFile()
        // gives.
        const QString installed = ProgramFile("Freshen");
        UsePrivateProgramFolder();
        EXPECT_TRUE(QFile::copy(installed, ProgramFile("Freshen")));
        WriteTestFile(ProgramFolder() + "update-server.pem", Server.Certificate().toPem());
        TIniFile::Update(ProgramFolder() + "installation.ini", [this](TIniFile& settings) {
            settings.WriteString("UPDATE", "SERVER", Server.Url("/"));
            settings.WriteString("UPDATE", "PUBLIC_KEY", Publisher.PublicKey());
            settings.WriteString("TLS", "CA_FILE", "update-server.pem");
        });
    }

    std::optional<THttpAnswer> Answer(const THttpRequest& request) const
    {
        if (request.Target == "/rq2url.inf")
            return THttpAnswer{
                // Signs the same bytes that the second address delivers, so editing the script
                // keeps signature and download in step.
                200, "[VERINFO]\r\nVER=9.0.0\r\nDLVER=90000\r\n[SETUPINFO]\r\nURL=" + Server.Url("/setup").toUtf8()
                         + "\r\nFILE=HarbaneSetup\r\nSIGNATURE=" + Publisher.Sign(Setup).toUtf8() + "\r\n"};
        if (request.Target == "/setup/HarbaneSetup")
            return THttpAnswer{200, Setup};
        return THttpAnswer{404};
    }

    std::unique_ptr<TChildProcess> StartFreshen(const QStringList& arguments = {}) const
    {
        return Desktop.Start(ProgramFile("Freshen"), arguments);
    }

    void PressTheButton(const QString& window) const
    {
        const QRect frame = Desktop.Geometry(window);
        // Aims at the button by position, in the middle and 45 pixels above the window's lower
        // edge, so a changed layout needs a new number.
        Desktop.Click({frame.center().x(), frame.bottom() - 45});
    }

    // The order matters: members are built as declared, Setup uses Marker, and the server answers
    // from Publisher and Setup.
    TPublisher Publisher;
    QString Marker;
    QByteArray Setup;
    TWebServer Server;
    TDesktop Desktop;
};

bool EndsQuietly(TChildProcess& program)
{
    return WaitUntil([&] { return !program.IsRunning(); }, 10s) && program.exitStatus() == QProcess::NormalExit
           && program.exitCode() == 0;
}

TEST_F(Updating, SilentCheckOffersTheUpdateAsksToCloseCheckInAndRunsTheSignedSetupProgram)
{
    const auto freshen = StartFreshen({"/S"});
    const QString window = Desktop.WaitForWindow(UpdateTitle);
    EXPECT_TRUE(EndsQuietly(*StartFreshen())) << "only one updater runs at a time";

    PressTheButton(window);
    Desktop.WaitForWindow("Install Update");
    EXPECT_FALSE(QFile::exists(Marker)) << "the user closes Check-In first";
    Desktop.Press("Return");

    // Waited for, since the setup program is a process of its own.
    EXPECT_TRUE(WaitUntil([this] { return QFile::exists(Marker); }, 10s));
    EXPECT_TRUE(EndsQuietly(*freshen));
    EXPECT_EQ(ErrorLog(), "");
}

} // namespace
} // namespace harbane::test
