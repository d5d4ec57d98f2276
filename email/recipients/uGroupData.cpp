#include "email/recipients/uGroupData.h"

#include "common/data/VXData.h"
#include "common/data/VXTables.h"
#include "common/system/VXErrorSystem.h"

namespace harbane::email {
namespace {

bool HasMemberTable(TVXData& data)
{
    const QString sql = data.RDBMS() ? "select count(*) from information_schema.tables where table_schema = database() "
                                       "and table_name = 'csgmember'"
                                     : "select count(*) from sqlite_master where type = 'table' and name = 'csgmember'";
    return data.QueryValue(sql).toInt() > 0;
}

} // namespace

void TGroupData::CreateGroupList()
{
    FGroups.clear();
    const THBQuery rows = FData.Query(
        "select csgroup.rec_id, csgroup.group_id, csgroup.group_name, csgroup.group_type, csgroup.share_type, "
        "csgroup.create_by, case when csgroup.udf1 IS NULL THEN 1 when csgroup.udf1 = '' THEN 1 else 0 end as udf1, "
        "case when csgroup.condition IS NULL THEN 1 when csgroup.condition = '' THEN 1 else 0 end as isstaticlist, "
        "shares.access_to from csgroup left join (select group_id, group_concat(access_to) as access_to from csgshare "
        "group by group_id) shares on shares.group_id = csgroup.group_id order by group_name");
    for (const TRecord& row : rows) {
        FGroups.push_back({.GroupRecID = row.FieldAsInteger("rec_id"),
                           .GroupID = row.FieldAsString("group_id"),
                           .GroupName = row.FieldAsString("group_name"),
                           .GroupType = row.FieldAsString("group_type"),
                           .ShareType = row.FieldAsString("share_type"),
                           .CreatedBy = row.FieldAsString("create_by"),
                           .UserShareList = row.FieldAsString("access_to").split(',', Qt::SkipEmptyParts),
                           .IsStaticList = row.FieldAsInteger("isstaticlist") == 1,
                           .IncludeDisabledRecords = row.FieldAsInteger("udf1") == 1});
    }
}

bool IsGroupVisible(const TGroupItemData& group, const QString& userID)
{
    if (group.GroupName.isEmpty() || group.GroupID.isEmpty())
        return false;
    if (group.ShareType.toUpper() != "PRIVATE")
        return true;
    const QString user = userID.toUpper();
    return group.CreatedBy.toUpper() == user
           || std::ranges::any_of(group.UserShareList, [&](const QString& entry) { return entry == user; });
}

QList<TGroupChoice> TGroupData::LoadGroups(const QString& userID, const std::optional<QString>& groupType) const
{
    QList<TGroupChoice> choices;
    for (const TGroupItemData& group : FGroups) {
        if (IsGroupVisible(group, userID) && (!groupType || group.GroupType == *groupType))
            choices += {group.GroupName, group.GroupRecID};
    }
    return choices;
}

std::optional<TGroupItemData> TGroupData::MakeCurrent(const std::vector<TGroupItemData>::const_iterator& group)
{
    if (group == FGroups.end())
        return std::nullopt;
    FCurrentName = group->GroupName;
    FCurrentType = group->GroupType;
    return *group;
}

std::optional<TGroupItemData> TGroupData::GetGroupInformation(int groupRecID)
{
    return MakeCurrent(std::ranges::find(FGroups, groupRecID, &TGroupItemData::GroupRecID));
}

std::optional<TGroupItemData> TGroupData::GetGroupInformationByID(const QString& groupID)
{
    return MakeCurrent(std::ranges::find(FGroups, groupID, &TGroupItemData::GroupID));
}

int TGroupData::ExecuteGroup(const QString& groupID)
{
    FFound = false;
    FRecordCount = 0;
    if (!FPreviousID.isEmpty() && groupID == FPreviousID) {
        FFound = true;
        FRecordCount = FPreviousCount;
        return FRecordCount;
    }

    const auto group = std::ranges::find(FGroups, groupID, &TGroupItemData::GroupID);
    if (group == FGroups.end())
        return -1;
    const QString tableName = GetNextTempTableName(FData);
    const int count = RunGroupTable(FData, *group, tableName);
    if (count < 0)
        return count;
    // Only a run that worked is remembered, with its table, so that the group that ran before still finds its own
    // members and the next try runs this one again.
    FTempTableName = tableName;
    FRecordCount = count;
    FFound = count > 0 && !FTempTableName.isEmpty();
    FPreviousID = groupID;
    FPreviousCount = count;
    return count;
}

int RunGroupTable(TVXData& data, const TGroupItemData& group, const QString& tableName)
{
    if (!group.IsStaticList || !HasMemberTable(data))
        return -1;
    if (!CreateTemporaryTable(data, tableName, "family_id varchar(16), ind_id varchar(16)"))
        return -1;

    // Written here, not taken from outside.
    const QString active = group.IncludeDisabledRecords ? "" : " and " + data.Dialect().IsActive("csind.active_ind");
    data.Execute(QString("insert into %1 (family_id, ind_id) "
                         "select csind.family_id, csind.ind_id from csgmember "
                         "join csind on csind.ind_id = csgmember.ind_id where csgmember.group_id = :group%2 "
                         "union "
                         "select csind.family_id, csind.ind_id from csgmember "
                         "join csind on csind.family_id = csgmember.family_id where csgmember.group_id = :group "
                         "and coalesce(csgmember.ind_id, '') = ''%2")
                     .arg(tableName, active),
                 {{"group", group.GroupID}});
    return data.QueryValue("select count(*) from " + tableName).toInt();
}

} // namespace harbane::email
