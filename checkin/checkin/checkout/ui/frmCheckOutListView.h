/*
 * Declares the check-out window with a grid and the function that opens it; the three overrides
 * let the base form fill, read and shrink that grid.
 */
#pragma once

#include "checkin/checkin/checkout/ui/ciCheckOutDesk.h"

class QPushButton;

namespace harbane {
class TGrid;
}

namespace harbane::checkin {

class TPopPicture;

/// The staffed check-out with the people in a list. Adults and pictures follow its current row.
class TFormCheckOutV2 : public TCheckOutDeskForm
{
    Q_OBJECT

public:
    TFormCheckOutV2(const TCheckOutServices& services, QWidget* owner);

private:
    void ShowPeople(THBVirtualTable table, TFoundBy foundBy) override;
    QList<TOpenCheckIn> Tagged() const override;
    void RemovePeople(const TCheckOutList& gone) override;

    // Empty while no row is focused.
    std::optional<TOpenCheckIn> Current() const;
    void ShowCurrent();

    void PopUpBadgeMenu();
    void PopUpClaimTicketMenu();
    // False means that printing failed; cancelling gives true.
    bool PrintBadges(const TCheckOutKey& visit);

    TGrid* FGrid;
    TPopPicture* FPicture;
    QPushButton* FPrintBadges;
    QPushButton* FClaimTickets;
    QPushButton* FViewIndividual;
    QMenu* FMenu;
};

void ShowCheckOutListView(const TCheckOutServices& services, QWidget* owner);

} // namespace harbane::checkin
