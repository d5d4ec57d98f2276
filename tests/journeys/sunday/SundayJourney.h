#pragma once

// A church's first Sunday on the new check-in, through the programs as real processes on a desktop whose controls the
// test finds as a screen reader does. Each step is a method, and leaves what the next one needs.

#include "common/system/VXFolders.h"
#include "tests/checkin/fixture/TestChurch.h"
#include "tests/cloud/TestCloudService.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestDesktop.h"
#include "tests/support/TestMailServer.h"
#include "tests/support/TestPrintServer.h"
#include "tests/support/TestWebServer.h"

namespace harbane::test {

inline const QString AdminPassword = "Sunday#2024";
inline const QString LoginTitle = "Harbane Check-In Login";
inline const QString MainTitle = "Harbane Check-In";
inline const QString KioskPassword = "2468";
inline const QString KioskStart = "Self Check-In";
inline const QString KioskFamily = "Check In Kiosk";
inline const QString OldKeyFob = "000000000000004711"; ///< Tom's, in the old file

/// The Reyes family of the old check-in's file (…101 Tom, …102 Ann, …103 Ben, …104 Eve), the old file itself, and
/// the servers that a station talks to. On MariaDB the database is the church's hosted one.
class TSundayJourney : public TDatabaseTest
{
protected:
    void SetUp() override;

    bool Hosted() const { return GetParam() == TBackEnd::MariaDB; }

    /// A program folder of the test's own, with every program and library that was built.
    static void InstallPrograms();

    /// The update server's answer: the version that is installed, so that the silent check ends without a word.
    static std::optional<THttpAnswer> PublishInstalledVersion(const THttpRequest& request);

    /// Starts a program on the desktop; it ends with the test.
    TChildProcess& Start(const QString& program, const QStringList& arguments = {})
    {
        Running.push_back(Desktop.Start(ProgramFile(program), arguments));
        return *Running.back();
    }

    /// Opens the list box that `label` names, and picks the entry by typing its start.
    void ChooseInList(const QString& window, const QString& label, const QString& entry) const
    {
        Desktop.ClickControl(window, "combo box", label);
        Desktop.Type(entry);
        Desktop.Press("Return");
    }

    /// Whether the window comes to show a text that holds `part`.
    bool Says(const QString& window, const QString& part) const
    {
        return WaitUntil([&] {
            return std::ranges::any_of(Desktop.Controls(window),
                                       [&](const TControl& control) { return control.Name.contains(part); });
        });
    }

    bool WindowGone(const QString& title) const
    {
        return WaitUntil([&] { return Desktop.FindWindow(title).isEmpty(); });
    }

    void BringOldDataIn();
    void SetUpStation();
    void LogIn();
    void SetUpKiosk();
    void AddVisitor();
    void CheckFamilyIn();
    void OpenKioskForEve();
    void LoseTheDatabaseAtCompletion();
    void CheckOutByTicket();
    void MailReport();

    QString OldFile;
    QString SecurityCode; ///< of Eve's check-in
    QString ClaimTicketCode;
    TTestFamily Reyes;
    TDesktop Desktop{{1280, 1024}, TControlReading::On};
    TPrintServer Printers;
    TWebServer Updates{&PublishInstalledVersion};
    TCloudService Cloud;
    /// The client speaks TLS from the first byte on any port but 25 and 587.
    TMailServer Mail{"implicit"};
    std::vector<std::unique_ptr<TChildProcess>> Running;
};

} // namespace harbane::test
