#include "cloud/uRDBLogin.h"

#include "common/system/VXErrors.h"

#include <algorithm>

namespace harbane::cloud {
namespace {

constexpr int MaxAttempts = 3;
constexpr int AccountSuspended = 98;
constexpr int Cancelled = 99;

/// Passes the questions on, and keeps the notices to itself.
class TSilentPrompts : public TCloudPrompts
{
public:
    explicit TSilentPrompts(TCloudPrompts& user) : FUser(user) {}

    std::optional<TCustomerCredentials> AskForCredentials(const TCustomerCredentials& shown) override
    {
        return FUser.AskForCredentials(shown);
    }
    std::optional<int> ChooseDatabase(const QString& title, const QList<TCloudDatabase>& rows) override
    {
        return FUser.ChooseDatabase(title, rows);
    }
    void Tell(TCloudNotice, const QString&) override {}

private:
    TCloudPrompts& FUser;
};

} // namespace

TCloudLogin::TCloudLogin(TTOLMDBAPIClient& client, TCloudPrompts& prompts) : FClient(client), FPrompts(&prompts) {}

void TCloudLogin::ShowClientDatabaseLogin()
{
    if (FClient.Section().isEmpty())
        return;
    FClient.FShowDBList = false;

    if (!FClient.EncodedCredentials.isEmpty()) {
        const auto credentials = ReadEncodedCredentials(FClient.EncodedCredentials);
        if (!credentials)
            return;
        TCloudPrompts* user = FPrompts;
        TSilentPrompts silent(*user);
        FPrompts = &silent;
        if (PromptWithParsedCredentials(*credentials) && FClient.AuthenticateCredentials() == "T") {
            FClient.EncodedCredentials.clear();
            if (SaveCredentials() && FClient.GetConnections())
                RunChooser();
        }
        FPrompts = user;
        return;
    }

    FClient.GetClientCredentials();
    if (!PromptForCredentials())
        return;
    if (FClient.AuthenticateCredentials() != "T") {
        FPrompts->Tell(TCloudNotice::LoginFailed);
        return;
    }
    if (!SaveCredentials())
        return;
    if (!FClient.GetConnections()) {
        FPrompts->Tell(TCloudNotice::LoginFailed);
        return;
    }
    RunChooser();
}

void TCloudLogin::GetClientDatabaseConnectionsV2(bool showList)
{
    if (FClient.Section().isEmpty() || FClient.CheckDatabaseSettings())
        return;
    FClient.FShowDBList = showList;
    RunLoginLoop(true);
}

void TCloudLogin::ShowClientDatabaseConnectionsV2(bool showList)
{
    if (FClient.Section().isEmpty())
        return;
    FClient.FShowDBList = showList;
    RunLoginLoop(false);
}

void TCloudLogin::RunLoginLoop(bool fetchList)
{
    // Credentials that the service has refused are shown to the user for mending, never sent again as they stand.
    // Those that the user has typed are tried again after a failure of another kind, as saved ones are.
    bool refused = false;
    bool typed = false;
    for (;;) {
        bool ready = !refused && (typed || FClient.GetClientCredentials());
        if (!ready)
            typed = ready = PromptForCredentials();
        TRound round = TRound::Ended;
        if (ready) {
            const QString answer = FClient.AuthenticateCredentials();
            refused = answer == "F";
            if (answer != "T")
                round = TRound::Failed;
            else if (!SaveCredentials() || (fetchList && !FClient.GetConnections()))
                round = TRound::Failed;
            else
                round = RunChooser();
        }

        if (round == TRound::Chosen || FClient.FLoginCount >= AccountSuspended)
            return;
        if (round == TRound::Failed && ++FClient.FLoginCount >= MaxAttempts) {
            FPrompts->Tell(TCloudNotice::LoginFailedThrice);
            return;
        }
    }
}

TCloudLogin::TRound TCloudLogin::RunChooser()
{
    if (!FClient.ListRead())
        return TRound::Failed;
    QList<TCloudDatabase> rows = FClient.Databases();
    if (rows.isEmpty()) {
        FPrompts->Tell(TCloudNotice::AccountSuspended);
        FClient.FLoginCount = AccountSuspended;
        return TRound::Ended;
    }
    if (rows.size() == 1 && !FClient.FShowDBList)
        return Choose(rows.first());

    std::ranges::stable_sort(rows, [](const TCloudDatabase& a, const TCloudDatabase& b) {
        return a.Description.compare(b.Description, Qt::CaseInsensitive) < 0;
    });
    const std::optional<int> chosen = FPrompts->ChooseDatabase(ChooserTitle(FClient.Section()), rows);
    if (!chosen || *chosen < 0 || *chosen >= rows.size()) {
        FClient.FLoginCount = Cancelled;
        return TRound::Ended;
    }
    const TRound round = Choose(rows.at(*chosen));
    if (round == TRound::Chosen)
        SaveCredentials();
    return round;
}

TCloudLogin::TRound TCloudLogin::Choose(const TCloudDatabase& database)
{
    if (!database.CanBeStored()) {
        FPrompts->Tell(TCloudNotice::UnreadableDatabase);
        return TRound::Failed;
    }
    try {
        FClient.SaveDatabaseSettings(database);
    } catch (const EError& error) {
        FPrompts->Tell(TCloudNotice::NotSaved, error.Message());
        return TRound::Failed;
    }
    FClient.FDatabaseSelected = true;
    return TRound::Chosen;
}

bool TCloudLogin::SaveCredentials()
{
    try {
        FClient.SetClientCredentials();
        return true;
    } catch (const EError& error) {
        FPrompts->Tell(TCloudNotice::NotSaved, error.Message());
        return false;
    }
}

bool TCloudLogin::PromptForCredentials()
{
    return PromptWithParsedCredentials(Current());
}

bool TCloudLogin::PromptWithParsedCredentials(const TCustomerCredentials& credentials)
{
    FClient.ClearCredentials();
    const auto typed = FPrompts->AskForCredentials(credentials);
    if (typed) {
        FClient.CustomerName = typed->CustomerName.trimmed();
        FClient.Username = typed->Username.trimmed();
        FClient.SetPassword(typed->Password.trimmed());
    } else {
        FClient.FLoginCount = Cancelled;
    }
    FClient.CredentialsLoaded = typed.has_value();
    return FClient.CredentialsLoaded;
}

TCustomerCredentials TCloudLogin::Current() const
{
    return {FClient.CustomerName, FClient.Username, FClient.Password};
}

} // namespace harbane::cloud
