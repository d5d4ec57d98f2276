#pragma once

#include "common/data/VXData.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace harbane::sample {

/// A row of the event schedule, with the ids that it was given.
struct TEvent
{
    int ID = 0;
    int RoomID = 0; ///< The room that is filled first.
    QString Code;   ///< In the reference list of its type.
    QString Type;
    QString Name;
    QString StartTime;
    QString EndTime;
};

/// What the church has apart from its people: the values and events that their rows point at.
struct TChurch
{
    QStringList Allergies;
    QStringList SmallGroups;
    QStringList Activities;
    std::vector<int> Needs;
    std::vector<int> Items;
    std::vector<int> ActionCodes;

    TEvent Worship;
    std::array<TEvent, 4> Classes;   ///< On Sunday, youngest first.
    std::array<TEvent, 7> ChildCare; ///< All day, by weekday.

    /// Where someone of this age spends Sunday morning.
    const TEvent& SundayEvent(int age) const;
};

/// Writes the organisation, its lists, rooms and events. The rooms grow with the congregation.
TChurch WriteChurch(TVXData& data, int people);

} // namespace harbane::sample
