/*
 * Puts the cards of open check-ins into a scrolling area and arranges them by its width. SetCards
 * moves the cards onto a new panel, and the scroll area deletes the old panel together with its
 * cards. Arrange places what is in FCards, so it must follow each change to that list or to the
 * size.
 */
#include "checkin/checkin/checkout/ui/ciCardFlow.h"

#include "checkin/checkin/checkout/ui/ciPopPicture.h"
#include "checkin/frame/ui/ciStyle.h"

#include <QApplication>
#include <QScrollBar>

namespace harbane::checkin {
namespace {

constexpr QSize CardSize(500, 140);
/// Cards give up a little of their width where that makes room for one more in each row.
constexpr int NarrowestCard = 460;
constexpr int CardMargin = 2;
constexpr int CardPadding = 6;

} // namespace

TCheckedInCard::TCheckedInCard(TVXData& data, TOpenCheckIn person, const QStringList& events)
    : FData(data), FPerson(std::move(person))
{
    IndividualID = FPerson.Key.IndID;
    SessionID = FPerson.Key.SessionID;
    AppStyle().SetKioskCheckOutCardButtonColors(this);
    SetPadding(CardPadding, CardPadding);
    SetTextName(FPerson.Name);
    SetTextEvent(events);
    SetTextSecurityCode(tr("Security Code:"), FPerson.SecurityCode);
    SetTextCheckedInBy(tr("Checked In By:"), FPerson.CheckedInBy);
    SetTextCheckInTime(CheckOutTimeText(FPerson.CheckInTime));
    // A card has room for only some of many events.
    setToolTip(Qt::convertFromPlainText((QStringList{FPerson.Name} + events).join('\n')));
}

void TCheckedInCard::paintEvent(QPaintEvent* event)
{
    // The flag is set before the look-up, so later paints do not ask again, whatever came of the
    // first.
    if (!std::exchange(FPictureFetched, true))
        SetPicture(PictureOrNone(FData, IndividualID));
    TKioskCheckOutCard::paintEvent(event);
}

TCardFlow::TCardFlow()
{
    setAccessibleName(tr("Individuals Checked In"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Arrange resizes widget(), and the first resize event may come before any SetCards.
    setWidget(new QWidget);
}

void TCardFlow::SetCards(const QList<TCheckedInCard*>& cards)
{
    FCards = cards;
    auto* panel = new QWidget;
    panel->setObjectName("panelPreviews");
    for (TCheckedInCard* card : cards)
        card->setParent(panel);
    setWidget(panel);
    Arrange();
    panel->show();
}

void TCardFlow::Remove(const TCheckOutList& people)
{
    // The loop runs over a copy, because FCards shrinks inside it.
    for (TCheckedInCard* card : QList(FCards)) {
        if (people.contains(card->Person().Key)) {
            FCards.removeOne(card);
            delete card;
        }
    }
    Arrange();
}

void TCardFlow::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    Arrange();
}

void TCardFlow::Arrange()
{
    const int room = viewport()->width();
    // At 1400 pixels, 1400 / 464 gives 3 columns and cells of 466, so cards 462 wide; at 1300
    // there are 2 columns and the cells stop at 504.
    const int columns = std::max(room / (NarrowestCard + 2 * CardMargin), 1);
    const QSize cell(std::min(room / columns, CardSize.width() + 2 * CardMargin), CardSize.height() + 2 * CardMargin);

    for (int i = 0; i < FCards.size(); ++i) {
        const QRect place(QPoint(i % columns * cell.width(), i / columns * cell.height()), cell);
        FCards[i]->setGeometry(place - QMargins(CardMargin, CardMargin, CardMargin, CardMargin));
    }
    // Rounds up: 7 cards in 3 columns take (7 + 2) / 3 = 3 rows, and no cards take none.
    const int rows = (int(FCards.size()) + columns - 1) / columns;
    widget()->resize(room, rows * cell.height());
    verticalScrollBar()->setSingleStep(QApplication::wheelScrollLines() * 10);
}

} // namespace harbane::checkin
