#pragma once

#include "checkin/checkin/kiosk/ui/ciTouchForm.h"
#include "checkin/frame/ciAppConfig.h"

namespace harbane::checkin {

class TEventInformation;

/// Activates those of today's events that this station is to serve: at least one, and just one for speed check-in.
class TFormSelectEvents : public TTouchForm
{
    Q_OBJECT

public:
    TFormSelectEvents(TEventInformation& events, TCheckScreenInTypes mode, QWidget* owner);

private:
    void Confirm();

    TEventInformation& FEvents;
    const bool FSingleEvent;
};

/// Loads today's events and has the user choose. False when there are none, or the user cancels.
[[nodiscard]] bool ChooseKioskEvents(TEventInformation& events, TCheckScreenInTypes mode, QWidget* owner);

} // namespace harbane::checkin
