/*
 * Takes the converter's hosted login from the customer's credentials to a working database
 * connection. A test cloud service offers one database, whose settings are those of a real MariaDB
 * test database, so the saved settings can be proved by connecting with them. TCustomer answers
 * the prompts without a window and records what it was shown and told. The last test drives the
 * real login window instead.
 */
#include "tests/cloud/TestCloudService.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFolders.h"
#include "tests/support/ui/TestWindows.h"
#include "tools/migrata/mgHostedLogin.h"
#include "tools/migrata/mgSettings.h"
#include "tools/migrata/ui/frmCustomerLogin.h"

#include "common/settings/VXIniFile.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"

#include <QLineEdit>

namespace harbane::test {
namespace {

/// The customer at the login window, who gives the right credentials and takes the first database offered.
class TCustomer : public cloud::TCloudPrompts
{
public:
    std::optional<cloud::TCustomerCredentials> AskForCredentials(const cloud::TCustomerCredentials& shown) override
    {
        // Keeps what the login offered as a starting point, which is how the tests see whether
        // earlier credentials were remembered.
        Shown.append(shown);
        return Credentials;
    }
    std::optional<int> ChooseDatabase(const QString&, const QList<cloud::TCloudDatabase>&) override { return 0; }
    void Tell(cloud::TCloudNotice notice, const QString&) override { Told.append(notice); }

    cloud::TCustomerCredentials Credentials = TCloudService::Customer;
    QList<cloud::TCustomerCredentials> Shown;
    QList<cloud::TCloudNotice> Told;
};

class HostedLogin : public testing::Test
{
protected:
    // Service, Target and Customer are members and therefore ready before this body runs, so their
    // address and settings can be used here.
    HostedLogin()
    {
        // Comes first, because the lines below write to installation.ini in whatever program
        // folder is current.
        UsePrivateProgramFolder();
        // The converter has its own address; the other programs' one stays empty.
        WriteIniString(ProgramFolder() + "installation.ini", "CONVERTER", "API_URL", Service.Url());
        WriteIniString(ProgramFolder() + "installation.ini", "CLOUD", "API_KEY", TCloudService::ApiKey);
        const TTOLMDBSettings& hosted = Target.Settings();
        // Offers the test database under the name of a customer's database, with its real server,
        // port and login.
        Service.Databases = {TCloudService::Database("Grace Main", hosted.DBDatabase, hosted.DBServer, hosted.DBPort,
                                                     hosted.DBUsername, hosted.DBPassword)};
    }

    TCloudService Service;
    TTestDatabase Target{TBackEnd::MariaDB};
    TCustomer Customer;
};

TEST_F(HostedLogin, EndsConnectedToTheCustomersOnlyDatabase)
{
    ASSERT_TRUE(migrata::LoginToHostedTarget(Customer));
    // Nothing has been noted yet, so the first login must ask once, with blank credentials.
    EXPECT_EQ(Customer.Shown, QList<cloud::TCustomerCredentials>{cloud::TCustomerCredentials{}});
    EXPECT_TRUE(Customer.Told.isEmpty());

    // Reads the settings back from where the login saved them. Connecting with them shows that the
    // stored password can be recovered, and "select database()" that it is the right database.
    TTOLMDBSettings saved;
    ASSERT_TRUE(saved.LoadDBSettings(migrata::TargetSection));
    TVXData data;
    data.Connect(saved);
    EXPECT_TRUE(data.RDBMS());
    EXPECT_EQ(data.QueryValue("select database()").toString(), Target.Settings().DBDatabase);

    // The customer's password must appear in neither the address nor the body of a request, nor in
    // the saved settings file.
    const QByteArray key = TCloudService::Customer.Password.toUtf8();
    for (const THttpRequest& request : Service.Requests()) {
        EXPECT_FALSE(request.Body.contains(key));
        EXPECT_FALSE(request.Target.contains(key));
    }
    EXPECT_FALSE(ReadFileBytes(TTOLMDBSettings::FileName()).contains(key));
    EXPECT_TRUE(Service.Faults().isEmpty()) << Service.Faults().join('\n').toStdString();

    // The next login starts from what the converter noted, which only its owner can read.
    const QByteArray note = ReadFileBytes(migrata::CredentialFile());
    EXPECT_FALSE(note.contains(key));
    EXPECT_FALSE(note.contains(TCloudService::Customer.Username.toUtf8()));
    // Masks out all but the read bits of group and others; the rest must be 0.
    EXPECT_EQ(QFileInfo(migrata::CredentialFile()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    EXPECT_FALSE(QFileInfo::exists(ProgramFolder() + "db.ini")) << "an installed program folder is read-only";
    EXPECT_EQ(migrata::ReadConverterCredentials(), TCloudService::Customer);
    // The second login depends on the note left by the first, and so must follow it in the same
    // test. The last entry in Shown is then the remembered customer instead of blank fields.
    ASSERT_TRUE(migrata::LoginToHostedTarget(Customer));
    EXPECT_EQ(Customer.Shown.last(), TCloudService::Customer);
}

TEST_F(HostedLogin, RefusedKeyIsToldAndSavesNothing)
{
    // Only the password differs from the accepted customer. The refusal must be told exactly once
    // and leave neither target settings nor a credential file behind.
    Customer.Credentials.Password = "old-key";

    EXPECT_FALSE(migrata::LoginToHostedTarget(Customer));
    EXPECT_EQ(Customer.Told, QList<cloud::TCloudNotice>{cloud::TCloudNotice::LoginFailed});
    EXPECT_FALSE(TTOLMDBSettings().LoadDBSettings(migrata::TargetSection));
    EXPECT_FALSE(QFileInfo::exists(migrata::CredentialFile()));
}

TEST(ConverterLoginWindow, AsksForAllThreeAndHidesTheKey)
{
    TUser user;
    // The user's steps are queued before the dialog opens, because AskForCredentials returns only
    // once the window is done. They run in this order: a blank name, the answer to the message,
    // then a corrected name.
    user.AtNextWindow([](QWidget& window) {
        EXPECT_EQ(Find<QLineEdit>(window, "edPassword").echoMode(), QLineEdit::Password);
        // A name of one space counts as missing, although the company and the key are filled in.
        Type(window, "edUserName", " ");
        Click(window, "btnConnect");
    });
    user.Answers("You must enter your customer information to connect.", "OK");
    user.AtNextWindow([](QWidget& window) {
        // After the message the cursor must stand in the field that was left blank. The name typed
        // next has spaces around it, which the result no longer has.
        EXPECT_EQ(window.focusWidget(), &Find<QLineEdit>(window, "edUserName"));
        Type(window, "edUserName", " ada ");
        Click(window, "btnConnect");
    });
    migrata::TConverterDialogs dialogs(nullptr);
    const auto given = dialogs.AskForCredentials({"Grace", "someone", "key-1"});
    EXPECT_EQ(given, (cloud::TCustomerCredentials{"Grace", "ada", "key-1"}));

    // Cancelling gives no credentials at all, which the caller can tell from blank ones.
    user.AtNextWindow([](QWidget& window) { Click(window, "btnCancel"); });
    EXPECT_EQ(dialogs.AskForCredentials({}), std::nullopt);
}

} // namespace
} // namespace harbane::test
