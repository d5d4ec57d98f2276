#pragma once

#include "common/data/VXData.h"
#include "email/recipients/uGroupData.h"
#include "email/recipients/uObjDef.h"

namespace harbane::checkin {
class TDataDictionary;
}

namespace harbane::email {

enum class TRecipientType { Users, Families, Individuals };
enum class TSearchOption { NameEmail, MemberStatus, Group };

/// A column of the results: its caption and the field that it shows.
struct TResultColumn
{
    QString Caption;
    QString Field;
};

enum class TSearchOutcome {
    Found,
    NotFound,
    /// The group's members could not be found: it has a condition, or the database keeps no list of members.
    GroupNotAvailable
};

struct TSearchResult
{
    TSearchOutcome Outcome = TSearchOutcome::NotFound;
    THBQuery Rows = THBQuery();
};

/// Finds the users, individuals and families whose addresses may be picked as recipients.
class TRecipientSearch
{
public:
    TRecipientSearch(TVXData& data, const checkin::TDataDictionary& dictionary, TGroupData& groups,
                     QString reportsFolder);

    /// The captions of the member-status option and of the address columns come from the data dictionary.
    QString StatusCaption(TRecipientType type) const;
    QList<TResultColumn> Columns(TRecipientType type) const;

    TSearchResult Users();
    TSearchResult ByName(TRecipientType type, const QString& text);
    TSearchResult ByStatus(TRecipientType type, const QString& statusID);
    /// The members of a saved group, as families when `type` is Families and as individuals otherwise.
    TSearchResult ByGroup(TRecipientType type, int groupRecID);

    QList<TMemberStatus> MemberStatuses() { return LoadMemberStatuses(FData); }
    QList<TGroupChoice> Groups(const QString& userID) const { return FGroups.LoadGroups(userID); }
    TGroupData& GroupData() { return FGroups; }

    /// The addresses that a row of the result offers, in column order; the third only when `withThird`.
    static QStringList RowAddresses(const TRecord& row, bool withThird);

private:
    TSearchResult Run(const TPreparedSearch& search);

    TVXData& FData;
    const checkin::TDataDictionary& FDictionary;
    TGroupData& FGroups;
    const QString FReportsFolder;
};

} // namespace harbane::email
