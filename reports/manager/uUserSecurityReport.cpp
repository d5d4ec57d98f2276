/*
 * Builds the two linked tables of the user security report, and the staff list with the accounts
 * it can cover. UserSecurityDataSets fills both tables in one pass over the accounts, and the
 * record id written into each row ties a right to its account. The rights come from
 * LoadSecurityItems, and Granted looks each one up in the text columns that the query has read. An
 * account without a row in ciusersecurity gets a single explaining row in place of its rights.
 */
#include "reports/manager/uUserSecurityReport.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/security/ciRightsTree.h"
#include "common/data/VXData.h"
#include "common/system/VXFolders.h"
#include "reports/engine/data/uTableDataSet.h"
#include "reports/manager/uReportSystem.h"

namespace harbane::reports {
namespace {

using checkin::TSecurityItem;

// Both tables need a column of this name, because the link at the end of UserSecurityDataSets
// joins them on it.
const QString MasterKey = "UserRecordID";

THBVirtualTable UserInformationTable()
{
    // Rows are appended by position, so these columns and the values in the Append call must keep
    // the same order.
    return THBVirtualTable({{MasterKey, TFieldKind::Integer},
                            {"UserID", TFieldKind::Text, 20},
                            {"Username", TFieldKind::Text, 61},
                            {"UserEmail", TFieldKind::Text, 100},
                            {"CreatedDate", TFieldKind::DateTime},
                            {"CreatedBy", TFieldKind::Text, 20},
                            {"LoginCount", TFieldKind::Integer},
                            {"LastLoginDate", TFieldKind::DateTime},
                            {"UserActive", TFieldKind::Integer}});
}

THBVirtualTable UserSecurityTable()
{
    return THBVirtualTable({{MasterKey, TFieldKind::Integer},
                            {"SecurityItem", TFieldKind::Text, 150},
                            {"ItemDescription", TFieldKind::Text, 255},
                            {"ItemChecked", TFieldKind::Integer}});
}

bool IsInactive(const QString& udf1)
{
    // Blanks around the mark do not count: " 1 " is inactive too, while "01", "0" and an empty
    // text leave the account active.
    return udf1.trimmed() == "1";
}

/// "1" or "0", or empty where the stored text is too short to say.
QVariant Granted(const TRecord& account, const TSecurityItem& item)
{
    // String picks the column and Position the character in it, counted from 0. With the text
    // "101", position 0 gives 1, position 1 gives 0 and position 3 gives the empty value.
    const QString rights = account.FieldAsString(QString("usersec%1").arg(item.String));
    if (item.Position >= rights.size())
        return {};
    return rights[item.Position] == '1' ? 1 : 0;
}

void AddRights(THBVirtualTable& rights, int recID, const TRecord& account, const std::vector<TSecurityItem>& items)
{
    for (const TSecurityItem& group : items) {
        rights.Append({recID, group.Text, group.Desc, Granted(account, group)});
        // The table has no column for the level, so six blanks before the text set an item off
        // from its group.
        for (const TSecurityItem& item : group.Items)
            rights.Append({recID, QString(6, ' ') + item.Text, item.Desc, Granted(account, item)});
    }
}

} // namespace

std::vector<TStaffEntry> LoadStaffList(TVXData& data, bool showInactive)
{
    std::vector<TStaffEntry> staff;
    for (const TRecord& row : data.Query("select rec_id, user_id, user_name, udf1 from csuser order by user_name")) {
        const bool active = !IsInactive(row.FieldAsString("udf1"));
        if (active || showInactive)
            staff.push_back(
                {row.FieldAsInteger("rec_id"), row.FieldAsString("user_id"), row.FieldAsString("user_name"), active});
    }
    return staff;
}

TDataSetList UserSecurityDataSets(TVXData& data, const checkin::TAppConfiguration& config,
                                  const std::vector<int>& recIDs)
{
    THBVirtualTable users = UserInformationTable();
    THBVirtualTable rights = UserSecurityTable();
    // Without accounts neither the rights nor the accounts are read, yet both tables still go out
    // below with their columns.
    if (!recIDs.empty()) {
        const std::vector<TSecurityItem> items = checkin::LoadSecurityItems(ProgramFolder());
        QVariantList ids(recIDs.begin(), recIDs.end());
        const THBQuery accounts = data.Query(
            "select u.rec_id, u.user_id, u.user_name, u.email_id, u.create_ts, u.create_by, u.udf1, s.rec_id as "
            "checkin_recid, s.logincount, s.lastlogindate, s.usersec0, s.usersec1, s.usersec2, s.usersec3, "
            "s.usersec4, s.usersec5, s.usersec6, s.usersec7 "
            "from csuser u left join ciusersecurity s on s.rec_id = u.rec_id where u.rec_id in (:ids) "
            "order by u.user_name",
            {{"ids", ids}});
        for (const TRecord& account : accounts) {
            const int recID = account.FieldAsInteger("rec_id");
            users.Append({recID, account.FieldAsString("user_id"), account.FieldAsString("user_name"),
                          account.FieldAsString("email_id"), account.FieldAsVariant("create_ts"),
                          account.FieldAsString("create_by"), account.FieldAsVariant("logincount"),
                          account.FieldAsVariant("lastlogindate"), IsInactive(account.FieldAsString("udf1")) ? 0 : 1});
            // The left join leaves this id null when there is no security row. The empty last
            // value then says neither ticked nor unticked.
            if (account.IsNull("checkin_recid"))
                rights.Append({recID, QObject::tr("Login to Harbane Check-In"), QObject::tr("User not a Check-In User"),
                               QVariant()});
            else
                AddRights(rights, recID, account, items);
        }
    }
    TDataSetList dataSets = StandardDataSets(data, config);
    dataSets.Add(DataSetOf("UserInformation", std::move(users)));
    // The link finds its master by name, so its first string must stay the same as the name given
    // in the line above.
    dataSets.Add(DataSetOf("UserSecurityData", std::move(rights)),
                 TMasterLink{"UserInformation", MasterKey, MasterKey});
    return dataSets;
}

} // namespace harbane::reports
