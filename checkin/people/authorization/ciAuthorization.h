#pragma once

#include "common/data/VXData.h"

#include <QList>

#include <functional>
#include <optional>

namespace harbane::checkin {

// Who may check whom in and out. A withdrawn authorisation keeps its row, and that row is what stops the bulk
// routines from granting it again.

struct TIDPair
{
    QString ID1; ///< the person
    QString ID2; ///< the adult who may bring and collect them
};

/// The rows of SelectIndividuals for those whom the adult may check in, in the order of their places in the family.
THBQuery LoadAuthorizedPeople(TVXData& data, const QString& authID);

struct TAuthorizedLine
{
    QString Authorized; ///< the adult, followed by "*" when of another family
    QString Name;
    int Age = 0; ///< 0 when unknown
    QString Family;
    QString Relationship;
    bool Withdrawn = false;
};

/// Every pair, by the adult's name and then the person's.
QList<TAuthorizedLine> LoadAuthorizedList(TVXData& data);
/// The same as one table, for a grid: the texts "Authorized" (which ends in " (withdrawn)" for a withdrawn pair),
/// "Name", "Family" and "Relationship", and the integer "Age", which is NULL when unknown.
THBVirtualTable LoadAuthorizedTable(TVXData& data);

// Each writer changes all or nothing, and returns which.

[[nodiscard]] bool SetAuthorization(TVXData& data, const QString& indID, const QString& authID, bool authorized);
/// Restores a pair that was withdrawn.
[[nodiscard]] bool AuthorizePairs(TVXData& data, const QList<TIDPair>& pairs);

enum class TWithdrawnPairs { Keep, Restore };

struct TNamedPair
{
    QString Adult;
    QString Person;
};

/// The withdrawn pairs among those that AuthorizeHeadAndSpouse writes, by the adult's name and the person's.
QList<TNamedPair> WithdrawnHeadAndSpousePairs(TVXData& data, const QString& familyID);

/// Authorises head and spouse for every member of the family, themselves included.
[[nodiscard]] bool AuthorizeHeadAndSpouse(TVXData& data, const QString& familyID,
                                          TWithdrawnPairs withdrawn = TWithdrawnPairs::Keep);

/// Who is authorised for their own family by AutoAuthorize.
struct TAutoAuthorizeRule
{
    bool HeadsAndSpouses = false;
    std::optional<int> FromAge;
};

enum class TAutoAuthorizeStage { HeadsAndSpouses, ByAge };

/// Adds the missing pairs throughout the church. `onStage` is told what is about to be done.
[[nodiscard]] bool AutoAuthorize(TVXData& data, const TAutoAuthorizeRule& rule,
                                 const std::function<void(TAutoAuthorizeStage)>& onStage = {});

/// The same inside the caller's transaction, and a failure is thrown.
void AddMissingAuthorizations(TVXData& data, const TAutoAuthorizeRule& rule,
                              const std::function<void(TAutoAuthorizeStage)>& onStage = {});

} // namespace harbane::checkin
