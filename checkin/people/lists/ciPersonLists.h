#pragma once

#include "checkin/people/lists/ciReferenceLists.h"

#include <QList>
#include <QString>

namespace harbane {
class THBVirtualTable;
}

namespace harbane::checkin {

// The lines of the windows' lists of families and people.

struct TFamilyLine
{
    QString FamilyID;
    QString Name;
};

struct TPersonLine
{
    QString IndID;
    QString FamilyID;
    QString Name;
    QString Age;
    QString Relationship;
    QString MemberStatus;
};

struct TAddressLine
{
    QString Name;
    QString Address;
    QString CityStateZip;
    QString Phone;
};

/// The active families whose name begins so.
QList<TFamilyLine> LoadFamiliesByName(TVXData& data, const QString& name);

/// Head and spouse come first.
QList<TPersonLine> LoadFamilyMembers(TVXData& data, const QString& familyID, bool usePreferredName);

/// Those whom the adult may check in and out. " *" follows the relationship of anyone from outside the family.
QList<TPersonLine> LoadAuthorizedForPerson(TVXData& data, const QString& authPersonID, const QString& familyID,
                                           bool usePreferredName);
/// One person, as that list would show them; nothing for an unknown id.
std::optional<TPersonLine> LoadPersonToAuthorize(TVXData& data, const QString& indID, const QString& familyID,
                                                 bool usePreferredName);

struct TClassActivity
{
    QString TblName;
    QString TblID;
    QString Description;
};

/// The activities, then the Sunday school classes.
QList<TClassActivity> LoadClassActivityCombo(TVXData& data);
QList<TPersonLine> LoadClassActivityMembers(TVXData& data, const TClassActivity& group, bool usePreferredName);

/// From rows that have the columns of csind.
QList<TAddressLine> FillPersonAddressList(const THBVirtualTable& people, bool usePreferredName);

} // namespace harbane::checkin
