#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace harbane {
class TVXData;
}

namespace harbane::email {

/// One saved group of individuals ("I") or of families ("F").
struct TGroupItemData
{
    int GroupRecID = 0;
    QString GroupID;
    QString GroupName;
    QString GroupType;
    QString ShareType;
    QString CreatedBy;
    QStringList UserShareList;
    /// Its members are listed, not described by a condition.
    bool IsStaticList = false;
    bool IncludeDisabledRecords = false;
};

/// A group offered in the search's list.
struct TGroupChoice
{
    QString Name;
    int GroupRecID = 0;
};

/// The saved groups, and the members of the one that was last run.
///
/// The members lie in a temporary table of the connection, which goes with it; a group that is run again in the same
/// dialog keeps its table.
class TGroupData
{
public:
    explicit TGroupData(TVXData& data) : FData(data) {}

    void CreateGroupList();
    const std::vector<TGroupItemData>& Groups() const { return FGroups; }

    /// The groups that the user may see, of one type or of both, by name.
    QList<TGroupChoice> LoadGroups(const QString& userID, const std::optional<QString>& groupType = {}) const;

    /// Also makes it the current group.
    std::optional<TGroupItemData> GetGroupInformation(int groupRecID);
    std::optional<TGroupItemData> GetGroupInformationByID(const QString& groupID);
    const QString& CurrentGroupName() const { return FCurrentName; }
    const QString& CurrentGroupType() const { return FCurrentType; }

    /// The number of members, or -1 when they could not be found: the group has a condition, or the database keeps no
    /// list of members.
    int ExecuteGroup(const QString& groupID);
    bool Found() const { return FFound; }
    int GetRecordCount() const { return FRecordCount; }
    const QString& GetGroupsTempTableName() const { return FTempTableName; }

private:
    std::optional<TGroupItemData> MakeCurrent(const std::vector<TGroupItemData>::const_iterator& group);

    TVXData& FData;
    std::vector<TGroupItemData> FGroups;
    QString FCurrentName;
    QString FCurrentType;
    QString FPreviousID;
    int FPreviousCount = 0;
    bool FFound = false;
    int FRecordCount = 0;
    QString FTempTableName;
};

/// Whether `userID` may see the group.
bool IsGroupVisible(const TGroupItemData& group, const QString& userID);

/// Writes the members of a group that is a fixed list into a new temporary table (family_id, ind_id), one row per
/// person; a family stands for all its members. Inactive people are left out unless the group includes them. Returns
/// the number of rows, or -1 for a group with a condition or a database without csgmember.
int RunGroupTable(TVXData& data, const TGroupItemData& group, const QString& tableName);

} // namespace harbane::email
