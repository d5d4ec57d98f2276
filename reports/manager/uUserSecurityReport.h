#pragma once

#include "reports/engine/data/uReportDataSet.h"

#include <QString>

#include <vector>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {
class TAppConfiguration;
}

namespace harbane::reports {

/// The report of the user accounts and their rights, which the user editor opens.
inline constexpr int UserSecurityCategory = 47;
inline constexpr int UserSecurityReportID = 302;

/// An account as the staff list of the user security report shows it.
struct TStaffEntry
{
    int RecID = 0;
    QString UserID;
    QString UserName;
    /// Only a "1" in udf1 makes an account inactive, as at the login.
    bool Active = true;
};

/// By name; the inactive accounts only when asked for.
std::vector<TStaffEntry> LoadStaffList(TVXData& data, bool showInactive);

/// "UserInformation", one row for each of the accounts, and its detail "UserSecurityData", a row for each right that
/// the user editor offers, ticked or not. With no account both are empty. Throws EError when the list of rights
/// cannot be read.
TDataSetList UserSecurityDataSets(TVXData& data, const checkin::TAppConfiguration& config,
                                  const std::vector<int>& recIDs);

} // namespace harbane::reports
