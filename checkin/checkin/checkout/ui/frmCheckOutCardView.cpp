/*
 * Shows each person who was found as a card, with a print menu on it. ShowPeople builds the cards
 * from the rows of a search, and the check marks on the cards are the tags that Tagged reads. A
 * click also makes the card's person the selected one, whose adults are shown. Whatever changes
 * the cards or their marks has to end in UpdateCounts, which passes the number of cards and
 * whether one is checked to the base form.
 */
#include "checkin/checkin/checkout/ui/frmCheckOutCardView.h"

#include "checkin/checkin/checkout/ui/ciAdultsPanel.h"
#include "checkin/checkin/checkout/ui/ciCardFlow.h"
#include "checkin/checkin/checkout/ui/ciCheckOutControls.h"
#include "checkin/checkin/labels/ciBadgeTicketData.h"
#include "common/ui/VXActions.h"

#include <QMenu>

namespace harbane::checkin {

TFormCheckOutCardView::TFormCheckOutCardView(const TCheckOutServices& services, QWidget* owner)
    : TCheckOutDeskForm(services, owner), FFlow(Named<TCardFlow>("cards")), FMenu(new QMenu(this))
{
    SetPeopleView(Column{Grow(FFlow), Row{TagButtons([this](TTagMode mode) { TagAll(mode); }), Stretch()}},
                  "SplitterCheckOutCards");
    SetShowSizeGrip(true);
}

void TFormCheckOutCardView::ShowPeople(THBVirtualTable table, TFoundBy foundBy)
{
    // The selection goes first, since it belongs to the cards that are about to be replaced.
    Select(std::nullopt);
    QList<TCheckedInCard*> cards;
    const auto events = Search().LoadEventLines(table);
    for (const TRecord& row : table) {
        const auto person = TOpenCheckIn::FromRow(row);
        cards += NewCard(person, events.value(person.Key));
    }
    FFlow->SetCards(cards);
    // People from a choice start out tagged, those from a scan untagged. TagAll works on the cards
    // in the flow and updates the counts, so it has to follow SetCards.
    TagAll(foundBy == TFoundBy::Scan ? TTagMode::Untag : TTagMode::Tag);
}

QList<TOpenCheckIn> TFormCheckOutCardView::Tagged() const
{
    QList<TOpenCheckIn> tagged;
    for (const TCheckedInCard* card : FFlow->Cards()) {
        // Prepending turns the order round: cards A, B and C, all checked, come out as C, B, A.
        if (card->Checked())
            tagged.prepend(card->Person());
    }
    return tagged;
}

void TFormCheckOutCardView::RemovePeople(const TCheckOutList& gone)
{
    // FSelected is a copy that outlives its card; left alone, it would keep the adults of somebody
    // who has gone on show.
    if (FSelected && gone.contains(FSelected->Key))
        Select(std::nullopt);
    FFlow->Remove(gone);
    UpdateCounts();
}

TCheckedInCard* TFormCheckOutCardView::NewCard(const TOpenCheckIn& person, const QStringList& events)
{
    auto* card = new TCheckedInCard(Services().Data, person, events);
    card->setContextMenuPolicy(Qt::CustomContextMenu);
    OnSignal(card, &QWidget::customContextMenuRequested, this,
             [this, card](QPoint position) { PopUpPrintMenu(card->Person(), card->mapToGlobal(position)); });
    OnSignal(card, &QAbstractButton::clicked, this, [this, card] {
        UpdateCounts();
        Select(card->Person());
    });
    if (Services().Profiles.CanShowIndividual())
        OnSignal(card, &TKioskCheckOutCard::DoubleClicked, this,
                 [this, indID = person.Key.IndID] { Services().ShowIndividual(indID); });
    return card;
}

void TFormCheckOutCardView::Select(const std::optional<TOpenCheckIn>& person)
{
    FSelected = person;
    Adults().ShowAdultsOf(person);
}

void TFormCheckOutCardView::TagAll(TTagMode mode)
{
    // Reverse flips each card by itself: checked, unchecked, checked becomes unchecked, checked,
    // unchecked.
    for (TCheckedInCard* card : FFlow->Cards())
        card->SetChecked(mode == TTagMode::Reverse ? !card->Checked() : mode == TTagMode::Tag);
    UpdateCounts();
}

void TFormCheckOutCardView::UpdateCounts()
{
    ShowCounts(FFlow->Cards().size(), std::ranges::any_of(FFlow->Cards(), &TCheckedInCard::Checked));
}

void TFormCheckOutCardView::PopUpPrintMenu(const TOpenCheckIn& person, QPoint position)
{
    TBadgeTicketData& labels = Services().Labels;
    const QString badge = tr("Print Badge for %1").arg(person.Name);

    // One menu serves all cards and is refilled each time. popup returns before an entry is
    // chosen, so the commands hold their own copy of the person, whose card may be gone by then.
    FMenu->clear();
    AddCommand(*FMenu, badge, false, {});
    FMenu->addSeparator();
    AddPrintCommand(*FMenu, badge, [&labels, person] { return labels.ReprintPersonBadges(person.Key.IndID); });
    AddPrintCommand(*FMenu, tr("Print Claim Receipt for %1").arg(person.Name),
                    [&labels, person] { return labels.ReprintClaimTicket(person.Key.SessionID); });
    AddPrintCommand(*FMenu, tr("Print Item Tags for %1").arg(person.Name), [&labels, person] {
        return labels.ReprintDropItemTags(person.Key.IndID, person.Name, person.Key.SessionID);
    });
    FMenu->popup(position);
}

void ShowCheckOutCardView(const TCheckOutServices& services, QWidget* owner)
{
    TFormCheckOutCardView(services, owner).ShowModal();
}

} // namespace harbane::checkin
