#include "tests/journeys/sunday/SundayJourney.h"

#include "tests/support/TestPdf.h"

namespace harbane::test {

/// The report manager previews the check-out log, whose mail settings are an account made in Mailtune; the PDF goes
/// to the e-mail client, which says so when the mail server is down and sends it to the office once it is back.
void TSundayJourney::MailReport()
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

} // namespace harbane::test
