/*
 * Translates relation codes, weekdays and contact fields into the forms that other code uses,
 * without touching the database.
 */
#include "checkin/people/ciIndividual.h"

#include "common/text/VXStrings.h"

#include <QObject>

namespace harbane::checkin {

TRelationTypes RelationCodeToType(const QString& code)
{
    if (code == HeadRelationCode)
        return TRelationTypes::rtHead;
    if (code == SpouseRelationCode)
        return TRelationTypes::rtSpouse;
    if (code == SonRelationCode)
        return TRelationTypes::rtSon;
    if (code == DaughterRelationCode)
        return TRelationTypes::rtdaughter;
    return TRelationTypes::rtOther;
}

// Qt counts Monday as 1 to Sunday as 7, so the remainder turns Sunday into 0 and leaves the rest
// alone. An invalid date also gives 0.
int EventDay(QDate date)
{
    return date.dayOfWeek() % 7;
}

QString CheckedColumn(int eventDay)
{
    return "checked" + QString::number(eventDay);
}

bool TBadgeOptions::IsEmpty() const
{
    return AllergyIDList.isEmpty() && NeedsIDList.isEmpty() && ItemsIDList.isEmpty() && KioskNote.isEmpty();
}

QString FirstEmailOfPerson(const TIndividual& person)
{
    for (const QString& address : {person.Email1, person.Email2, person.Email3}) {
        if (!Trim(address).isEmpty())
            return address;
    }
    return {};
}

QString AddressLineOfPerson(const TIndividual& person)
{
    const QString phone = person.PHomeUnlisted ? QObject::tr("Ph#: Unlisted") : person.PhoneHome;
    // All values are filled in by one call, so a "%1" inside an address stays literal. Any '|' in
    // the finished line becomes a comma.
    return QString("%1 %2, %3 %4 %5")
        .arg(person.Address1, person.City, person.State, person.Zip, phone)
        .replace('|', ',');
}

} // namespace harbane::checkin
