/*
 * Tests outgoing messages against real local servers: alert mails from the cialerts table, the
 * SMTP session and SASL answers beneath them, and messages sent through a web service. Settings
 * travel through installation.ini, which Install writes before the code under test reads it. The
 * alert tests queue rows, let a monitor pass work in the background, wait until it is idle and
 * then compare the server's record with the processed flags. Failures are checked too: what is
 * logged, who is told and which secrets must stay out of the log.
 */
#include "checkin/checkin/messages/ciAlertMonitor.h"
#include "checkin/checkin/messages/ciMessageSystem.h"
#include "common/mail/smtp/VXSasl.h"
#include "common/mail/smtp/VXSmtpSession.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXFolders.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMailServer.h"
#include "tests/support/TestWebServer.h"

#include <QSignalSpy>
#include <QUrlQuery>

namespace harbane::checkin {
namespace {

using namespace test;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::Not;

// Switches to a private program folder unless one under the test folder is already in use. Later
// calls thus add to the same installation.ini instead of starting a new one without the earlier
// keys.
void Install(const QString& section, const QString& key, const QString& value)
{
    if (!ProgramFolder().startsWith(TestFolder()))
        UsePrivateProgramFolder();
    WriteIniString(ProgramFolder() + "installation.ini", section, key, value);
}

class Alerts : public TDatabaseTest
{
protected:
    static void UseRelay(quint16 port, const QString& trusted, const QString& password = "s3cret!")
    {
        Install("RELAY", "HOST", "127.0.0.1");
        Install("RELAY", "PORT", QString::number(port));
        Install("RELAY", "USER", "relay");
        Install("RELAY", "PASSWORD", password);
        Install("RELAY", "SENDER", "no-reply@example.org");
        Install("TLS", "CA_FILE", trusted);
    }

    // The emails are the inside of a JSON array, quotes included, so a test can pass empty or odd
    // addresses exactly as a row would hold them.
    void Queue(int type, const QString& emails)
    {
        const QString room =
            R"({"RoomName":"Zoë's <b>Room</b>","Identifier":"N1","Threshold":"8","Capacity":"10","Emails":[%1]})";
        Data.InsertRow("cialerts", {{"alerttype", type}, {"alertdata", room.arg(emails)}, {"processed", 0}});
    }

    // Execute returns before the work is done, so a result may be checked only after the monitor
    // is idle.
    void RunPass()
    {
        Monitor.Execute();
        ASSERT_TRUE(WaitUntil([&] { return Monitor.IsIdle(); }));
    }

    TAlertMonitor Monitor{Data};
};
ON_BOTH_BACK_ENDS(Alerts);

// Three mails go out, to ann, bo and cy, and two rows are marked. The row with just a refused
// address and the one of type 7 stay open. The second Execute may come while the first pass is at
// work and must not mail anyone twice.
TEST_P(Alerts, EachAddressGetsOneMailAndOnlyRowsThatWentOutAreMarked)
{
    const TMailServer relay;
    UseRelay(relay.Port, relay.Certificate());
    // Once the JSON is decoded, the fourth address contains a real line break followed by an SMTP
    // command. It has to be dropped without keeping bo, who comes after it, from getting the mail.
    Queue(0, R"("ann@example.org", "", "x@refused.example", "a@b.org\r\nRCPT TO:<c@d.org>", "bo@example.org")");
    Queue(1, R"("x@refused.example")");
    Queue(7, R"("ann@example.org")");
    Monitor.Execute();
    Queue(1, R"("cy@example.org")");
    RunPass();

    const QList<QVariantMap> mails = relay.Messages();
    ASSERT_EQ(mails.size(), 3);
    EXPECT_EQ(mails[1]["recipients"].toStringList(), QStringList{"bo@example.org"});
    EXPECT_EQ(mails[0]["headers"].toMap()["Subject"], "Room Threshold Alert");
    EXPECT_EQ(mails[0]["headers"].toMap()["Reply-To"], "no-reply@example.org");
    EXPECT_EQ(mails[0]["parts"].toStringList().join(' '),
              "multipart/mixed multipart/related multipart/alternative text/plain text/html");
    // The room name is markup in the HTML part and must be escaped there, while the plain part
    // keeps it as typed.
    EXPECT_EQ(mails[2]["texts"].toStringList(),
              (QStringList{"Room Zoë's <b>Room</b>, N1 has reached Capacity of 10.",
                           "Room Zoë's &lt;b&gt;Room&lt;/b&gt;, N1 has reached Capacity of 10."}));
    EXPECT_EQ(Count("cialerts where processed = 1"), 2);
    EXPECT_THAT(ErrorLog(), AllOf(HasText("x@refused.example"), HasText("is not sent to the address")));
}

TEST_P(Alerts, NoPasswordGoesToADoubtfulRelayAndTheRowWaitsForOneThatWorks)
{
    const TMailServer relay;
    const TMailServer withoutTls("plain");
    Queue(0, R"("ann@example.org")");

    RunPass();
    // In turn: a port where nobody listens, a server without TLS, and the right server while a
    // different certificate is the trusted one.
    for (const quint16 port : {FreePort(), withoutTls.Port, relay.Port}) {
        UseRelay(port, withoutTls.Certificate());
        RunPass();
    }
    UseRelay(relay.Port, relay.Certificate());
    Install("RELAY", "HOST", "localhost");
    RunPass();
    EXPECT_TRUE(relay.Logins().isEmpty() && withoutTls.Logins().isEmpty());

    UseRelay(relay.Port, relay.Certificate(), "wr0ng-password");
    RunPass();
    EXPECT_EQ(Count("cialerts where processed = 0"), 1);
    EXPECT_THAT(ErrorLog(), AllOf(HasText("refused the user name or password"), Not(HasText("wr0ng"))));

    UseRelay(relay.Port, relay.Certificate());
    RunPass();
    EXPECT_EQ(relay.Messages().size(), 1);
    EXPECT_EQ(Count("cialerts where processed = 0"), 0);
}

// The listener accepts the connection but sends no greeting. Leaving the block destroys the
// monitor in the middle of its wait, which must end that wait and log why.
TEST_P(Alerts, EndingTheProgramCutsASilentRelayShort)
{
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost);
    UseRelay(silent.serverPort(), {});
    Queue(0, R"("ann@example.org")");
    {
        TAlertMonitor monitor(Data);
        monitor.Execute();
        ASSERT_TRUE(silent.waitForNewConnection(30'000));
    }
    EXPECT_THAT(ErrorLog(), HasText("The program is ending."));
}

TEST(Smtp, RefusedCopyDoesNotStopTheMessageAndNoLineOfItEndsTheData)
{
    for (const auto& [name, security] :
         {std::pair{"implicit", TSmtpSecurity::Implicit}, {"plain", TSmtpSecurity::None}}) {
        const TMailServer server(name);
        Install("TLS", "CA_FILE", server.Certificate());
        // A line with a lone dot ends the data of an SMTP message, so the sender has to double
        // leading dots. The server must get back the very same three lines.
        const QString text = "one\r\n.\r\n.two";
        const QStringList refused =
            TSmtpSession({"127.0.0.1", server.Port, security, "relay", "s3cret!"})
                .Send({.Address = "me@example.org"}, {"Hi\r\nBcc: thief@example.org", "to@example.org",
                                                      "x@refused.example", "blind@example.org", "", text});

        EXPECT_EQ(refused, QStringList{"x@refused.example"});
        const QVariantMap mail = server.Messages().value(0);
        EXPECT_EQ(mail["recipients"].toStringList(), (QStringList{"to@example.org", "blind@example.org"}));
        EXPECT_FALSE(mail["headers"].toMap().contains("Bcc"));
        EXPECT_EQ(mail["texts"].toStringList().value(0), text);
        // A user name and password are given in both rounds, but without encryption no login may
        // take place.
        EXPECT_EQ(server.Logins().size(), security == TSmtpSecurity::None ? 0 : 1);
    }
}

TEST(Smtp, SilentServerIsATimeOut)
{
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost);
    // The constructor itself waits for the server's greeting, so the time-out is thrown before any
    // message is sent.
    EXPECT_THROW(TSmtpSession({.Host = "127.0.0.1", .Port = silent.serverPort(), .Timeout = 100ms}), ENetworkError);
}

// The offers show the ranking: CRAM-MD5 is taken before PLAIN and in either case of letters,
// CRAM-SHA1 before CRAM-MD5, OTP before LOGIN and SKEY before OTP.
TEST(Sasl, BestMechanismIsChosenAndAnswersAsItsRfcShows)
{
    const auto answer = [](const QStringList& offered, const QString& password, const QByteArray& challenge) {
        return ChooseSaslMechanism(offered, "tim", password)->Answer(1, challenge);
    };
    EXPECT_EQ(answer({"PLAIN", "cram-md5", "OTP"}, "tanstaaftanstaaf", "<1896.697170952@postoffice.reston.mci.net>"),
              "tim b913a602c7eda7a495b4e6e7334d3890");
    EXPECT_EQ(answer({"CRAM-MD5", "CRAM-SHA1"}, "Jefe", "what do ya want for nothing?"),
              "tim effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(answer({"OTP", "LOGIN"}, "This is a test.", "otp-md5 99 TeSt ext"), "hex:50fe1962c4965880");
    EXPECT_EQ(answer({"OTP"}, "This is a test.", "otp-sha1 0 TeSt"), "hex:bb9e6ae1979d8ff4");
    EXPECT_EQ(answer({"OTP", "SKEY"}, "This is a test.", "0 TeSt").toHex(), "d1854218ebbb0b51");
    // The number in the challenge is how often the hash is repeated, so a huge one is refused
    // instead of being worked through.
    EXPECT_THROW(answer({"OTP"}, "x", "otp-md5 2000000000 TeSt"), EError);
    EXPECT_FALSE(ChooseSaslMechanism({"XOAUTH2"}, "tim", "x"));
}

/// As a web server reads a query: a "+" is a blank.
QString Parameter(const THttpRequest& request, const QString& name)
{
    // The blanks are put in before the percent codes are decoded. The other way round, the "+"
    // from "a%2Bb" would turn into a blank as well.
    const QByteArray query = request.Target.split('?').value(1).replace('+', ' ');
    return QUrlQuery(QString(query)).queryItemValue(name, QUrl::FullyDecoded);
}

TEST(WebMessages, ArriveAsTheyWereEntered)
{
    TWebServer api([](const THttpRequest&) { return THttpAnswer(); }, TWebServer::TScheme::Https);
    api.TrustCertificate();
    Install("MESSAGE_API", "BASE_URL", api.Url("/v1"));
    Install("MESSAGE_API", "USER_KEY", "key&1");
    const QString text = QString("Zoë & Bo >>> ???\nplease come\r\n").repeated(50);

    TCheckInMessageSystem messages;
    // An empty address sends nothing, which is why two requests are expected from three calls.
    messages.SendETicket("", "ABC123", "session");
    messages.SendETicket("a+b@example.org", "ABC123", "{session}");
    ASSERT_TRUE(WaitUntil([&] { return messages.IsIdle(); }));
    messages.SendWebMessage(TWebMessageKind::Email, "a+b@example.org", "Hello", text);
    ASSERT_TRUE(WaitUntil([&] { return messages.IsIdle(); }));

    ASSERT_EQ(api.Requests().size(), 2) << ErrorLog().toStdString();
    EXPECT_EQ(
        api.Requests()[0].Target,
        "/v1/barcode/createQRCode.php?user_key=key%261&codestr=ABC123&subject=%7Bsession%7D&email=a%2Bb%40example.org");
    EXPECT_TRUE(api.Requests()[1].Target.startsWith("/v1/email/sendemail.php?user_key=key%261&email="));
    EXPECT_EQ(QString(QByteArray::fromBase64(Parameter(api.Requests()[1], "body").toLatin1())), text);
}

TEST(WebMessages, FailureIsToldToStaffButNotAtTheKioskAndTheLogKeepsNoSecret)
{
    const TWebServer api([](const THttpRequest&) { return THttpAnswer{500}; });
    Install("MESSAGE_API", "USER_KEY", "secret-key");
    TCheckInMessageSystem messages;
    const QSignalSpy failures(&messages, &TCheckInMessageSystem::SendFailed);

    // Three ways to fail: no address set, an answer with status 500, and a port where nobody
    // listens. Each round reports the staff message once and the kiosk message not at all, hence
    // three signals.
    for (const QString& base : {QString(), api.Url("/"), QString("http://127.0.0.1:%1/").arg(FreePort())}) {
        Install("MESSAGE_API", "BASE_URL", base);
        messages.SendETicket("kiosk@example.org", "ABC123", "session");
        messages.SendWebMessage(TWebMessageKind::ETicket, "staff@example.org", "ABC123", "session");
        ASSERT_TRUE(WaitUntil([&] { return messages.IsIdle(); }));
    }
    EXPECT_THAT(QList<QVariantList>(failures),
                AllOf(testing::SizeIs(3), testing::Each(QVariantList{"staff@example.org"})));
    EXPECT_THAT(ErrorLog(), AllOf(HasText("status 500"), Not(HasText("secret-key")), Not(HasText("ABC123"))));
}

} // namespace
} // namespace harbane::checkin
