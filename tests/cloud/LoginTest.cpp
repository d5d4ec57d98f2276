#include "cloud/uRDBLogin.h"
#include "common/settings/TOLMDB.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "tests/cloud/TestCloudService.h"
#include "tests/support/Test.h"

#include <deque>

namespace harbane::test {
namespace {

using cloud::TCloudDatabase;
using cloud::TCloudNotice;
using cloud::TCustomerCredentials;
using testing::ElementsAre;
using namespace std::chrono_literals;

/// Plays the user from a script, and writes down what was asked and told.
class TScriptedUser : public cloud::TCloudPrompts
{
public:
    std::optional<TCustomerCredentials> AskForCredentials(const TCustomerCredentials& shown) override
    {
        Shown.append(shown);
        return Take(Typed);
    }
    std::optional<int> ChooseDatabase(const QString& title, const QList<TCloudDatabase>& rows) override
    {
        Titles.append(title);
        Offered.append(rows);
        return Take(Choices);
    }
    void Tell(TCloudNotice notice, const QString&) override { Told.append(notice); }

    std::deque<std::optional<TCustomerCredentials>> Typed;
    std::deque<std::optional<int>> Choices;
    QList<TCustomerCredentials> Shown;
    QStringList Titles;
    QList<QList<TCloudDatabase>> Offered;
    QList<TCloudNotice> Told;

private:
    template <class T>
    static std::optional<T> Take(std::deque<std::optional<T>>& script)
    {
        if (script.empty()) {
            ADD_FAILURE() << "the user was not expected to be asked";
            return std::nullopt;
        }
        auto next = script.front();
        script.pop_front();
        return next;
    }
};

class CloudLogin : public testing::Test
{
protected:
    CloudLogin()
    {
        UsePrivateProgramFolder();
        Service.Install();
        WriteTestFile(TTOLMDBSettings::FileName(), "[RQ7DATABASE]\nDB=/data/old.rqdb\n");
        Service.Databases = {TCloudService::Database("youth group", "youth", "127.0.0.2"),
                             TCloudService::Database("Grace Main", "grace", "127.0.0.1", 3307)};
    }

    cloud::TTOLMDBAPIClient& Client()
    {
        FClient.emplace(1s);
        FClient->AppTypeStr = "HB8";
        FClient->Initilize();
        return *FClient;
    }

    void SaveCredentials(const TCustomerCredentials& credentials)
    {
        auto& client = Client();
        client.CustomerName = credentials.CustomerName;
        client.Username = credentials.Username;
        client.SetPassword(credentials.Password);
        client.SetClientCredentials();
    }

    void GetClientConnections() { cloud::TCloudLogin(Client(), User).GetClientDatabaseConnectionsV2(false); }
    void ShowClientDatabases() { cloud::TCloudLogin(Client(), User).ShowClientDatabaseConnectionsV2(true); }
    void ShowClientLogin(const QString& encoded = {})
    {
        auto& client = Client();
        client.EncodedCredentials = encoded;
        cloud::TCloudLogin(client, User).ShowClientDatabaseLogin();
    }

    QString SavedKey()
    {
        auto& reader = Client();
        return reader.GetClientCredentials() ? reader.Password : QString();
    }

    static QString ChosenDatabase() { return TTOLMDBSettings(HB8DatabaseSection).DBDatabase; }
    static QByteArray SettingsFile() { return ReadFileBytes(TTOLMDBSettings::FileName()); }

    TCloudService Service;
    TScriptedUser User;
    const TCustomerCredentials Wrong{"Grace Church", "office@grace.example", "old-key"};

private:
    std::optional<cloud::TTOLMDBAPIClient> FClient;
};

TEST_F(CloudLogin, RejectedSavedCredentialsAreShownForMendingAndThenWork)
{
    SaveCredentials(Wrong);
    User.Typed = {TCloudService::Customer};
    User.Choices = {1};
    GetClientConnections();

    EXPECT_THAT(User.Shown, ElementsAre(Wrong));
    ASSERT_EQ(User.Offered.size(), 1);
    EXPECT_EQ(User.Titles.first(), "Harbane Cloud Databases");
    EXPECT_EQ(User.Offered.first().at(0).Description, "Grace Main") << "sorted by description";
    EXPECT_EQ(ChosenDatabase(), "youth");
    EXPECT_EQ(TTOLMDBSettings(HB8DatabaseSection).DBServer, "127.0.0.2");
    EXPECT_EQ(SavedKey(), TCloudService::Customer.Password);
    EXPECT_THAT(Service.Faults(), testing::IsEmpty());
}

TEST_F(CloudLogin, ThirdFailureEndsTheLoopAndChangesNothing)
{
    const std::vector<std::pair<const char*, std::function<void()>>> failures{
        {"refused",
         [&] {
             User.Typed = {Wrong, Wrong};
         }},
        {"unanswered",
         [&] {
             Service.Answers = {std::nullopt, std::nullopt, std::nullopt};
         }},
        {"not JSON",
         [&] {
             Service.Answers = {THttpAnswer{.Body = "<html>"}, THttpAnswer{.Body = "<html>"},
                                THttpAnswer{.Body = "<html>"}};
         }},
    };
    for (const auto& [what, arrange] : failures) {
        SaveCredentials(Wrong);
        const QByteArray before = SettingsFile();
        User.Told.clear();
        arrange();
        const auto started = std::chrono::steady_clock::now();
        GetClientConnections();
        EXPECT_THAT(User.Told, ElementsAre(TCloudNotice::LoginFailedThrice)) << what;
        EXPECT_EQ(SettingsFile(), before) << what;
        EXPECT_LT(std::chrono::steady_clock::now() - started, 10s) << what;
        EXPECT_TRUE(User.Typed.empty()) << what;
    }
}

TEST_F(CloudLogin, TypedCredentialsAreTriedAgainWhenTheServiceDidNotAnswer)
{
    User.Typed = {TCloudService::Customer};
    Service.Answers = {std::nullopt};
    User.Choices = {0};
    GetClientConnections();
    EXPECT_EQ(User.Shown.size(), 1);
    EXPECT_EQ(ChosenDatabase(), "grace");
}

TEST_F(CloudLogin, ListThatFailsAfterTheLoginIsAFailedAttempt)
{
    SaveCredentials(TCloudService::Customer);
    const QByteArray list = QJsonDocument(Service.Databases).toJson();
    // The first variant asks for the list again after the login, and that request fails every time.
    Service.Answers = {THttpAnswer{.Body = list},       THttpAnswer{.Status = 500}, THttpAnswer{.Body = list},
                       THttpAnswer{.Body = "nonsense"}, THttpAnswer{.Body = list},  std::nullopt};
    GetClientConnections();
    EXPECT_THAT(User.Told, ElementsAre(TCloudNotice::LoginFailedThrice));
    EXPECT_EQ(ChosenDatabase(), "");
}

TEST_F(CloudLogin, SingleDatabaseIsTakenSilentlyUnlessTheListIsAskedFor)
{
    Service.Databases = {TCloudService::Database("Grace Main", "grace")};
    SaveCredentials(TCloudService::Customer);
    GetClientConnections();
    EXPECT_EQ(ChosenDatabase(), "grace");
    EXPECT_TRUE(User.Offered.isEmpty());

    const int requests = int(Service.Requests().size());
    GetClientConnections();
    EXPECT_EQ(Service.Requests().size(), requests) << "the database is set already";

    User.Choices = {0};
    ShowClientDatabases();
    ASSERT_EQ(User.Offered.size(), 1);
    EXPECT_EQ(User.Offered.first().size(), 1);
}

TEST_F(CloudLogin, OnlyThePreviousGenerationsDatabasesMeanASuspendedAccount)
{
    QJsonObject old = TCloudService::Database("Old", "x");
    old["dbname"] = "grace_hb7db";
    Service.Databases = {old};
    SaveCredentials(TCloudService::Customer);
    ShowClientDatabases();
    EXPECT_THAT(User.Told, ElementsAre(TCloudNotice::AccountSuspended));
    EXPECT_EQ(ChosenDatabase(), "");
}

TEST_F(CloudLogin, BrokenRowIsToldAndLeavesTheWorkingSettings)
{
    TTOLMDBSettings working;
    working.DBDatabase = "/data/grace.hb8db";
    working.SaveDBSettings(HB8DatabaseSection);
    QJsonObject undecipherable = TCloudService::Database("Grace", "grace");
    undecipherable["password"] = "bm90IGNpcGhlcg==";
    QJsonObject twoLines = TCloudService::Database("Youth\nGroup", "youth\nDROP");
    Service.Databases = {undecipherable, twoLines};
    SaveCredentials(TCloudService::Customer);
    const QByteArray before = SettingsFile();

    User.Choices = {0, 1, 0};
    ShowClientDatabases();
    EXPECT_THAT(User.Told, ElementsAre(TCloudNotice::UnreadableDatabase, TCloudNotice::UnreadableDatabase,
                                       TCloudNotice::UnreadableDatabase, TCloudNotice::LoginFailedThrice));
    EXPECT_EQ(User.Offered.first().at(1).Description, "Youth Group");
    EXPECT_EQ(SettingsFile(), before);
}

TEST_F(CloudLogin, CancelledDialogsEndEveryFlowAtOnce)
{
    User.Typed = {std::nullopt};
    GetClientConnections();
    SaveCredentials(TCloudService::Customer);
    User.Choices = {std::nullopt};
    ShowClientDatabases();
    User.Typed = {std::nullopt};
    ShowClientLogin();

    EXPECT_THAT(User.Told, testing::IsEmpty());
    EXPECT_EQ(User.Offered.size(), 1);
    EXPECT_EQ(ChosenDatabase(), "");
}

TEST_F(CloudLogin, LoginWindowStartsFromTheSavedCredentialsAndOneRefusalChangesNothing)
{
    SaveCredentials(Wrong);
    const QByteArray before = SettingsFile();
    User.Typed = {TCustomerCredentials{"Grace Church", "office@grace.example", "  still-wrong "}};
    ShowClientLogin();
    EXPECT_THAT(User.Shown, ElementsAre(Wrong));
    EXPECT_THAT(User.Told, ElementsAre(TCloudNotice::LoginFailed));
    EXPECT_EQ(SettingsFile(), before);

    User.Typed = {TCloudService::Customer};
    User.Choices = {0};
    ShowClientLogin();
    EXPECT_EQ(ChosenDatabase(), "grace");
    EXPECT_EQ(SavedKey(), TCloudService::Customer.Password);
}

TEST_F(CloudLogin, EncodedCredentialsAreShownAndFailSilently)
{
    const QString encoded =
        "hb:" + QString((Wrong.CustomerName + "|" + Wrong.Username + "|" + Wrong.Password).toUtf8().toBase64());
    User.Typed = {Wrong};
    ShowClientLogin(encoded);
    EXPECT_THAT(User.Shown, ElementsAre(Wrong));
    EXPECT_THAT(User.Told, testing::IsEmpty());

    ShowClientLogin("hb:" + QString("a|b").toUtf8().toBase64());
    EXPECT_EQ(User.Shown.size(), 1) << "invalid credentials show nothing";
}

TEST_F(CloudLogin, UnknownProductDoesNothing)
{
    cloud::TTOLMDBAPIClient client;
    client.AppTypeStr = "HB9";
    client.Initilize();
    cloud::TCloudLogin login(client, User);
    login.ShowClientDatabaseLogin();
    login.GetClientDatabaseConnectionsV2(false);
    login.ShowClientDatabaseConnectionsV2(true);
    EXPECT_TRUE(Service.Requests().isEmpty());
}

TEST_F(CloudLogin, SettingsThatCannotBeWrittenAreToldAndCounted)
{
    SaveCredentials(TCloudService::Customer);
    QFile::remove(TTOLMDBSettings::FileName());
    ASSERT_TRUE(QDir().mkpath(TTOLMDBSettings::FileName()));
    User.Typed = {TCloudService::Customer, TCloudService::Customer, TCloudService::Customer};
    GetClientConnections();
    EXPECT_EQ(User.Told.count(TCloudNotice::NotSaved), 3);
    EXPECT_EQ(User.Told.last(), TCloudNotice::LoginFailedThrice);
}

TEST(EncodedCredentials, OnlyThreeFilledValuesInTheRightPieceCount)
{
    const auto encode = [](const QString& text) { return QString(text.toUtf8().toBase64()); };
    const std::vector<std::pair<QString, std::optional<TCustomerCredentials>>> cases{
        {encode("Grace|me@grace.example|k1"), TCustomerCredentials{"Grace", "me@grace.example", "k1"}},
        {"hbcloud:" + encode("Zoë|z@x|k2"), TCustomerCredentials{"Zoë", "z@x", "k2"}},
        {"p:" + encode("A|b|c") + ":tail", TCustomerCredentials{"A", "b", "c"}},
        {" p:" + encode("A|b|c") + "\n", TCustomerCredentials{"A", "b", "c"}},
        {encode("A|b"), std::nullopt},
        {encode("A|b|c|d"), std::nullopt},
        {encode("A||c"), std::nullopt},
        {"p:not base64!", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(cloud::ReadEncodedCredentials(text), expected) << text.toStdString();
}

} // namespace
} // namespace harbane::test
