#pragma once

#include "checkin/checkin/kiosk/ui/ciChoicePages.h"

#include <vector>

namespace harbane {
class TWaitSystem;
}

namespace harbane::checkin {

class TCheckInSystem;
class TDataLists;
class TFormIndividualEvents;
class TFormIndividualOptions;
class TKioskTimeOutSystem;
class TPortrait;
struct TIndividual;
struct TPersonRow;

/// The family on the screen: who is checking in, to what, and what their badges say. It serves the kiosk and the
/// staffed desk, which only have to identify an adult to the engine.
///
/// It opens, modally but without blocking, on the hub's DisplayCheckIn. However it closes, it takes its dialogs and
/// messages with it, forgets the family and signals CheckInClosed.
class TFormCheckIn : public TTouchForm
{
    Q_OBJECT

public:
    TFormCheckIn(TCheckInSystem& engine, const TDataLists& lists, TWaitSystem& wait, QWidget* owner);
    ~TFormCheckIn() override;

    void done(int result) override;

private:
    static constexpr int PageSize = 6;

    QLayout* CreateRows();
    void DisplayCheckIn(int peopleCount);
    /// Half a family is not shown: a failure closes the screen, and says so.
    void ShowOrGiveUp(const std::function<void()>& show);
    void ShowHeader();
    void ShowPage();
    void CloseWindowsAbove();

    /// Null for a row that the page does not fill.
    TIndividual* PersonAt(int row) const;
    void TickPerson(int row);
    void ChooseEvents(int row);
    void ChooseBadgeOptions(int row);
    void CompleteCheckIn();

    TCheckInSystem& FEngine;
    TWaitSystem& FWait;
    /// Null at a desk, where nobody is hurried.
    TKioskTimeOutSystem* FTimeOut = nullptr;
    TFormIndividualEvents* FEventsDialog = nullptr;
    TFormIndividualOptions* FOptionsDialog = nullptr;

    TPager FPager;
    std::vector<TPersonRow> FRows;
    TPortrait* FPortrait;
    QLabel* FName;
    QLabel* FAddress;
};

} // namespace harbane::checkin
