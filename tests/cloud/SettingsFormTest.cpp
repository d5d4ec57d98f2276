#include "common/bindings/ciRemoteDBInterface.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "common/ui/database/VXConnectionDialogs.h"
#include "common/ui/database/frmDatabaseInformation.h"
#include "tests/cloud/TestCloudService.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ui/TestWindows.h"

#include <QListView>

namespace harbane::test {
namespace {

/// The database settings form of the programs, with the real library and a hosted database on a real server.
class CloudDatabaseSettings : public testing::Test
{
protected:
    CloudDatabaseSettings()
    {
        UsePrivateProgramFolder();
        InstallCloudlink();
        Service.Install();
        const TTOLMDBSettings& hosted = Hosted.Settings();
        Service.Databases = {
            TCloudService::Database("Youth Group", "youth_unreachable", "127.0.0.1", 1, "nobody", "nothing"),
            TCloudService::Database("Grace Main", hosted.DBDatabase, hosted.DBServer, hosted.DBPort, hosted.DBUsername,
                                    hosted.DBPassword),
        };
        WriteTestFile(TTOLMDBSettings::FileName(), "[RQ7DATABASE]\nDB=/data/old.rqdb\n");
    }

    static void LogIn(TUser& user, const QString& key)
    {
        user.AtNextWindow([key](QWidget& login) {
            Type(login, "edCustomerName", TCloudService::Customer.CustomerName);
            Type(login, "edUserName", TCloudService::Customer.Username);
            Type(login, "edPassword", key);
            Click(login, "Connect");
        });
    }

    const TTestDatabase Hosted{TBackEnd::MariaDB};
    TCloudService Service;
    TVXData Data;
    TTOLMDBSettings Settings;
    TConnectionDialogs Prompts;
    TUser User;
};

TEST_F(CloudDatabaseSettings, ChosenHostedDatabaseIsConnectedAndStoredHidden)
{
    ASSERT_TRUE(IsCloudlinkInstalled());
    User.AtNextWindow([&](QWidget& window) {
        Click(window, "Cloud Database");
        LogIn(User, TCloudService::Customer.Password);
        User.AtNextWindow([&](QWidget& chooser) {
            auto& list = Find<QListView>(chooser, "lvDatabases");
            ASSERT_EQ(list.model()->rowCount(), 2);
            EXPECT_EQ(list.model()->index(0, 0).data().toString(), "Grace Main");
            list.setCurrentIndex(list.model()->index(0, 0));
            Click(chooser, "Choose Database");
        });
        Click(window, "Choose Cloud Database...");
        EXPECT_THAT(TextOf(window), HasText("Database: " + Hosted.Settings().DBDatabase));
        EXPECT_THAT(TextOf(window), HasText("Database Connected"));
        Click(window, "OK");
    });
    EXPECT_TRUE(ShowDatabaseSettings(nullptr, Data, Settings, Prompts));
    EXPECT_TRUE(Data.RDBMS());
    Data.Disconnect();

    const QString file = QString::fromUtf8(ReadFileBytes(TTOLMDBSettings::FileName()));
    EXPECT_THAT(file, HasText("/data/old.rqdb"));
    const TTOLMDBSettings& hosted = Hosted.Settings();
    for (const QString& secret : {hosted.DBServer, hosted.DBUsername, hosted.DBPassword,
                                  TCloudService::Customer.Username, TCloudService::Customer.Password})
        EXPECT_THAT(file, testing::Not(HasText(secret))) << secret.toStdString();
}

TEST_F(CloudDatabaseSettings, WrongKeyLeavesTheSettingsAsTheyWere)
{
    const QByteArray before = ReadFileBytes(TTOLMDBSettings::FileName());
    User.AtNextWindow([&](QWidget& window) {
        Click(window, "Cloud Database");
        LogIn(User, "wrong key");
        User.Answers("Please check and confirm your customer information and try again.", "OK");
        Click(window, "Choose Cloud Database...");
        EXPECT_THAT(TextOf(window), HasText("Database Not Connected"));
        window.close();
    });
    EXPECT_FALSE(ShowDatabaseSettings(nullptr, Data, Settings, Prompts));
    EXPECT_EQ(ReadFileBytes(TTOLMDBSettings::FileName()), before);
}

} // namespace
} // namespace harbane::test
