#pragma once

#include "checkin/checkin/kiosk/ui/ciTouchForm.h"
#include "checkin/people/ciItemData.h"
#include "common/text/VXListIterator.h"

#include <array>

namespace harbane::checkin {

struct TEventInfo;

/// A list's place, and the two buttons that turn its pages. The window lays the buttons out.
class TPager : public TVXListIterator
{
public:
    TPager(int pageSize, const QString& previousCaption, const QString& nextCaption);

    /// Goes to the first page. Changed() follows, even for an empty list.
    void Start(qsizetype itemCount);
    /// The index of the item at that place on the page, both from 0; nothing past the end of the list.
    std::optional<int> IndexAt(int place) const;

    TKioskButton* const PreviousButton;
    TKioskButton* const NextButton;
};

struct TChoice
{
    TItemData Item;
    QString Caption;
    int StaffCount = 0;
};

/// An event, with its times on a second line.
QString EventCaption(const TEventInfo& event);

/// Things to tick, ten to a page in two columns, above the buttons that turn the page and tick all of it.
class TChoicePages : public QWidget
{
    Q_OBJECT

public:
    enum class TTagButtons { Hidden, Shown };

    TChoicePages(const QString& previousCaption, const QString& nextCaption, TTagButtons tagButtons);

    /// Shows the first page of `choices`. What is chosen but not on offer stays chosen.
    void Offer(const QList<TChoice>& choices, const TItemDataList& chosen);
    const TItemDataList& Chosen() const { return FChosen; }

signals:
    /// The user has ticked or unticked the item.
    void ChoiceChanged(const harbane::checkin::TItemData& item, bool chosen);

private:
    static constexpr int Rows = 5;
    static constexpr int PageSize = 2 * Rows;

    QWidget* CreateColumn(int firstPlace);
    void FillPage();
    void Choose(int place, bool chosen);
    void TagAll(bool chosen);

    QList<TChoice> FChoices;
    TItemDataList FChosen;
    TPager FPager;
    std::array<TKioskButton*, PageSize> FButtons{};
    QWidget* FRightColumn = nullptr;
};

} // namespace harbane::checkin
