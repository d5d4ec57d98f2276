/*
 * Works out what a user of the report manager may do, from the access columns of the csuser row
 * and from the check-in account with the same rec_id. Everything is read once, in the constructor,
 * so later changes to the rights need a new object. The developer token is different: it is looked
 * up again whenever the access bit does not already decide the answer.
 */
#include "reports/manager/uReportRights.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/security/ciUserAccounts.h"
#include "common/data/VXData.h"
#include "common/settings/VXInstallation.h"
#include "common/system/VXErrors.h"
#include "common/system/VXFolders.h"
#include "common/text/VXStrings.h"

#include <QCryptographicHash>
#include <QFile>

namespace harbane::reports {
namespace {

constexpr qint32 EditOtherMemberReports = 0x800000;

/// Ids are compared without regard to case, since most are made from e-mail addresses; the row of exactly that id
/// wins over the others.
std::optional<TRecord> FindUser(TVXData& data, const QString& userID)
{
    const THBQuery rows =
        data.Query("select * from csuser where lower(user_id) = lower(:puserid)", {{"puserid", Trim(userID)}});
    for (const TRecord& row : rows)
        if (row.FieldAsString("user_id") == userID)
            return row;
    // With "Ann" and "ANN" both stored, "ANN" finds its own row above, but "ann" could mean either
    // and finds nobody.
    return rows.RecordCount() == 1 ? rows.First() : std::nullopt;
}

} // namespace

TReportRights::TReportRights(TVXData& data, const QString& userID)
{
    // Returning early leaves the members at their defaults, with UserExists() false and all access
    // values 0.
    if (Trim(userID).isEmpty())
        return;
    const std::optional<TRecord> user = FindUser(data, userID);
    if (!user)
        return;

    FUserExists = true;
    FUserID = user->FieldAsString("user_id");
    FUserName = user->FieldAsString("user_name");
    FUserEmail = user->FieldAsString("email_id");
    for (int node = 1; node <= 8; ++node)
        FAccess[node - 1] = SafeStrToInt(user->FieldAsString(QString("access%1").arg(node)));

    const checkin::TAppConfiguration noOptions;
    // A user without a check-in account still exists and keeps the access bits, but FCheckIn stays
    // at its default.
    if (const auto account = checkin::TUserAccounts(data, noOptions).LoadUser(user->FieldAsInteger("rec_id")))
        FCheckIn = checkin::TRights::From(account->Rights);
}

bool TReportRights::CheckRights(int node, qint32 mask) const
{
    return node >= 1 && node <= 8 && (FAccess[node - 1] & mask) > 0;
}

bool TReportRights::CanEditOtherUsersReports() const
{
    // The token is looked at only when the bit is missing, so an unreadable token file throws only
    // then.
    return CheckRights(5, EditOtherMemberReports) || CheckDeveloperToken();
}

bool CheckDeveloperToken()
{
    QFile token(ProgramFolder() + "dev.token");
    if (!token.exists())
        return false;
    if (!token.open(QIODevice::ReadOnly))
        throw EError(token.errorString());
    const QString expected = InstallationSetting("REPORTS", "DeveloperTokenDigest").trimmed();
    if (expected.isEmpty())
        return false;
    // The digest covers the whole file, so even a line break at its end matters. Both sides are
    // put in upper case, so the setting may use either.
    const QByteArray digest = QCryptographicHash::hash(token.readAll(), QCryptographicHash::Md5).toHex().toUpper();
    return QString::fromLatin1(digest) == expected.toUpper();
}

} // namespace harbane::reports
