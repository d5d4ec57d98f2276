/*
 * Tests the client of the cloud service against a local web server that records requests and plays
 * back answers. The client is given a product code, initialised, then given credentials; each call
 * then sends a request whose target and body can be compared. A login has three outcomes: "T" for
 * accepted, "F" for refused and an empty string when no usable answer came. The tests at the end
 * cover TLS, the choice of the settings section, and what is written to the settings file.
 */
#include "cloud/uRDBAPI.h"
#include "common/settings/TOLMDB.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "common/text/VXEncoding.h"
#include "tests/cloud/TestCloudService.h"
#include "tests/support/Test.h"

#include <QJsonDocument>

namespace harbane::test {
namespace {

using cloud::TTOLMDBAPIClient;
using namespace std::chrono_literals;

class CloudClient : public testing::Test
{
protected:
    CloudClient()
    {
        // The private folder comes first, so that the settings used from here on are the test's
        // own. AppTypeStr must be set before Initilize, which derives the section from it.
        UsePrivateProgramFolder();
        Service.Install();
        Client.AppTypeStr = "HB8";
        Client.Initilize();
        LogIn(TCloudService::Customer);
    }

    // Sets the three values and sends nothing; the next call that needs them does.
    void LogIn(const cloud::TCustomerCredentials& credentials)
    {
        Client.CustomerName = credentials.CustomerName;
        Client.Username = credentials.Username;
        Client.SetPassword(credentials.Password);
    }

    TCloudService Service;
    // Constructed after Service and therefore destroyed before it, so the server outlives its
    // client. The two seconds limit how long a request may wait.
    TTOLMDBAPIClient Client{2s};
};

TEST_F(CloudClient, EveryRequestGoesToItsPathWithItsBody)
{
    Client.HBUserGUID = "U-1";
    EXPECT_EQ(Client.Authenticate(), TCloudService::SessionGUID);
    EXPECT_EQ(Client.CheckSession(), TCloudService::SessionGUID);
    Client.StartSession();
    Client.EndSession();
    // Sends no request: six calls are made, but five targets are expected.
    Client.Databases();
    Client.GetConnections();

    const QList<QByteArray> targets{"/rest/hb7/session.json/authenticate?api_key=harbane-api",
                                    "/rest/hb7/session.json/checkSession?", "/rest/hb7/session.json/start?",
                                    "/rest/hb7/session.json/end?", "/rest/hb7/connections.json/?api_key=harbane-api"};
    // A wrong number of requests has to end the test here, before at() is called with an index
    // that does not exist.
    ASSERT_EQ(Service.Requests().size(), targets.size());
    for (int i = 0; i < targets.size(); ++i)
        EXPECT_EQ(Service.Requests().at(i).Target, targets.at(i));
    // The body is compared byte for byte, including the blanks after the colons. It carries the
    // GUID that Authenticate returned, so the client has to remember it between calls.
    EXPECT_EQ(Service.Requests().at(1).Body,
              R"({"sessionGUID": ")" + TCloudService::SessionGUID.toUtf8() + R"(", "hbUserGUID": "U-1"})");
    // The quotation marks in the customer's name are escaped, and the password is sent as its MD5
    // in hexadecimal, not as typed.
    EXPECT_EQ(Service.Requests().at(4).Body, R"({"customerName":"Grace \"Lakeside\" Church", )"
                                             R"("userName":"office@grace.example", "password":")"
                                                 + MD5Hex("Key-4711").toUtf8() + "\"}");
    EXPECT_THAT(Service.Faults(), testing::IsEmpty());
}

TEST_F(CloudClient, BodyHoldsEscapesAndTheCodePage)
{
    LogIn({"Zoë\\Kirche\n\t\x01", "€uro ☃", "k"});
    Client.AuthenticateCredentials();
    ASSERT_EQ(Service.Requests().size(), 1);
    // Parsing succeeds only if the backslash, line break, tab and control character were escaped.
    // The parser expects UTF-8, so the euro sign has to arrive in that form even though the text
    // is limited to the code page.
    const QJsonObject body = QJsonDocument::fromJson(Service.Requests().first().Body).object();
    EXPECT_EQ(body.value("customerName").toString(), "Zoë\\Kirche\n\t\x01");
    EXPECT_EQ(body.value("userName").toString(), "€uro ?") << "what the code page lacks arrives as a question mark";
    EXPECT_THAT(Service.Faults(), testing::IsEmpty());
}

TEST_F(CloudClient, RefusalIsFAndTheSameClientThenLogsIn)
{
    Service.Databases = {TCloudService::Database("Grace", "grace"), TCloudService::Database("Youth", "youth")};
    LogIn({"Grace", "someone", "wrong"});
    EXPECT_EQ(Client.AuthenticateCredentials(), "F");
    EXPECT_TRUE(Client.ErrorFlag());
    // A refusal is an answer by the service, so the flag is raised and its code kept. The next
    // login with the same client must clear the flag again.
    EXPECT_EQ(Client.ErrorCode(), 603);

    LogIn(TCloudService::Customer);
    EXPECT_EQ(Client.AuthenticateCredentials(), "T");
    EXPECT_FALSE(Client.ErrorFlag());
    EXPECT_EQ(Client.ConnectionCount(), 2);
    ASSERT_EQ(Client.Databases().size(), 2);
    // The password of each database has to be ready for use after the login, with no further step
    // by the caller.
    EXPECT_EQ(Client.Databases().first().PlainPassword, "secret");
    EXPECT_EQ(Client.Databases().first().Port, "3306");
}

TEST_F(CloudClient, AnythingButAListOfDatabasesIsNoAnswer)
{
    // The third reply carries a valid list under status 500, so the status must be judged before
    // the body. The last one stands for a server that does not answer.
    const std::vector<std::pair<const char*, std::optional<THttpAnswer>>> replies{
        {"an empty list", THttpAnswer{.Body = "[]"}},
        {"no JSON", THttpAnswer{.Body = "<html>Service Unavailable</html>"}},
        {"an HTTP error", THttpAnswer{.Status = 500, .Body = "[{\"dbName\":\"grace\"}]"}},
        {"a redirection", THttpAnswer{.Status = 302}},
        {"no answer at all", std::nullopt},
    };
    for (const auto& [what, reply] : replies) {
        Service.Answers = {reply};
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(Client.AuthenticateCredentials(), "") << what;
        // An empty result without the flag tells a caller that the service could not be reached or
        // understood, which is not the same as a refusal of the credentials.
        EXPECT_FALSE(Client.ErrorFlag()) << what;
        // The client gives up after two seconds; five leave room for a slow machine and still show
        // that it does not hang.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 5s) << what;
    }
}

TEST_F(CloudClient, WithoutAnAddressNothingIsSent)
{
    // The client was initialised before this line, so the address has to be read when a request is
    // made, not remembered from the start.
    WriteIniString(ProgramFolder() + "installation.ini", "CLOUD", "API_URL", "");
    EXPECT_EQ(Client.AuthenticateCredentials(), "");
    EXPECT_TRUE(Service.Requests().isEmpty());
}

TEST(CloudClientOverTls, CertificateIsCheckedAndNeverSkipped)
{
    UsePrivateProgramFolder();
    TCloudService service(TWebServer::TScheme::Https);
    service.Databases = {TCloudService::Database("Grace", "grace")};
    service.Install();
    TTOLMDBAPIClient client(5s);
    client.AppTypeStr = "HB8";
    client.Initilize();
    client.CustomerName = TCloudService::Customer.CustomerName;
    client.Username = TCloudService::Customer.Username;
    client.SetPassword(TCloudService::Customer.Password);

    // The failed handshake looks to the caller like any other missing answer: an empty string, not
    // "F".
    EXPECT_EQ(client.AuthenticateCredentials(), "") << "a certificate that nobody vouches for";
    service.Server().TrustCertificate();
    // The same client succeeds once the certificate is trusted, so the earlier failure must not
    // stick.
    EXPECT_EQ(client.AuthenticateCredentials(), "T");
}

TEST(CloudProducts, CodeChoosesTheSectionWhateverItsCase)
{
    // "Rq15" and "RQ2" lead to the same section, so the number after RQ does not matter there. For
    // HB it does: "HB9" is unknown and gives an empty section.
    const std::vector<std::pair<QString, QString>> codes{
        {"hb8", "HB8DATABASE"}, {"HB7", "HB7DATABASE"}, {"Rq15", "RQ7DATABASE"},
        {"RQ2", "RQ7DATABASE"}, {"zd2", "ZD2DATABASE"}, {"HB9", ""},
    };
    for (const auto& [code, section] : codes) {
        TTOLMDBAPIClient client;
        client.AppTypeStr = code;
        client.Initilize();
        EXPECT_EQ(client.Section(), section) << code.toStdString();
    }
}

TEST(CloudSettings, CredentialsAndDatabaseAreStoredHiddenBesideTheOtherSections)
{
    UsePrivateProgramFolder();
    // Settings of another product are already in the file. They must not pass for credentials and
    // must survive the saving below.
    WriteTestFile(TTOLMDBSettings::FileName(), "[RQ7DATABASE]\nDB=/data/old.rqdb\n");
    TTOLMDBAPIClient client;
    client.AppTypeStr = "HB8";
    client.Initilize();
    EXPECT_FALSE(client.GetClientCredentials());

    client.CustomerName = "Grace Church";
    client.Username = "office@grace.example";
    client.SetPassword("Key-4711");
    client.SetClientCredentials();
    client.SaveDatabaseSettings({.Description = "Grace Main",
                                 .Name = "grace_main",
                                 .Server = "db7.example.net",
                                 .Port = "3307",
                                 .UserName = "grace_user",
                                 .PlainPassword = "s3cret"});

    const QString file = QString::fromUtf8(ReadFileBytes(TTOLMDBSettings::FileName()));
    // None of these values may be readable in the file, whichever section or key it was stored
    // under.
    for (const char* secret : {"Grace Church", "office@grace", "Key-4711", "db7.example", "grace_user", "s3cret"})
        EXPECT_THAT(file, testing::Not(HasText(secret))) << secret;
    EXPECT_THAT(file, HasText("/data/old.rqdb"));

    // This client gets no product code and is not initialised, yet it finds the credentials, so
    // they do not depend on the product's section.
    TTOLMDBAPIClient reader;
    EXPECT_TRUE(reader.GetClientCredentials());
    // What comes back is the MD5 of the password, the form that the requests use, and not the
    // password itself.
    EXPECT_EQ(reader.PassWordMD5, MD5Hex("Key-4711"));
    const TTOLMDBSettings settings(HB8DatabaseSection);
    EXPECT_TRUE(settings.RDBMS);
    EXPECT_EQ(settings.DBServer, "db7.example.net");
    // The port was saved as the text "3307" and is read back as a number.
    EXPECT_EQ(settings.DBPort, 3307);
    EXPECT_EQ(settings.DBDatabase, "grace_main");
    EXPECT_EQ(settings.DBPassword, "s3cret");
    // The description is stored in readable form, unlike the values checked above, so a plain read
    // of the INI entry returns it.
    EXPECT_EQ(ReadIniString(TTOLMDBSettings::FileName(), HB8DatabaseSection, "DB_PRETTY_NAME"), "Grace Main");
    EXPECT_TRUE(client.CheckDatabaseSettings());
}

} // namespace
} // namespace harbane::test
