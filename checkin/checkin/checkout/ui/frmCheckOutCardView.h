#pragma once

#include "checkin/checkin/checkout/ui/ciCheckOutDesk.h"

namespace harbane::checkin {

class TCardFlow;
class TCheckedInCard;

/// The staffed check-out with a picture card for each person. The adults are those of the card clicked last.
class TFormCheckOutCardView : public TCheckOutDeskForm
{
    Q_OBJECT

public:
    TFormCheckOutCardView(const TCheckOutServices& services, QWidget* owner);

private:
    void ShowPeople(THBVirtualTable table, TFoundBy foundBy) override;
    QList<TOpenCheckIn> Tagged() const override;
    void RemovePeople(const TCheckOutList& gone) override;

    TCheckedInCard* NewCard(const TOpenCheckIn& person, const QStringList& events);
    void Select(const std::optional<TOpenCheckIn>& person);
    void TagAll(TTagMode mode);
    void UpdateCounts();
    void PopUpPrintMenu(const TOpenCheckIn& person, QPoint position);

    TCardFlow* FFlow;
    QMenu* FMenu;
    std::optional<TOpenCheckIn> FSelected;
};

void ShowCheckOutCardView(const TCheckOutServices& services, QWidget* owner);

} // namespace harbane::checkin
