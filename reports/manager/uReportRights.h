#pragma once

#include "checkin/frame/security/ciRights.h"

#include <QString>

#include <array>

namespace harbane {
class TVXData;
}

namespace harbane::reports {

/// What the user of the report manager may do with reports.
///
/// Two sources count: the membership program's access bits in csuser, which say whether another user's reports may
/// be changed, and the check-in rights that the user editor sets, which say whether reports may be previewed, copied,
/// edited or deleted at all. Nobody has any right when the user is not found.
class TReportRights
{
public:
    TReportRights() = default;
    /// Throws EDatabaseError.
    TReportRights(TVXData& data, const QString& userID);

    bool UserExists() const { return FUserExists; }
    /// The user's id as it is stored, which may differ from the one asked for in its letter case.
    const QString& UserID() const { return FUserID; }
    const QString& UserName() const { return FUserName; }
    const QString& UserEmail() const { return FUserEmail; }
    const checkin::TRights& CheckIn() const { return FCheckIn; }

    /// Whether `node` (1 to 8) has a bit of `mask`.
    bool CheckRights(int node, qint32 mask) const;
    /// Another user's reports; the developer token gives this right too.
    bool CanEditOtherUsersReports() const;

private:
    bool FUserExists = false;
    QString FUserID;
    QString FUserName;
    QString FUserEmail;
    std::array<qint32, 8> FAccess{};
    checkin::TRights FCheckIn;
};

/// Whether the developer token lies beside the programs. Its digest is a setting, and without one no token counts.
/// Throws EError when the file is there but cannot be read.
bool CheckDeveloperToken();

} // namespace harbane::reports
