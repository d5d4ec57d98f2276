/*
 * Sends mail to a server started by the test and compares what that server received. Some tests
 * use TSmtpSession directly, with the kind of TLS spelled out; the others go through
 * TTOLMSMTPClient, which derives it from the account. The session reports trouble by throwing, the
 * client by a result with a reason. Each server must have its authority accepted through
 * TrustAuthority before a client connects, and it keeps its logins and messages, so a test can
 * count the attempts as well as the mail.
 */
#include "common/mail/smtp/TOLMSMTPClient.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestMailServer.h"

namespace harbane {
namespace {

using namespace test;
using namespace std::chrono_literals;
using testing::HasSubstr;

// The default password is the one the server accepts; tests of a failed login pass another.
TSMTPSettings Account(quint16 port, const QString& password = "s3cret!")
{
    return {.Host = "127.0.0.1", .Port = port, .Username = "relay", .Password = password, .Email = "me@example.org"};
}

/// A client for an account on `server`'s port, which is neither 25 nor 587 and so speaks TLS from the first byte.
TTOLMSMTPClient ClientOf(const TMailServer& server, const QString& password = "s3cret!")
{
    // Has to come before the first connection, or the server's certificate would be refused.
    server.TrustAuthority();
    TTOLMSMTPClient client;
    client.SetSMTPSettings(Account(server.Port, password));
    client.Timeout = 10s;
    return client;
}

// Leaves out blind copies and uses priority 2, the normal one.
TSendResult SendTo(TTOLMSMTPClient& client, const QString& to, const QString& cc = {})
{
    return client.SendMessage("Hello", to, cc, {}, "<p>Hi</p>", "Hi", 2);
}

TEST(SmtpAccount, PortAndLoginAloneDecideTheConnection)
{
    struct TCase
    {
        int Port;
        QString User, Password;
        TSmtpSecurity Expected;
    };
    // Either a user name or a password counts as a login. Without one, or on port 25, the
    // connection stays unencrypted. With one, 587 starts in plain text and upgrades, and other
    // ports begin with TLS, as 2525 does here with a password alone.
    for (const auto& [port, user, password, expected] : {
             TCase{25, "relay", "s3cret!", TSmtpSecurity::None},
             TCase{587, "", "", TSmtpSecurity::None},
             TCase{465, "", "", TSmtpSecurity::None},
             TCase{587, "relay", "", TSmtpSecurity::StartTls},
             TCase{587, "relay", "s3cret!", TSmtpSecurity::StartTls},
             TCase{465, "relay", "s3cret!", TSmtpSecurity::Implicit},
             TCase{2525, "", "s3cret!", TSmtpSecurity::Implicit},
         })
        EXPECT_EQ(SecurityForAccount(port, user, password), expected) << port << user.toStdString();
}

TEST(SmtpSession, EachMechanismLogsInOverEitherKindOfTls)
{
    for (const QString& mechanism :
         {"CRAM-SHA1", "CRAM-MD5", "SKEY", "OTP", "ANONYMOUS", "EXTERNAL", "LOGIN", "PLAIN"}) {
        // Spreads the mechanisms over both kinds of TLS: the two CRAM ones and OTP upgrade a plain
        // connection, the other five start encrypted.
        const bool upgrade = mechanism.startsWith('C') || mechanism == "OTP";
        // The server offers this one mechanism, so the session cannot pass by choosing another.
        const TMailServer server(upgrade ? "starttls" : "implicit", {mechanism});
        server.TrustAuthority();
        TSmtpSession(
            {"127.0.0.1", server.Port, upgrade ? TSmtpSecurity::StartTls : TSmtpSecurity::Implicit, "relay", "s3cret!"})
            .Send({.Address = "me@example.org"}, {.TOAddress = "to@example.org"});

        // Stops the test here if there is no login, because the next line reads the first one.
        ASSERT_EQ(server.Logins().size(), 1) << mechanism.toStdString();
        EXPECT_EQ(server.Logins()[0]["mechanism"], mechanism);
        EXPECT_EQ(server.Messages().size(), 1) << mechanism.toStdString();
    }
}

TEST(SmtpSession, RefusedMechanismGivesWayToTheNextOneOffered)
{
    // The exclamation mark makes the server offer CRAM-MD5 and then refuse it. The refused attempt
    // is still listed among the logins, so the order of the attempts can be checked.
    const TMailServer server("implicit", {"!CRAM-MD5", "LOGIN"});
    server.TrustAuthority();
    TSmtpSession({"127.0.0.1", server.Port, TSmtpSecurity::Implicit, "relay", "s3cret!"})
        .Send({.Address = "me@example.org"}, {.TOAddress = "to@example.org"});

    QStringList tried;
    for (const QVariantMap& login : server.Logins())
        tried += login["mechanism"].toString();
    EXPECT_EQ(tried, (QStringList{"CRAM-MD5", "LOGIN"}));
    EXPECT_EQ(server.Messages().size(), 1);
}

TEST(SmtpSession, PasswordNeverReachesAServerThatCannotBeTrusted)
{
    const TMailServer withoutTls("plain");
    const TMailServer implicit("implicit");
    const TMailServer stranger("implicit");
    // Accepts the authority of this server but not that of the stranger. In the second case the
    // host name alone is therefore at fault, and in the third the signer alone.
    implicit.TrustAuthority();
    struct TCase
    {
        const TMailServer& Server;
        QString Host;
        TSmtpSecurity Security;
    };
    for (const auto& [server, host, security] : {
             TCase{withoutTls, "127.0.0.1", TSmtpSecurity::StartTls}, // no STARTTLS on offer
             TCase{implicit, "localhost", TSmtpSecurity::Implicit},   // the certificate names another host
             TCase{stranger, "127.0.0.1", TSmtpSecurity::Implicit},   // nobody trusted signed it
         }) {
        // The constructor itself connects and logs in, so it throws before there is a session that
        // could send. The empty list of logins shows that it gave up before it offered the
        // password.
        EXPECT_THROW(TSmtpSession({host, server.Port, security, "relay", "s3cret!", 10s}), EError);
        EXPECT_TRUE(server.Logins().isEmpty());
    }
}

TEST(SmtpClient, MessageArrivesWithItsTreeAttachmentsAndPriorityButNoBlindCopyHeader)
{
    const TMailServer server("implicit");
    TTOLMSMTPClient client = ClientOf(server);
    // The length is given because the data starts with a zero byte, where a search for the end of
    // the text would stop at once.
    const QByteArray first("\x00\x01\xff PDF one\r\n.\r\n", 15);
    // Two files share a name in different folders. Both must arrive under that name, each with its
    // own content.
    const QString a = WriteTestFile("one/Report.pdf", first);
    const QString b = WriteTestFile("two/Report.pdf", "second");
    client.Attachments = {a, b};

    // Written as it stands, the line break in the subject would begin a second header. It has to
    // become a space, which keeps the rest inside the subject. The separator after the first
    // address must not produce an empty recipient.
    const TSendResult result = client.SendMessage("Grüße\r\nBcc: thief@example.org", "to@example.org; ",
                                                  "copy@example.org", "blind@example.org", "<p>Zoë</p>", "Zoë", 0);

    ASSERT_TRUE(result.Sent) << result.Failure.toStdString();
    const QVariantMap mail = server.Messages().value(0);
    const QVariantMap headers = mail["headers"].toMap();
    // The blind copy belongs to the recipients given to the server, although no header of the
    // message mentions it.
    EXPECT_EQ(mail["recipients"].toStringList(),
              (QStringList{"to@example.org", "copy@example.org", "blind@example.org"}));
    EXPECT_EQ(headers["Subject"], "Grüße Bcc: thief@example.org");
    EXPECT_FALSE(headers.contains("Bcc"));
    EXPECT_EQ(headers["From"], "relay <me@example.org>");
    EXPECT_EQ(headers["Reply-To"], "me@example.org");
    EXPECT_EQ(headers["X-Priority"], "1 (Highest)");
    EXPECT_EQ(headers["X-Mailer"], "TOLM SMTP Client V5");
    EXPECT_TRUE(headers.contains("Date") && headers["Message-ID"].toString().endsWith("@example.org>"));
    // Lists the tree from the outside in: mixed holds related and the files, related holds
    // alternative, and that holds the plain text before the HTML.
    EXPECT_EQ(mail["parts"].toStringList().join(' '), "multipart/mixed multipart/related multipart/alternative "
                                                      "text/plain text/html application/pdf application/pdf");
    EXPECT_EQ(mail["texts"].toStringList(), (QStringList{"Zoë", "<p>Zoë</p>"}));
    const QVariantList files = mail["files"].toList();
    ASSERT_EQ(files.size(), 2);
    // Compared as Base64, since bytes such as 0 and 255 would not survive as text.
    EXPECT_EQ(files[0].toStringList(), (QStringList{"Report.pdf", first.toBase64()}));
    EXPECT_EQ(files[1].toStringList(), (QStringList{"Report.pdf", QByteArray("second").toBase64()}));
}

TEST(SmtpClient, PriorityIsWrittenAsMailProgramsReadIt)
{
    const TMailServer server("implicit");
    TTOLMSMTPClient client = ClientOf(server);
    // The number written is one more than the one passed: 0 becomes 1, 2 becomes 3 and 4 becomes
    // 5.
    for (const int priority : {0, 2, 4})
        client.SendMessage("P", "to@example.org", {}, {}, {}, {}, priority);
    QStringList written;
    for (const QVariantMap& mail : server.Messages())
        written += mail["headers"].toMap()["X-Priority"].toString();
    EXPECT_EQ(written, (QStringList{"1 (Highest)", "3 (Normal)", "5 (Lowest)"}));
}

TEST(SmtpClient, FailureIsReportedWithItsReasonAndDeliversNothing)
{
    // A server that also let anybody in would take the message after a wrong password.
    const TMailServer server("implicit");
    struct TCase
    {
        QString What, Password, To, Attachment, Reason;
    };
    for (const auto& [what, password, to, attachment, reason] : {
             TCase{"wrong password", "wr0ng", "to@example.org", {}, "refused the user name or password"},
             TCase{"missing file", "s3cret!", "to@example.org", "gone.pdf", "gone.pdf"},
             TCase{"line break", "s3cret!", "to@example.org; a@b.org\r\nRCPT TO:<c@d.org>", {}, "a@b.org RCPT"},
             TCase{"no parse", "s3cret!", "Ann Smith", {}, "\"Ann Smith\" is not valid"},
             TCase{"all refused", "s3cret!", "x@refused.example", {}, "accepted no recipient"},
         }) {
        TTOLMSMTPClient client = ClientOf(server, password);
        if (!attachment.isEmpty())
            client.Attachments = {TestFolder() + attachment};
        const TSendResult result = SendTo(client, to);
        EXPECT_FALSE(result.Sent) << what.toStdString();
        EXPECT_EQ(result.Result(), 0);
        EXPECT_THAT(result.Failure.toStdString(), HasSubstr(reason.toStdString())) << what.toStdString();
        // The reason may end up on a screen or in a log, so it must not repeat the password.
        EXPECT_THAT(result.Failure.toStdString(), testing::Not(HasSubstr("wr0ng")));
    }
    // One server serves all five cases, so its totals cover them together. Of its four logins,
    // three belong to the wrong password, tried in more than one way, and one to the refused
    // recipient, which fails after the login.
    EXPECT_TRUE(server.Messages().isEmpty());
    // Neither a file nor an address at fault costs a connection.
    EXPECT_EQ(server.Logins().size(), 3 + 1);

    TTOLMSMTPClient stopped = ClientOf(server);
    // Replaces the settings with a port on which this server does not listen. The failed
    // connection must come back as a reason, not as an exception.
    stopped.SetSMTPSettings(Account(FreePort()));
    EXPECT_FALSE(SendTo(stopped, "to@example.org").Failure.isEmpty());
}

TEST(SmtpClient, RefusedCopyIsNamedWhileTheOthersGetTheMessage)
{
    const TMailServer server("implicit");
    TTOLMSMTPClient client = ClientOf(server);
    const TSendResult result = SendTo(client, "to@example.org", "x@refused.example; cc@example.org");
    // One accepted recipient is enough for success, in contrast to the case above where the sole
    // recipient is refused and the result is 0.
    EXPECT_EQ(result.Result(), 1);
    EXPECT_EQ(result.Refused, QStringList{"x@refused.example"});
    EXPECT_EQ(server.Messages().value(0)["recipients"].toStringList(),
              (QStringList{"to@example.org", "cc@example.org"}));
}

TEST(SmtpClient, InternationalAddressTravelsAsUtf8)
{
    const TMailServer server("implicit");
    TTOLMSMTPClient client = ClientOf(server);
    ASSERT_TRUE(SendTo(client, "zoë@exämple.org").Sent);
    const QVariantMap mail = server.Messages().value(0);
    EXPECT_EQ(mail["recipients"].toStringList(), QStringList{"zoë@exämple.org"});
    // Letters outside ASCII on both sides of the @ reach the server unchanged, which SMTP permits
    // when the sender asks for this option.
    EXPECT_EQ(mail["options"].toStringList(), QStringList{"SMTPUTF8"});
}

TEST(SmtpClient, TestMessageGoesToTheAccountItselfAndCarriesNoLeftoverFile)
{
    const TMailServer server("implicit");
    TTOLMSMTPClient client = ClientOf(server);
    // An ordinary message with this missing file would fail, so the success below shows that the
    // test message leaves the attachments out.
    client.Attachments = {TestFolder() + "gone.pdf"};
    QString error;
    ASSERT_TRUE(client.TryAuthenticate(error)) << error.toStdString();
    ASSERT_TRUE(client.SendTestMessage().Sent);
    // The first message on the server is already the test message, so the login check before it
    // sent none.
    const QVariantMap mail = server.Messages().value(0);
    EXPECT_EQ(mail["recipients"].toStringList(), QStringList{"me@example.org"});
    EXPECT_EQ(mail["headers"].toMap()["Subject"], "Test Message");

    // The same client must use the new password for its next login and not rely on the earlier
    // success.
    client.SetSMTPSettings(Account(server.Port, "wr0ng"));
    EXPECT_FALSE(client.TryAuthenticate(error));
    EXPECT_THAT(error.toStdString(), HasSubstr("refused"));
}

} // namespace
} // namespace harbane
