#include "common/labels/ciLabelData.h"

#include "common/system/VXClock.h"

namespace harbane {
namespace {

using enum TFieldKind;

QString SecurityCodeOf(const QString& sessionID)
{
    return sessionID.left(6);
}

} // namespace

TLabelData BadgeData(const TRecord& person, const TBadgeTexts& texts)
{
    TFieldDefs fields = person.Fields();
    QVariantList values;
    for (qsizetype i = 0; i < fields.size(); ++i)
        values.append(person.Value(i));

    for (const char* name : {"Events", "Allergies", "SpecialNeeds", "ActionCodes"})
        fields.append({name, Text, 255});
    values << texts.Events << texts.Allergies << texts.SpecialNeeds << texts.ActionCodes;

    THBVirtualTable badge(fields);
    badge.Append(values);
    return {"BadgeData", badge};
}

TLabelData ClaimTicketData(const QString& sessionID)
{
    THBVirtualTable ticket({{"CheckInDate", DateTime}, {"SecurityCode", Text, 20}, {"SessionID", Text, 40}});
    ticket.Append({Now(), SecurityCodeOf(sessionID), sessionID});
    return {"ClaimTicketData", ticket};
}

TLabelData DropOffItemData(const QString& name, const QString& sessionID, const QStringList& items)
{
    THBVirtualTable tags({{"Name", Text, 30},
                          {"CheckInDate", DateTime},
                          {"SecurityCode", Text, 20},
                          {"SessionID", Text, 40},
                          {"Item", Text, 40}});
    for (const QString& item : items)
        tags.Append({name, Now(), SecurityCodeOf(sessionID), sessionID, item});
    return {"DropOffItemData", tags};
}

void AddCheckedInFields(TFieldDefs& fields)
{
    fields += TFieldDefs{{"SecurityCode", Text, 20}, {"Name", Text, 61},    {"CheckedInBy", Text, 61},
                         {"CheckInTime", Text, 22},  {"ID", Text, 16},      {"FAMILYID", Text, 16},
                         {"HBRECID", Text, 16},      {"SECCODE", Text, 20}, {"AUTHID", Text, 20},
                         {"SESSIONID", Text, 20}};
}

} // namespace harbane
