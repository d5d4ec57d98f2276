#include "tests/journeys/sunday/SundayJourney.h"

#include "common/system/VXFolders.h"
#include "database/Administrator.h"
#include "tests/support/TestMariaDB.h"
#include "tests/support/TestPdf.h"

#include <QImage>

namespace harbane::test {

/// A visitor's household is added at the desk, with a picture from a file that Pixmend's editor crops.
void TSundayJourney::AddVisitor()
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
void TSundayJourney::OpenKioskForEve()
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
void TSundayJourney::LoseTheDatabaseAtCompletion()
{
    TMariaDB::Shared().Kill();
    Desktop.ClickControl(KioskFamily, "check box", "Complete\nCheck-In");
    // The kiosk's message is named by its main text.
    const QString failed = "Check-In Failed";
    Desktop.WaitForControl(failed, "label", "Nobody was checked in. Please try again or see a staff member.");
    Desktop.ClickControl(failed, "check box", "OK");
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
void TSundayJourney::CheckFamilyIn()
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
void TSundayJourney::CheckOutByTicket()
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
    const QImage picture = QImage::fromData(signature).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_FALSE(picture.isNull()) << "the signature is stored as a picture";
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ink += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
    }
    EXPECT_GT(ink, 100) << "the pen's stroke is in it";
    Desktop.CloseWindow(desk);
}

} // namespace harbane::test
