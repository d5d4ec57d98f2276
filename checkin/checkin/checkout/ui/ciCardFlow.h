#pragma once

#include "checkin/checkin/checkout/ciCheckOutSearch.h"
#include "common/ui/controls/VXKioskCheckOutCard.h"

#include <QScrollArea>

namespace harbane::checkin {

/// The card of one open check-in. It fetches its picture when it first comes into view.
class TCheckedInCard : public TKioskCheckOutCard
{
    Q_OBJECT

public:
    TCheckedInCard(TVXData& data, TOpenCheckIn person, const QStringList& events);

    const TOpenCheckIn& Person() const { return FPerson; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TVXData& FData;
    const TOpenCheckIn FPerson;
    bool FPictureFetched = false;
};

/// Cards in rows, as many to a row as fit.
class TCardFlow : public QScrollArea
{
    Q_OBJECT

public:
    TCardFlow();

    const QList<TCheckedInCard*>& Cards() const { return FCards; }
    /// Owns them from now on, and frees those that it had.
    void SetCards(const QList<TCheckedInCard*>& cards);
    void Remove(const TCheckOutList& people);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();

    QList<TCheckedInCard*> FCards;
};

} // namespace harbane::checkin
