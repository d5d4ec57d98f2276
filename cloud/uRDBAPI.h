#pragma once

#include <QList>
#include <QString>

#include <chrono>

class QJsonArray;

namespace harbane::cloud {

/// The products whose customers may keep their database with the hosted service.
enum class TAppType { appHB7, appRQ15, appRQ2, appZD2, appHB8 };

enum class TRequestTypes { rtSessionAuth, rtSessionCheck, rtSessionCheckStartEnd, rtData, rtConnection, rtConnCount };

/// One of the customer's hosted databases, as the connection list offers it.
struct TCloudDatabase
{
    QString Description;
    QString Name;
    QString Server;
    QString Port;
    QString UserName;
    QString Password;      ///< as it came, enciphered
    QString PlainPassword; ///< empty when it cannot be deciphered

    /// Whether the settings would let a program connect; a line break would break the file they are stored in.
    bool CanBeStored() const;
};

/// The hosted service's web API, and the settings in tolmdb.ini that come from it: the customer's credentials and
/// the chosen database. Every request waits for its answer; an error or no answer leaves the reply empty.
class TTOLMDBAPIClient
{
public:
    explicit TTOLMDBAPIClient(std::chrono::milliseconds timeout = std::chrono::seconds(30));

    /// Takes AppTypeStr, and starts afresh.
    void Initilize();

    /// The session calls of other programs. Each returns the session GUID of the reply, if any.
    QString Authenticate();
    QString CheckSession();
    void StartSession();
    void EndSession();

    /// "T" when the service lists at least one database for the customer, "F" when it refuses the credentials,
    /// and the empty text when it did not answer or listed none. The list is in Databases() afterwards.
    QString AuthenticateCredentials();
    /// Whether a connection list was read; it is in Databases() then.
    bool GetConnections();

    /// The databases of the last list read, without those that belong to the previous generation.
    const QList<TCloudDatabase>& Databases() const { return FDatabases; }
    bool ListRead() const { return FListRead; }
    int ConnectionCount() const { return FConnectionCount; }

    /// Whether the file holds all three credentials, which are then loaded.
    bool GetClientCredentials();
    /// Throws EError when they cannot be stored.
    void SetClientCredentials() const;
    /// Whether the product's database section has been saved.
    bool CheckDatabaseSettings() const;
    /// Replaces the product's database section. Throws EError when it cannot be written.
    void SaveDatabaseSettings(const TCloudDatabase& database) const;

    /// The customer's key, and its digest with it.
    void SetPassword(const QString& password);
    void ClearCredentials();

    /// Empty when AppTypeStr is no product's code.
    const QString& Section() const { return FSection; }

    bool ErrorFlag() const { return FErrorFlag; }
    int ErrorCode() const { return FErrorCode; }
    const QString& ErrorMessage() const { return FErrorMessage; }
    const QString& ReplyText() const { return FReplyText; }
    /// Takes in a reply to a request of that type as if the service had just sent it.
    void ReadReply(TRequestTypes type, const QString& reply);

    TAppType AppType = TAppType::appHB7;
    QString AppTypeStr;
    /// The service's address for a program that has one of its own; empty for [CLOUD] API_URL of installation.ini.
    QString ApiUrl;
    QString CustomerName;
    QString Username;
    QString Password;
    QString PassWordMD5;
    QString HBUserGUID;
    QString SessionGUID;
    QString EncodedCredentials;
    bool CredentialsLoaded = false;

    /// Attempts; 98 and 99 end the login at once.
    int FLoginCount = 0;
    bool FCusInfoSaved = false;
    bool FDatabaseSelected = false;
    /// Shows the chooser for a single database too.
    bool FShowDBList = false;

private:
    void Request(TRequestTypes type, const QString& endpoint);
    QString Body(TRequestTypes type) const;
    QString Address(const QString& endpoint) const;
    void ProcessAPIResponse();
    void ReadDatabases(const QJsonArray& list);

    std::chrono::milliseconds FTimeout;
    QString FSection;
    TRequestTypes FRequestType = TRequestTypes::rtData;
    QString FReplyText;
    QString FErrorCodeText;
    QString FErrorMessage;
    bool FErrorFlag = false;
    int FErrorCode = 0;
    int FConnectionCount = 0;
    bool FListRead = false;
    QList<TCloudDatabase> FDatabases;
};

/// The title of the chooser for the product of `section`.
QString ChooserTitle(const QString& section);

/// The text as a JSON string, quotation marks included.
QString JsonString(const QString& text);

} // namespace harbane::cloud
