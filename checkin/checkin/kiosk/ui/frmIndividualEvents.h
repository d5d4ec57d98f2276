#pragma once

#include "checkin/checkin/kiosk/ui/ciChoicePages.h"

namespace harbane::checkin {

class TEventInformation;
struct TIndividual;

/// Picks one person's events from those of the station. It works on a copy, and ends with mrOk for at least one
/// event, with mrNo for none, or with mrCancel.
class TFormIndividualEvents : public TTouchForm
{
    Q_OBJECT

public:
    TFormIndividualEvents(const TAppConfiguration& config, const TEventInformation& events, QWidget* owner);

    void Load(const TIndividual& person);
    /// Leaves nothing of the person.
    void Clear();

    const TItemDataList& IndividualEventsIDList() const { return FPages->Chosen(); }

private:
    void Confirm();

    const TEventInformation& FEvents;
    QLabel* FTitle;
    TChoicePages* FPages;
};

} // namespace harbane::checkin
