/*
 * Invents the families in memory, then writes the church and all that refers to it, and returns
 * how the first family's head can identify. The church goes first, because the later writers use
 * the codes and record numbers in it.
 */
#include "database/Congregation.h"

#include "common/system/VXClock.h"
#include "database/sample/Topics.h"

namespace harbane {

TSampleFamily AddCongregation(TVXData& data, int people)
{
    using namespace sample;
    if (people < 1)
        throw EError(QObject::tr("A congregation needs at least one person."));

    // Read once, so that a run across midnight still uses one date throughout.
    const QDate today = Today();
    const TFamilies families = InventFamilies(people, today);

    TWriteTransaction transaction(data);
    const TChurch church = WriteChurch(data, people);
    WriteMembership(data, church, families, today);
    WriteKioskSettings(data, church, families);
    WriteCare(data, church, families);
    WriteAuthorizations(data, families);
    WriteVisits(data, church, families, today);
    transaction.Commit();

    // With at least one person there is a first family.
    const TFamily& first = families.front();
    QStringList members;
    for (const TPerson& person : first.Members)
        members << person.ID();
    return {.FamilyID = first.ID(),
            .MemberIDs = members,
            .LastName = first.LastName,
            .PassCode = PassCodeOf(first.Head()),
            .KeyFob = KeyFobOf(first.Head()),
            .EnvelopeNumber = first.EnvelopeNumber()};
}

} // namespace harbane
