#pragma once

#include "database/sample/Names.h"

#include <QDate>
#include <QString>

#include <vector>

namespace harbane::sample {

/// The values are the reference codes, as in reference/20-lists.sql.
enum class TRelation { Head = 1, Spouse = 2, Son = 3, Daughter = 4 };
enum class TStatus { Member = 5, Visitor = 6, Deceased = 7, RegularAttender = 8, FormerMember = 9 };

/// A reference code or an id in its stored form of 16 digits.
QString SixteenDigits(qint64 number);

struct TPerson
{
    int Number = 0; ///< Counts from 1 through the whole congregation.
    TRelation Relation = TRelation::Head;
    TStatus Status = TStatus::Member;
    bool Female = false;
    QString FirstName;
    int Age = 0;
    QDate Born;

    QString ID() const;
    bool IsParent() const { return Relation == TRelation::Head || Relation == TRelation::Spouse; }
    bool IsActive() const { return Status != TStatus::Deceased && Status != TStatus::FormerMember; }
    /// Young enough to be brought and collected by an adult.
    bool IsYoungChild() const { return Age <= 12; }
};

struct TFamily
{
    int Number = 0; ///< Counts from 1.
    QString LastName;
    TStatus Status = TStatus::Member;
    QString Street;
    TTown Town;
    QString Phone;
    bool PhoneUnlisted = false;
    QDate Wedding;
    std::vector<TPerson> Members; ///< The head, then the spouse if there is one, then the children.

    QString ID() const;
    QString EnvelopeNumber() const { return QString::number(100 + Number); }
    const TPerson& Head() const { return Members.front(); }
    const TPerson* Spouse() const;
};

using TFamilies = std::vector<TFamily>;

/// Invents exactly `people` people. The first families are always the same, whatever the number,
/// and between them show every special case: see docs/database.md.
TFamilies InventFamilies(int people, QDate today);

/// Three letters and three digits, different for everyone.
QString PassCodeOf(const TPerson& person);

/// The 18 characters that a scanner sends after "=K".
QString KeyFobOf(const TPerson& person);

} // namespace harbane::sample
