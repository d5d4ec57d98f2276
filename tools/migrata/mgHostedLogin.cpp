#include "tools/migrata/mgHostedLogin.h"

#include "common/settings/TOLMDB.h"
#include "common/settings/VXIniFile.h"
#include "common/settings/VXInstallation.h"
#include "common/system/VXErrorSystem.h"
#include "common/system/VXErrors.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "tools/migrata/mgCipherAPI.h"
#include "tools/migrata/mgSettings.h"

namespace harbane::migrata {
namespace {

const QString CredentialSection = QStringLiteral("REMOTEDBAPICRED");

QString Encipher(const QString& text)
{
    return TCipherAPI::EncryptStringPBES1(text);
}

/// The user's part, with the login window starting from the converter's own note and the answer remembered.
class TRememberingPrompts : public cloud::TCloudPrompts
{
public:
    explicit TRememberingPrompts(cloud::TCloudPrompts& user) : FUser(user) {}

    std::optional<cloud::TCustomerCredentials> AskForCredentials(const cloud::TCustomerCredentials&) override
    {
        Given = FUser.AskForCredentials(ReadConverterCredentials());
        return Given;
    }
    std::optional<int> ChooseDatabase(const QString& title, const QList<cloud::TCloudDatabase>& rows) override
    {
        return FUser.ChooseDatabase(title, rows);
    }
    void Tell(cloud::TCloudNotice notice, const QString& detail) override { FUser.Tell(notice, detail); }

    std::optional<cloud::TCustomerCredentials> Given;

private:
    cloud::TCloudPrompts& FUser;
};

} // namespace

QString CredentialFile()
{
    return MakerSettingsFolder() + "db.ini";
}

void UpdateCredentialFile(const std::function<void(TIniFile&)>& change)
{
    CreatePrivateFolder(MakerSettingsFolder());
    TIniFile::Update(CredentialFile(), change);
}

cloud::TCustomerCredentials ReadConverterCredentials()
{
    using enum TCredentialMethod;
    return {ReadCredential(CredentialSection, "CUSTOMERNAME", false, PBES1),
            ReadCredential(CredentialSection, "USERNAME", true, PBES1),
            ReadCredential(CredentialSection, "PASSWORD", true, PBES1)};
}

void WriteConverterCredentials(const cloud::TCustomerCredentials& credentials)
{
    UpdateCredentialFile([&](TIniFile& file) {
        file.WriteString(CredentialSection, "CUSTOMERNAME", credentials.CustomerName);
        file.WriteString(CredentialSection, "USERNAME", Encipher(credentials.Username));
        file.WriteString(CredentialSection, "PASSWORD", Encipher(credentials.Password));
    });
}

bool LoginToHostedTarget(cloud::TCloudPrompts& prompts)
{
    cloud::TTOLMDBAPIClient client;
    client.AppTypeStr = "HB8";
    client.Initilize();
    client.ApiUrl = InstallationSetting("CONVERTER", "API_URL");
    TRememberingPrompts user(prompts);
    cloud::TCloudLogin(client, user).ShowClientDatabaseLogin();

    TTOLMDBSettings target;
    const bool chosen = client.FDatabaseSelected && target.LoadDBSettings(TargetSection) && target.RDBMS;
    if (chosen && user.Given) {
        try {
            WriteConverterCredentials(*user.Given);
        } catch (const EError& error) {
            // The database is chosen; the customer will only have to type the credentials again next time.
            LogException(error, nullptr);
        }
    }
    return chosen;
}

} // namespace harbane::migrata
