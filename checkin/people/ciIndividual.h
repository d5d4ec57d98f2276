#pragma once

#include "checkin/people/ciItemData.h"

#include <QDate>
#include <QStringList>

#include <ranges>

namespace harbane::checkin {

enum class TRelationTypes { rtHead, rtSpouse, rtSon, rtdaughter, rtOther };

// The reference codes of the places in a family that the programs know.
inline const QString HeadRelationCode = QStringLiteral("0000000000000001");
inline const QString SpouseRelationCode = QStringLiteral("0000000000000002");
inline const QString SonRelationCode = QStringLiteral("0000000000000003");
inline const QString DaughterRelationCode = QStringLiteral("0000000000000004");

TRelationTypes RelationCodeToType(const QString& code);

/// The weekday as the tables count it, from 0 for Sunday to 6 for Saturday.
int EventDay(QDate date);
/// The column of ciindividuals that says whether a person is ticked in advance on that weekday.
QString CheckedColumn(int eventDay);

/// What a badge tells about a person besides name and events.
struct TBadgeOptions
{
    TItemDataList AllergyIDList;
    TItemDataList NeedsIDList;
    TItemDataList ItemsIDList;
    QString KioskNote;
    bool SaveKioskNote = false; ///< the note is also for the next check-in

    bool IsEmpty() const;
    bool operator==(const TBadgeOptions&) const = default;
};

/// A person's names and address, as lists and the building of a family's names need them.
struct TIndividual_Lite
{
    QString IndID;
    QString Title;
    QString NamePref;
    QString NameFirst; ///< the preferred name, where the church uses those
    QString NameMid;
    QString NameLast;
    QString NameSuffix;
    QString NameSal;
    QString NameFull;
    QString Address1;
    QString City;
    QString State;
    QString Zip;
    QString PhoneHome;
    QString Email1;
    QString MemberCD;
};

/// A person in the check-in that is being prepared. The screens change Checked, EventIDList and Options.
struct TIndividual : TIndividual_Lite
{
    QString FamID;
    bool Active = false;
    QString Name2Lines;
    QString Sex;
    QString Gender;
    QString BirthDate;
    QString WeddingDate;
    QString Age;
    bool PHomeUnlisted = false;
    QString Email2;
    QString Email3;
    QString EnvNum;
    QString MemberStatus;
    QString MaritalCD;
    QString MaritalStatus;
    QString RelationCD;
    QString RelationStatus;
    TRelationTypes Relation = TRelationTypes::rtOther;

    bool Checked = false;   ///< ticked; it starts as it was left on this weekday
    bool CheckedIn = false; ///< had an open check-in when last seen
    TItemDataList EventIDList;
    TBadgeOptions Options;
    /// The options as they were loaded. Only the difference is written, so another station's additions survive.
    TBadgeOptions StoredOptions;

    bool IsCheckingIn() const { return Checked && !CheckedIn; }
    bool EventsFound() const { return !EventIDList.isEmpty(); }
    bool OptionsFound() const { return !Options.IsEmpty(); }
};

QStringList IDsOf(std::ranges::range auto&& people)
{
    QStringList ids;
    for (const TIndividual& person : people)
        ids.append(person.IndID);
    return ids;
}

/// The first of the three addresses that is not blank; empty when there is none.
QString FirstEmailOfPerson(const TIndividual& person);

/// Address and home phone on one line. An unlisted number is left out.
QString AddressLineOfPerson(const TIndividual& person);

} // namespace harbane::checkin
