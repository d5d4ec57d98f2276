/*
 * Adds a page of check-out cards that is leafed through and a page of single cards in fixed
 * states. On the first, six card widgets are reused for all the people: the iterator holds the
 * current range, and each change of it refills the cards, hides the spare ones and updates the
 * pager. The ticks are kept by person in a set shared by the click handlers and the refill, so
 * they outlast a change of page. ShowPerson fills a card for both pages.
 */
#include "common/text/VXListIterator.h"
#include "common/ui/VXActions.h"
#include "common/ui/controls/VXKioskButton.h"
#include "common/ui/controls/VXKioskCheckOutCard.h"
#include "tests/gallery/Gallery.h"

#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>

namespace harbane::gallery {
namespace {

// The 13 people below make three pages of 6, 6 and 1, so the last page also shows how empty places
// look.
constexpr int CardsToAPage = 6;

const QStringList People{"Ann O'Neil",   "Ben O'Neil",   "Chloé Martin", "Dario Rossi", "Ella Svensson",
                         "Femi Adeyemi", "Grace Kim",    "Hugo Alvarez", "Ivy Chen",    "Jonah Weiss",
                         "Kira Novak",   "Liam Brennan", "Maya Patel"};
/// The people of the first page have a picture, each in another format.
const QStringList Formats{"jpg", "png", "bmp", "gif", "tif", "ico"};

// `person` is an index into People and must be in its range. Its text is also the IndividualID:
// person 2 gets the ID "2" and the code K72Q.
void ShowPerson(TKioskCheckOutCard& card, int person)
{
    card.IndividualID = QString::number(person);
    card.SetTextName(People[person]);
    card.SetTextEvent(person == 1 ? QStringList{"Sunday School", "Children's Choir", "Lunch Club"}
                                  : QStringList{"Sunday School"});
    card.SetTextSecurityCode("Security Code:", QString("K%1Q").arg(person + 70));
    // Takes what follows the first space: "Ann O'Neil" is checked in by "Mary O'Neil".
    card.SetTextCheckedInBy("Checked In By:", "Mary " + People[person].section(' ', 1));
    card.SetTextCheckInTime("9:24 AM");

    // From person 6 on there is no format and `value` gives an empty string. When no file opens,
    // empty data is loaded all the same, as a reused card would otherwise keep the picture of the
    // person before.
    QFile picture(":/pictures/portrait." + Formats.value(person));
    card.LoadPictureFromBlobField(picture.open(QFile::ReadOnly) ? picture.readAll() : QByteArray());
}

TKioskButton* PagerButton(const QString& caption)
{
    auto* button = Named<TKioskButton>(caption, caption);
    button->SetPreferredSize({150, 56});
    button->SetCenterText(true);
    return button;
}

/// Reports what a scanner types while `page` is shown. It swallows nothing, so the cards have to withstand the keys.
void ReportScans(TGallery& gallery, const QWidget* page)
{
    // Shared, because the key handler lives on after this function returns and gathers a scan over
    // many calls.
    const auto scan = std::make_shared<QString>();
    auto* preview = new TKeyPreview(gallery, [&gallery, page, scan](const QKeyEvent& key) {
        if (page->isVisible())
            *scan += key.text();
        // The reader's Return key ends a scan. The exchange empties the buffer for the next one,
        // and trimming drops the carriage return: "A12\r" is reported as "Scanned: A12".
        if (scan->endsWith('\r'))
            gallery.Report("Scanned: " + std::exchange(*scan, {}).trimmed());
        return false;
    });
    preview->setParent(&gallery);
}

const TPage Cards(32, "Cards", [](TGallery& gallery) {
    auto* pager = new TVXListIterator(&gallery);
    auto ticked = std::make_shared<QSet<QString>>(QSet<QString>{"0"});

    auto* grid = new QGridLayout;
    QList<TKioskCheckOutCard*> cards;
    for (int place = 0; place < CardsToAPage; ++place) {
        auto* card = Named<TKioskCheckOutCard>(QString("Card%1").arg(place + 1));
        card->SetPreferredSize({390, 140});
        card->SetPadding(6, 6);
        QSizePolicy keepsItsPlace = card->sizePolicy();
        // A hidden card keeps its cell, so the pager does not jump up on the last page.
        keepsItsPlace.setRetainSizeWhenHidden(true);
        card->setSizePolicy(keepsItsPlace);
        OnClick(card, [&gallery, card, ticked] {
            // Removes the ID, or adds it if it was not there. The set has to follow the card's own
            // check mark, since a refill sets the mark from the set.
            if (!ticked->remove(card->IndividualID))
                ticked->insert(card->IndividualID);
            gallery.Report(card->TextName() + (card->Checked() ? ": ticked" : ": not ticked"));
        });
        // Two cards to a row: place 3 goes to row 1, column 1.
        grid->addWidget(card, place / 2, place % 2);
        cards << card;
    }

    TKioskButton* previous = PagerButton("Previous");
    TKioskButton* next = PagerButton("Next");
    TKioskButton* broken = PagerButton("Broken picture");
    QLabel* range = PlainLabel();
    OnClick(previous, [pager] { pager->Previous(); });
    OnClick(next, [pager] { pager->Next(); });
    OnClick(broken, [cards] { cards.first()->LoadPictureFromBlobField(QByteArray(100, '?')); });

    // Captures copies of the pointers, as the locals are gone when a button is clicked later. The
    // range counts from 1 and People from 0: with a range that starts at 7, place 0 shows person
    // 6.
    OnSignal(pager, &TVXListIterator::Changed, &gallery, [=] {
        for (int place = 0; place < CardsToAPage; ++place) {
            const bool used = place < pager->RangeCount();
            if (used) {
                ShowPerson(*cards[place], pager->RangeStart() - 1 + place);
                cards[place]->SetChecked(ticked->contains(cards[place]->IndividualID));
            }
            // During the set-up below the cards have no parent yet, and making such a widget
            // visible would open it as a window of its own.
            if (cards[place]->parentWidget())
                cards[place]->setVisible(used);
        }
        previous->setEnabled(pager->CurrentPage() > 1);
        next->setEnabled(pager->CurrentPage() < pager->TotalPages());
        range->setText(QString("%1 to %2 of %3").arg(pager->RangeStart()).arg(pager->RangeEnd()).arg(People.size()));
    });
    pager->SetTotalItems(static_cast<int>(People.size()));
    pager->SetPageSize(CardsToAPage);
    pager->Initialize();
    // Connected after the set-up, so the first filling prints nothing, and after the handler
    // above, so the label already has its new text when it is reported.
    OnSignal(pager, &TVXListIterator::Changed, &gallery, [&gallery, range] { gallery.Report(range->text()); });

    // The page's own widget does not exist until this builder has returned. The first card stands
    // in for it, as its place is in use on each page of people.
    ReportScans(gallery, cards.first());

    return Column{grid, Row{previous, next, range, Stretch(), broken}, Stretch()};
});

const TPage CardStates(33, "Card states", [](TGallery& gallery) {
    const auto card = [&](int person, const QString& state) {
        auto* shown = Named<TKioskCheckOutCard>("Card " + state);
        shown->SetPreferredSize({390, 140});
        shown->SetPadding(6, 6);
        ShowPerson(*shown, person);
        // The state takes the place of the time, so each card says what it shows.
        shown->SetTextCheckInTime(state);
        OnClick(shown, [&gallery, shown] {
            gallery.Report(shown->TextName() + (shown->Checked() ? ": ticked" : ": not ticked"));
        });
        return shown;
    };
    TKioskCheckOutCard* over = card(0, "Under the pointer");
    TKioskCheckOutCard* tickedOver = card(1, "Ticked, under the pointer");
    TKioskCheckOutCard* chosen = card(2, "Chosen in a group");
    TKioskCheckOutCard* disabled = card(3, "Disabled");
    over->SetButtonState(TButtonState::Over);
    tickedOver->SetChecked(true);
    tickedOver->SetButtonState(TButtonState::Over);
    // The one card here that belongs to a group, shown pressed as the group's choice.
    chosen->SetGroupIndex(1);
    chosen->SetButtonState(TButtonState::Down);
    disabled->setEnabled(false);

    auto* grid = new QGridLayout;
    grid->addWidget(over, 0, 0);
    grid->addWidget(tickedOver, 0, 1);
    grid->addWidget(chosen, 1, 0);
    grid->addWidget(disabled, 1, 1);
    return Column{grid, Stretch()};
});

} // namespace
} // namespace harbane::gallery
