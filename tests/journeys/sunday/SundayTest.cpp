// A church's first Sunday on the new check-in, through the programs as real processes on a desktop whose controls the
// test finds as a screen reader does: the old data comes in, the station is set up, the updater looks for a newer
// version, a visitor is added with a picture, a family is checked in at the kiosk with what the old file knew of them,
// the claim ticket that was printed checks the child out with a signature, and the check-out log goes to the office by
// mail.

#include "common/settings/VXCipher.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "database/Administrator.h"
#include "tests/checkin/fixture/TestChurch.h"
#include "tests/cloud/TestCloudService.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestDesktop.h"
#include "tests/support/TestMailServer.h"
#include "tests/support/TestMariaDB.h"
#include "tests/support/TestPdf.h"
#include "tests/support/TestPrintServer.h"
#include "tests/support/TestWebServer.h"
#include "tools/migrata/mgSettings.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace harbane::test {
namespace {

using namespace std::chrono_literals;

const QString AdminPassword = "Sunday#2024";
const QStringList Programs{"DivazAr", "Setwise", "Migrata", "Freshen", "Postwick"};
const QStringList Libraries{"Printhold", "Pixmend", "Cloudlink", "Mailtune"};
const QString LoginTitle = "Harbane Check-In Login";
const QString MainTitle = "Harbane Check-In";
const QString KioskPassword = "2468";
const QString KioskStart = "Self Check-In";
const QString KioskFamily = "Check In Kiosk";
const QString OldKeyFob = "000000000000004711"; ///< Tom's, in the old file

/// The Reyes family of the old check-in's file (…101 Tom, …102 Ann, …103 Ben, …104 Eve), the old file itself, and
/// the servers that a station talks to. On MariaDB the database is the church's hosted one.
class Sunday : public TDatabaseTest
{
protected:
    void SetUp() override
    {
        OldFile = QDir(qEnvironmentVariable("CHECKIN_TEST_DATA")).filePath("version1.rq1db");
        if (qEnvironmentVariableIsEmpty("CHECKIN_TEST_DATA") || !QFile::exists(OldFile))
            GTEST_SKIP() << "CHECKIN_TEST_DATA does not hold version1.rq1db, the old check-in's file";

        ASSERT_NO_FATAL_FAILURE(InstallPrograms());
        AddAdministrator(Data, AdminPassword);
        Reyes = AddFamily(Data, 10, "Reyes");
        WriteIniString(ProgramFolder() + "installation.ini", "UPDATE", "SERVER", Updates.Url("/"));
        Mail.TrustAuthority();
        if (Hosted()) {
            Cloud.Install();
            const TTOLMDBSettings& hosted = Database.Settings();
            Cloud.Databases = {TCloudService::Database("Grace Main", hosted.DBDatabase, hosted.DBServer, hosted.DBPort,
                                                       hosted.DBUsername, hosted.DBPassword)};
        }
    }

    bool Hosted() const { return GetParam() == TBackEnd::MariaDB; }

    /// A program folder of the test's own, with every program and library that was built.
    static void InstallPrograms()
    {
        const QString built = ProgramFolder();
        UsePrivateProgramFolder();
        for (const QString& program : Programs)
            ASSERT_TRUE(QFile::copy(built + program, ProgramFile(program))) << program.toStdString();
        for (const QString& library : Libraries)
            ASSERT_TRUE(QFile::copy(built + QFileInfo(LibraryFile(library)).fileName(), LibraryFile(library)));
    }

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

    bool WindowGone(const QString& title) const
    {
        return WaitUntil([&] { return Desktop.FindWindow(title).isEmpty(); });
    }

    void BringOldDataIn();
    void SetUpStation();
    void LogIn();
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
    /// Publishes the version that is installed, so that the silent check ends without a word.
    TWebServer Updates{[](const THttpRequest& request) {
        if (request.Target != "/rq2url.inf")
            return THttpAnswer{404};
        const TIniFile installed(ProgramFolder() + "rq2ver.ini");
        return THttpAnswer{200, "[VERINFO]\r\nVER=" + installed.ReadString("VERSION", "VER").toUtf8()
                                    + "\r\nDLVER=" + installed.ReadString("VERSION", "SYSTEMVER").toUtf8()
                                    + "\r\n[SETUPINFO]\r\nURL=/setup\r\nFILE=HarbaneSetup\r\n"};
    }};
    TCloudService Cloud;
    /// The client speaks TLS from the first byte on any port but 25 and 587.
    TMailServer Mail{"implicit"};
    std::vector<std::unique_ptr<TChildProcess>> Running;
};
ON_BOTH_BACK_ENDS(Sunday);

/// Migrata finds both databases from the settings, asks before it replaces the check-in rows that the database
/// already holds, and converts the old file.
void Sunday::BringOldDataIn()
{
    Database.SaveAsStationDatabase();
    migrata::SaveSourceFile(OldFile);
    TChildProcess& migrata = Start("Migrata");
    const QString migration = "Convert Check-In 1 Database";
    Desktop.WaitForWindow("Databases Found");
    Desktop.ClickControl("Databases Found", "push button", "Yes");
    Desktop.WaitForWindow("Replace Check-In Data");
    Desktop.ClickControl("Replace Check-In Data", "push button", "Yes");
    Desktop.ClickControl(migration, "push button", "OK");
    ASSERT_TRUE(WaitUntil([&] { return !migrata.IsRunning(); }, 20s));
    EXPECT_EQ(migrata.exitCode(), 0);

    EXPECT_EQ(Count("cicheckoutlog"), 1200);
    EXPECT_THAT(RowTexts(Data,
                         "select r.description from ciattributes a join cireference r on r.rec_id = a.referenceid"
                         " where a.hbpersonid = :ben",
                         {{"ben", Reyes.Son}}),
                testing::ElementsAre("Hearing aid"));
    EXPECT_EQ(Data.QueryValue("select keyfobcode from ciindividuals where hbpersonid = :tom", {{"tom", Reyes.Father}}),
              OldKeyFob);
}

/// Setwise runs as DivazAr's first start would run it: the database (on MariaDB the church's hosted one, chosen
/// through Cloudlink), the users who get every right, the adults who may check their children in, and the printers.
void Sunday::SetUpStation()
{
    CreatePrivateFolder(CheckInSettingsFolder());
    WriteIniBool(CheckInSettingsFolder() + "rq2userpref.ini", "USERPREF", "STARTUPMODE", true);
    // The kiosk's password and way of identifying, which the options window has tests of its own for.
    TIniFile::Update(CheckInSettingsFolder() + "rq2userpref.ini", [](TIniFile& preferences) {
        preferences.WriteString("CIAPPCONFIG", "KIOSKPASS", EncodeWithKey(KioskPassword, TCipherKey::KioskPassword));
        preferences.WriteBool("CIAPPCONFIG", "CHECKINTYPE_ALLOW_SELF_CHECKIN", true);
        preferences.WriteBool("CIAPPCONFIG", "CHECKINTYPE_BARCODE", true);
    });
    if (Hosted())
        TTOLMDBSettings().SaveDBSettings(HB8DatabaseSection); // a station that has never been told of the database
    Start("Setwise");
    const QString wizard = "Harbane Duvir Iv Ududi Reruza";
    Desktop.WaitForWindow(wizard);
    if (Hosted()) {
        Desktop.ClickControl(wizard, "radio button", "Cloud Database");
        Desktop.ClickControl(wizard, "push button", "Choose Cloud Database...");
        const QString login = "Customer Login";
        Desktop.WaitForWindow(login);
        Desktop.TypeInto(login, "Customer Name:", TCloudService::Customer.CustomerName);
        Desktop.TypeInto(login, "Cloud Account Email:", TCloudService::Customer.Username);
        Desktop.TypeInto(login, "Hosted Cloud License Key:", TCloudService::Customer.Password);
        Desktop.ClickControl(login, "push button", "Connect");
        const QString list = "Harbane Cloud Databases";
        Desktop.WaitForWindow(list);
        Desktop.ClickControl(list, "list item", "Grace Main");
        Desktop.ClickControl(list, "push button", "Choose Database");
    }
    Desktop.WaitForControl(wizard, "label", "Database Connected");
    Desktop.ClickControl(wizard, "push button", "Next >");
    Desktop.WaitForControl(wizard, "label", "Harbane Users");
    Desktop.ClickControl(wizard, "push button", "Next >");
    Desktop.ClickControl(wizard, "check box", "Use Printers at this Station");
    Desktop.ClickControl(wizard, "check box", "Enable Printer #1 (Label Printer)");
    ChooseInList(wizard, "Label Printer", "Badges");
    Desktop.ClickControl(wizard, "check box", "Enable Printer #2 (Claim Ticket Printer)");
    ChooseInList(wizard, "Claim Ticket Printer", "Tickets");
    Desktop.ClickControl(wizard, "push button", "Next >");
    Desktop.WaitForControl(wizard, "label", "Review Settings");
    Desktop.ClickControl(wizard, "push button", "Finish");
    Desktop.WaitForWindow(LoginTitle);

    const TIniFile preferences(CheckInSettingsFolder() + "rq2userpref.ini");
    EXPECT_FALSE(preferences.ReadBool("USERPREF", "STARTUPMODE", true));
    EXPECT_EQ(preferences.ReadString("ZEBRA PRINTERS", "ZebraPrinter1"), "Badges");
    EXPECT_EQ(preferences.ReadString("ZEBRA PRINTERS", "ZebraPrinter2"), "Tickets");
    EXPECT_EQ(Count("ciusersecurity"), 1) << "the administrator, the only user";
    // The wizard lets the head and the spouse check in all five of the family, themselves included.
    EXPECT_EQ(Count("ciauthorized where authpersonid = :tom and authorized = 1", {{"tom", Reyes.Father}}), 5);
    if (Hosted()) {
        EXPECT_GE(Cloud.Count("/rest/hb7/connections.json/"), 1);
        EXPECT_THAT(Cloud.Faults(), testing::IsEmpty());
    }
}

/// DivazAr asks Freshen in the background whether there is a newer version, and lets the administrator in.
void Sunday::LogIn()
{
    // The user's field has the focus, and Enter moves on to the password.
    Desktop.Type(AdministratorUserID + "\n" + AdminPassword + "\n");
    Desktop.WaitForWindow(MainTitle);
    EXPECT_TRUE(WaitUntil([&] {
        return std::ranges::any_of(Updates.Requests(),
                                   [](const THttpRequest& request) { return request.Target.endsWith("rq2url.inf"); });
    })) << "Freshen asked for the published version";
}

/// A visitor's household is added at the desk, with a picture from a file that Pixmend's editor crops.
void Sunday::AddVisitor()
{
    QImage face(400, 500, QImage::Format_RGB32);
    face.fill(QColor(200, 150, 120));
    const QString photo = TestFolder() + "visitor.png";
    ASSERT_TRUE(face.save(photo));
    Desktop.ClickControl(MainTitle, "push button", "Add Visitor");
    Desktop.ClickControl("Add New Individual", "check box", "Add Household");
    const QString profile = "Profile";
    // The title follows the name as it is typed.
    Desktop.TypeInto(profile, "First Name", "Mara\tQuill");
    const QString mara = "Profile of Mara Quill";
    Desktop.ClickControl(mara, "push button", "Add Picture");
    Desktop.WaitForWindow("Open");
    Desktop.TypeInto("Open", "File name:", photo + "\n");
    const QString editor = "Image Editor";
    Desktop.WaitForControl(editor, "label", "Original : 400 x 500");
    // A picture is saved once it has been cropped: the face, from the middle of the picture.
    const QRect view = Desktop.WaitForControl(editor, "filler", "Picture").Box;
    Desktop.Drag({view.center() - QPoint(60, 80), view.center(), view.center() + QPoint(60, 80)});
    Desktop.ClickControl(editor, "push button", "Apply Crop");
    Desktop.ClickControl(editor, "push button", "Save Image");
    ASSERT_TRUE(WindowGone(editor));
    Desktop.ClickControl(mara, "push button", "Save & Close");
    Desktop.ClickControl("Choose Guardian", "push button", "No, not at this time.");
    ASSERT_TRUE(WindowGone(mara));

    const auto visitor = Data.QueryRow("select ind_id from csind where first_name = 'Mara' and last_name = 'Quill'");
    ASSERT_TRUE(visitor);
    const QImage picture = QImage::fromData(Data.QueryValue("select pict from cspicture where owner_id = :mara",
                                                            {{"mara", visitor->FieldAsString("ind_id")}})
                                                .toByteArray());
    EXPECT_EQ(picture.size(), QSize(120, 160)) << "the cropped face";

    Desktop.ClickControl("Authorize Family Head and Spouse", "push button", "Yes, authorize the head and spouse.");
    ASSERT_TRUE(WindowGone("Authorize Family Head and Spouse"));
    EXPECT_EQ(Count("ciauthorized where authpersonid = :mara and authorized = 1",
                    {{"mara", visitor->FieldAsString("ind_id")}}),
              1);
}

/// From the main window to the kiosk's screen of Tom's family, with Eve ticked for the converted Morning Worship.
void Sunday::OpenKioskForEve()
{
    Desktop.ClickControl(MainTitle, "push button", "Start Check In");
    Desktop.ClickControl(MainTitle, "push button", "Kiosk Self Check In");
    const QString events = "Choose Kiosk Events";
    Desktop.WaitForWindow(events);
    // The kiosk's large buttons are read as check boxes.
    Desktop.ClickControl(events, "check box", "Morning Worship\n12:00 AM - 11:59 PM");
    Desktop.ClickControl(events, "check box", "OK");
    const QString images = "Manage Kiosk Images";
    Desktop.WaitForWindow(images);
    Desktop.ClickControl(images, "check box", "Continue");
    Desktop.ClickControl(KioskStart, "check box", "Check in with Barcode");
    // The key fob reader types its mark and the fob's code.
    Desktop.Type("=K" + OldKeyFob);
    Desktop.WaitForWindow(KioskFamily);
    Desktop.ClickControl(KioskFamily, "check box", "Eve Reyes");
    Desktop.ClickControl(KioskFamily, "check box", "Events not Selected");
    const QString choice = "Choose Events";
    Desktop.ClickControl(choice, "check box", "Morning Worship\n12:00 AM - 11:59 PM");
    Desktop.ClickControl(choice, "check box", "OK");
    ASSERT_TRUE(WindowGone(choice));
}

/// The hosted database goes away as the family completes. The kiosk says that nobody was checked in, the station
/// says that the connection was lost, and once the server is back the station goes on after a new login. Nothing was
/// written and nothing printed.
void Sunday::LoseTheDatabaseAtCompletion()
{
    TMariaDB::Shared().Kill();
    Desktop.ClickControl(KioskFamily, "check box", "Complete\nCheck-In");
    // The kiosk's message has no title.
    Desktop.WaitForControl("", "label", "Nobody was checked in. Please try again or see a staff member.");
    Desktop.ClickControl("", "check box", "OK");
    const QString lost = "Database Disconnected";
    Desktop.WaitForControl(lost, "label", "Lost connection to server during query");
    EXPECT_TRUE(Desktop.FindWindow(KioskStart).isEmpty()) << "the kiosk closed";

    TMariaDB::Shared().Start();
    Desktop.ClickControl(lost, "push button", "Continue");
    ASSERT_TRUE(WindowGone(lost));
    Data.Connect(Database.Settings());
    EXPECT_EQ(Count("cicheckin where hbpersonid = :eve", {{"eve", Reyes.Daughter}}), 0);
    EXPECT_EQ(Count("cicheckinevents where hbpersonid = :eve", {{"eve", Reyes.Daughter}}), 0);
    EXPECT_THAT(Printers.Jobs(), testing::IsEmpty());

    // The station logged out with the connection, and the administrator logs in again.
    Desktop.WaitForWindow(LoginTitle);
    Desktop.Type(AdministratorUserID + "\n" + AdminPassword + "\n");
    ASSERT_TRUE(WindowGone(LoginTitle));
}

/// The kiosk opens for a converted event, Tom's old key fob finds his family (Ben is still checked in from the old
/// file), and Eve's badge, her diaper bag's tag and the claim ticket come out of the label printers.
void Sunday::CheckFamilyIn()
{
    // The old file's events are on Sundays: the journey holds them on today's weekday, all day, and asks for
    // a signature at check-out.
    Data.Execute("update cieventschedule set eventday = :day, startmin = 0, endmin = 1439, starttime = '12:00 AM',"
                 " endtime = '11:59 PM', usesignature = 1",
                 {{"day", QDate::currentDate().dayOfWeek() % 7}});
    // This station prints claim tickets.
    Desktop.ClickControl(MainTitle, "push button", "Claim Ticket & Drop Item Tags");
    const QString tickets = "Manage Claim Ticket & Drop-Off Item Tag Options";
    Desktop.ClickControl(tickets, "check box", "Print claim ticket(s) at this Kiosk");
    Desktop.ClickControl(tickets, "push button", "Save");
    ASSERT_TRUE(WindowGone(tickets));

    if (Hosted()) {
        OpenKioskForEve();
        LoseTheDatabaseAtCompletion();
    }
    OpenKioskForEve();
    Desktop.ClickControl(KioskFamily, "check box", "Complete\nCheck-In");

    ASSERT_TRUE(WaitUntil([&] { return Count("cicheckin where hbpersonid = :eve", {{"eve", Reyes.Daughter}}) == 1; }));
    const auto visit = Data.QueryRow("select authorizedid, securitycode from cicheckin where hbpersonid = :eve",
                                     {{"eve", Reyes.Daughter}});
    ASSERT_TRUE(visit);
    EXPECT_EQ(visit->FieldAsString("authorizedid"), Reyes.Father);
    SecurityCode = visit->FieldAsString("securitycode");
    EXPECT_FALSE(SecurityCode.isEmpty());

    // The old file's Morning Worship prints a badge and a claim ticket; Eve's diaper bag gets a tag.
    ASSERT_TRUE(WaitUntil([&] { return Printers.Jobs().size() >= 3; }));
    QStringList printed;
    for (const TSpooledJob& job : Printers.Jobs())
        printed += job.Printer + ": " + PdfText(job.Pdf);
    EXPECT_THAT(printed, testing::Contains(testing::AllOf(HasText("Badges: Eve"), HasText(SecurityCode),
                                                          HasText("Morning Worship"))));
    EXPECT_THAT(printed, testing::Contains(
                             testing::AllOf(HasText("Badges: Diaper bag belongs to Eve Reyes"), HasText(SecurityCode))))
        << "the drop-off item that the old file knew";
    EXPECT_THAT(printed, testing::Contains(testing::AllOf(HasText("Tickets: "), HasText(SecurityCode))));
    EXPECT_EQ(printed.size(), 3);
    for (const TSpooledJob& job : Printers.Jobs()) {
        if (job.Printer == "Tickets")
            ClaimTicketCode = PdfBarcodes(job.Pdf).value(0);
    }
    EXPECT_FALSE(ClaimTicketCode.isEmpty()) << "a scanner reads the claim ticket";
}

/// The kiosk is unlocked, and at the check-out desk the claim ticket's barcode finds Eve; Ann takes her and signs.
void Sunday::CheckOutByTicket()
{
    Desktop.ClickControl(KioskStart, "check box", "Unlock the kiosk");
    Desktop.TypeInto("Unlock Kiosk", "Unlock password", KioskPassword + "\n");
    ASSERT_TRUE(WindowGone(KioskStart));
    Desktop.ClickControl(MainTitle, "push button", "Back");
    Desktop.ClickControl(MainTitle, "push button", "Start Check Out");
    Desktop.ClickControl(MainTitle, "push button", "Check Out List View");
    const QString desk = "Individuals Checked In";
    Desktop.ClickControl(desk, "check box", "Barcode");
    Desktop.Type(ClaimTicketCode + "\n");
    QTest::qWait(1000);
    Desktop.WaitForControl(desk, "label", "Authorized Individuals for: Eve Reyes");
    Desktop.ClickControl(desk, "push button", "Tag All");
    Desktop.ClickControl(desk, "table cell", "Ann Reyes");
    Desktop.ClickControl(desk, "check box", "Check Out Tagged");
    Desktop.ClickControl("Confirm Check Out", "push button", "Continue and Check Out");

    const QString pad = "Signature";
    const QRect paper = Desktop.WaitForControl(pad, "filler", "Signature").Box;
    const auto at = [&](double x, double y) {
        return QPoint(paper.left() + int(x * paper.width()), paper.top() + int(y * paper.height()));
    };
    Desktop.Drag({at(0.1, 0.2), at(0.3, 0.8), at(0.5, 0.2), at(0.7, 0.8), at(0.9, 0.3)});
    Desktop.WaitForControl(pad, "label", "The signature is accepted.");
    Desktop.ClickControl(pad, "check box", "Continue");
    Desktop.WaitForControl(desk, "label", "  0 Individuals Checked In");

    EXPECT_EQ(Count("cicheckin where hbpersonid = :eve", {{"eve", Reyes.Daughter}}), 0);
    const auto logged = Data.QueryRow("select authorizedid, checkinsessionid from cicheckoutlog"
                                      " where hbpersonid = :eve and securitycode = :code",
                                      {{"eve", Reyes.Daughter}, {"code", SecurityCode}});
    ASSERT_TRUE(logged);
    EXPECT_EQ(logged->FieldAsString("authorizedid"), Reyes.Mother) << "Ann took Eve home";
    const QByteArray signature = Data.QueryValue("select signature from cicheckoutsignlog where sessionid = :session",
                                                 {{"session", logged->FieldAsString("checkinsessionid")}})
                                     .toByteArray();
    const QImage picture = QImage::fromData(signature);
    EXPECT_FALSE(picture.isNull()) << "the signature is stored as a picture";
    Desktop.WaitForWindow(desk);
    Desktop.Press("alt+F4");
    ASSERT_TRUE(WindowGone(desk));
}

/// The report manager previews the check-out log, whose mail settings are an account made in Mailtune; the PDF goes
/// to the e-mail client, which says so when the mail server is down and sends it to the office once it is back.
void Sunday::MailReport()
{
    Desktop.ClickControl(MainTitle, "push button", "Back");
    Desktop.ClickControl(MainTitle, "push button", "Reports");
    const QString manager = "DivazAr Report Manager";
    Desktop.WaitForWindow(manager);
    Desktop.ClickControl(manager, "list item", "Check-Out Log");
    Desktop.ClickControl(manager, "list item", "Check-Out Log by Name");
    Desktop.ClickControl(manager, "push button", "Print Preview");
    const QString preview = "Check-Out Log by Name";
    Desktop.ClickControl(preview, "push button", "Email Settings");
    const QString accounts = "Email Account Settings";
    Desktop.ClickControl(accounts, "push button", "Add");
    const QString account = "Email Settings";
    Desktop.WaitForWindow(account);
    Desktop.TypeInto(account, "Name:", "Office");
    Desktop.ClickControl(account, "check box", "Default"); // which the e-mail client then sends from
    Desktop.TypeInto(account, "Email Address:", "office@grace.example");
    Desktop.TypeInto(account, "Outgoing mail server (SMTP):", "127.0.0.1");
    Desktop.TypeInto(account, "Port:", QString::number(Mail.Port));
    ChooseInList(account, "None", "TLS");
    ChooseInList(account, "AutoSelect", "Simple");
    Desktop.TypeInto(account, "Username:", "relay");
    Desktop.TypeInto(account, "Password:", "s3cret!");
    Desktop.ClickControl(account, "push button", "Save");
    ASSERT_TRUE(WindowGone(account));
    Desktop.ClickControl(accounts, "push button", "Close");
    ASSERT_TRUE(WindowGone(accounts));

    // The menu's first entry is PDF.
    Desktop.ClickControl(preview, "push button", "Email As");
    Desktop.Press("Down");
    Desktop.Press("Return");
    Desktop.ClickControl("Enter PDF Password", "push button", "OK");

    const QString postwick = "HB Email Client";
    Desktop.WaitForControl(postwick, "list item", "Check-Out Log by Name.pdf");
    Desktop.TypeInto(postwick, "To...", "office@grace.example");
    // The window takes the subject as its title.
    const QString subject = "Sunday's check-outs";
    Desktop.TypeInto(postwick, "Subject", subject);
    // The mail server is down at the first try; the message waits in its window for the second.
    Mail.Stop();
    Desktop.ClickControl(subject, "push button", "Send");
    const QString notSent = "Email Not Sent";
    Desktop.WaitForControl(notSent, "label", "No answer from 127.0.0.1: Connection refused");
    Desktop.ClickControl(notSent, "push button", "OK");
    Mail.Start();
    Desktop.ClickControl(subject, "push button", "Send");
    ASSERT_TRUE(WaitUntil([&] { return !Mail.Messages().isEmpty(); }));
    const QVariantMap message = Mail.Messages().first();
    EXPECT_EQ(message["recipients"].toStringList(), QStringList{"office@grace.example"});
    EXPECT_EQ(message["sender"].toString(), "office@grace.example");
    EXPECT_EQ(Mail.Logins().value(0).value("login").toString(), "relay");
    const QVariantList files = message["files"].toList();
    ASSERT_EQ(files.size(), 1);
    const QStringList file = files.first().toStringList();
    EXPECT_EQ(file.value(0), "Check-Out Log by Name.pdf");
    const QString report = PdfText(WriteTestFile("mailed.pdf", QByteArray::fromBase64(file.value(1).toLatin1())));
    EXPECT_THAT(report, testing::AllOf(HasText("Reyes, Eve"), HasText(SecurityCode), HasText("Ann Reyes")))
        << report.left(3000).toStdString();
}

TEST_P(Sunday, OldDataReachesTheKioskAndTheCheckOutByClaimTicketReachesTheMailedReport)
{
    // Each step needs what the one before it left.
    ASSERT_NO_FATAL_FAILURE(BringOldDataIn());
    ASSERT_NO_FATAL_FAILURE(SetUpStation());
    ASSERT_NO_FATAL_FAILURE(LogIn());
    ASSERT_NO_FATAL_FAILURE(AddVisitor());
    ASSERT_NO_FATAL_FAILURE(CheckFamilyIn());
    ASSERT_NO_FATAL_FAILURE(CheckOutByTicket());
    ASSERT_NO_FATAL_FAILURE(MailReport());
}

} // namespace
} // namespace harbane::test
