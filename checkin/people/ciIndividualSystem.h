#pragma once

#include "checkin/people/ciIndividual.h"
#include "common/data/VXData.h"

#include <optional>
#include <span>
#include <vector>

namespace harbane::checkin {

class TAppConfiguration;
class TDataDictionary;

/// Tells which of a person's usual events can be offered here and now.
class TStationEvents
{
public:
    virtual ~TStationEvents() = default;

    /// Nothing unless this station serves the event today.
    virtual std::optional<TItemData> ActiveEventItem(int eventID) const = 0;
};

/// The start of a statement whose rows describe people; a condition on csind may follow.
extern const QString SelectIndividuals;

/// Names and address from a row that has the columns of csind.
TIndividual_Lite ReadIndividual_Lite(const TRecord& row, bool usePreferredName);

/// The people of the check-in in progress: a family, or all those whom one adult may bring.
///
/// However many they are, loading them takes the same few statements. A load that fails throws and adds nobody: a
/// person with half of their details would be checked in without their allergies.
class TIndividualSystem
{
public:
    TIndividualSystem(TVXData& data, const TAppConfiguration& config, const TDataDictionary& dictionary,
                      const TStationEvents& events);

    /// Appends the people of rows from SelectIndividuals, each once, and puts the authorising adult first.
    void LoadIndividuals(const THBQuery& rows, const QString& authorizedID = {});
    /// False when nobody has that id.
    [[nodiscard]] bool AddSingleIndividual(const QString& indID, bool clearList);
    void Clear() { FPeople.clear(); }

    // What these return holds until the next load or Clear().

    std::span<TIndividual> Individuals() { return FPeople; }
    std::span<const TIndividual> Individuals() const { return FPeople; }
    /// Null when there is no such person.
    TIndividual* GetIndividualRecord(int index);
    TIndividual* GetIndividualRecord(const QString& indID);

    int IndividualCount() const { return int(FPeople.size()); }
    /// 0 when the adult is not among them.
    int GetIndexOfIndByAuthID(const QString& authID) const;
    void SetPersonChecked(int index, bool checked) { FPeople.at(index).Checked = checked; }

    /// The person's JPEG file; empty when there is none. Few are ever shown, so none is loaded before it is asked for.
    QByteArray GetPicture(const QString& indID) const;

private:
    TIndividual NewIndividual(const TRecord& row) const;

    TVXData& FData;
    const TAppConfiguration& FConfig;
    const TDataDictionary& FDictionary;
    const TStationEvents& FEvents;
    std::vector<TIndividual> FPeople;
};

} // namespace harbane::checkin
