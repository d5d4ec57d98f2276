#pragma once

#include "cloud/uRDBAPI.h"
#include "cloud/uUserCredentialUtils.h"

#include <optional>

namespace harbane::cloud {

/// What the login can have to tell the user.
enum class TCloudNotice {
    LoginFailed,        ///< one attempt, and the service refused it or did not answer
    LoginFailedThrice,  ///< the third attempt of a login loop
    AccountSuspended,   ///< the service lists no database to offer
    UnreadableDatabase, ///< the chosen database's settings are broken
    NotSaved,           ///< tolmdb.ini could not be written; the detail says why
};

/// The user's part in a login. The library's windows play it, and tests in their place.
class TCloudPrompts
{
public:
    virtual ~TCloudPrompts() = default;

    /// The credentials as the user confirms them, starting from `shown`; nothing when the user cancels.
    virtual std::optional<TCustomerCredentials> AskForCredentials(const TCustomerCredentials& shown) = 0;
    /// The index of the row chosen; nothing when the user cancels.
    virtual std::optional<int> ChooseDatabase(const QString& title, const QList<TCloudDatabase>& rows) = 0;
    virtual void Tell(TCloudNotice notice, const QString& detail = {}) = 0;
};

/// The ways in which a customer logs in and chooses a database. Whatever happens, tolmdb.ini changes only when a
/// database is chosen, and then it holds that database's settings and the credentials that listed it.
class TCloudLogin
{
public:
    TCloudLogin(TTOLMDBAPIClient& client, TCloudPrompts& prompts);

    /// One attempt, with the login window always shown. With encoded credentials it shows them and tells nothing.
    void ShowClientDatabaseLogin();
    /// Unless the product's database is set already: logs in with the saved credentials, and chooses a database.
    void GetClientDatabaseConnectionsV2(bool showList);
    /// Logs in with the saved credentials, and shows the chooser.
    void ShowClientDatabaseConnectionsV2(bool showList);

    bool PromptForCredentials();
    bool PromptWithParsedCredentials(const TCustomerCredentials& credentials);

private:
    enum class TRound { Chosen, Failed, Ended };

    void RunLoginLoop(bool fetchList);
    TRound RunChooser();
    TRound Choose(const TCloudDatabase& database);
    bool SaveCredentials();
    TCustomerCredentials Current() const;

    TTOLMDBAPIClient& FClient;
    TCloudPrompts* FPrompts;
};

} // namespace harbane::cloud
