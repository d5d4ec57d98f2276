/*
 * Shows the people who were found in a grid and lets the focused row decide what the rest of the
 * window is about. ShowPeople loads the grid, and its signals do the rest: a change of counts goes
 * to the base form, and a change of focus or a click runs ShowCurrent, which sets the buttons, the
 * picture and the adults. Tags and focus are separate: Tagged and RemovePeople work on the tagged
 * rows, the buttons and their menus on the focused one.
 */
#include "checkin/checkin/checkout/ui/frmCheckOutListView.h"

#include "checkin/checkin/checkout/ui/ciAdultsPanel.h"
#include "checkin/checkin/checkout/ui/ciCheckOutControls.h"
#include "checkin/checkin/checkout/ui/ciPopPicture.h"
#include "checkin/checkin/labels/ciBadgeTicketData.h"
#include "checkin/frame/ciAppConfig.h"
#include "common/grid/ui/VXGrid.h"
#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

namespace harbane::checkin {
namespace {

// The button's lower left corner on the screen, which is what QMenu::popup expects. For a button
// 40 high it is the point (0, 40) of the button, mapped.
QPoint Below(const QWidget& button)
{
    return button.mapToGlobal(QPoint(0, button.height()));
}

} // namespace

// The handlers of the three buttons take Current().value(), which throws while no row is focused.
// They rely on ShowCurrent to keep the buttons disabled then.
TFormCheckOutV2::TFormCheckOutV2(const TCheckOutServices& services, QWidget* owner)
    : TCheckOutDeskForm(services, owner),
      FGrid(NewCheckOutGrid(services.Config)),
      FPicture(Named<TPopPicture>("checkedInPicture", services.Data)),
      FPrintBadges(NewCommandButton("printBadges", tr("Print Badges"), "printer", [this] { PopUpBadgeMenu(); })),
      FClaimTickets(NewCommandButton("claimTickets", tr("Claim Tickets"), "ticket-perforated",
                                     [this] { PopUpClaimTicketMenu(); })),
      FViewIndividual(NewCommandButton("viewIndividual", tr("View Individual"), "person-vcard",
                                       [this] { Services().ShowIndividual(Current().value().Key.IndID); })),
      FMenu(new QMenu(this))
{
    TGridModel& model = FGrid->Model();
    model.SetSort(TSortKey{"gtName"});
    SetPeopleView(
        Column{
            Grow(Row{Grow(FGrid), FPicture}),
            Row{TagButtons([&model](TTagMode mode) { model.TagAll(mode); }), Space(12), FPrintBadges, FClaimTickets,
                FViewIndividual, Stretch(), FPicture->Switch()},
        },
        "SplitterCheckOut");

    FPicture->Switch()->setObjectName("showCheckedInPicture");
    // The pictures of the listed people and those in the adults panel are switched and remembered
    // apart, each under its own key.
    FPicture->RememberSwitch(services.Config.CIUserPrefINI, "AUTOSHOWCHECKEDINPICTURE");
    Adults().Picture().RememberSwitch(services.Config.CIUserPrefINI, "AUTOSHOWPICTURE");

    OnSignal(&model, &TGridModel::CountsChanged, this,
             [this, &model] { ShowCounts(model.RecordCount(), model.TaggedCount() > 0); });
    OnSignal(&model, &TGridModel::FocusChanged, this, [this] { ShowCurrent(); });
    // A click on the row that already has the focus counts too: it brings back a picture that a
    // click on the pane has cleared.
    OnSignal(FGrid, &TGrid::RecordClicked, this, [this] { ShowCurrent(); });
    // finished comes after accept and reject alike, so the column widths are kept either way.
    OnSignal(this, &QDialog::finished, this,
             [this, &model] { SaveCheckOutGridColumnWidths(model, Services().Config); });
    // There is no current row yet; this disables the buttons and empties the panes until people
    // are loaded.
    ShowCurrent();
}

void TFormCheckOutV2::ShowPeople(THBVirtualTable table, TFoundBy)
{
    // A filter that was set for the search before would hide part of this family.
    FGrid->Model().ClearFilters();
    FGrid->Model().Load(std::move(table));
    FGrid->FocusFirst();
}

QList<TOpenCheckIn> TFormCheckOutV2::Tagged() const
{
    return TaggedCheckIns(FGrid->Model());
}

void TFormCheckOutV2::RemovePeople(const TCheckOutList& gone)
{
    TGridModel& model = FGrid->Model();
    std::vector<int> records;
    // Only positions are collected here, and they are removed together at the end; removing inside
    // the loop could shift those still to be looked at. Of three tagged people with two in `gone`,
    // two positions are collected and the third person stays.
    for (const int record : model.TaggedRecords(TRowOrder::Data)) {
        if (gone.contains(TOpenCheckIn::FromRow(model.Record(record)).Key))
            records.push_back(record);
    }
    if (std::ssize(records) == model.TaggedCount())
        return model.Clear();

    // Whose adults are shown is for the user to say, not for the row that moves up.
    if (const auto current = model.FocusedRecord(); current && std::ranges::count(records, *current) > 0)
        model.SetFocusedRecord(std::nullopt);
    model.Remove(records);
}

std::optional<TOpenCheckIn> TFormCheckOutV2::Current() const
{
    // Read from the model on each call, so nothing outdated is left when rows are loaded or
    // removed.
    const auto record = FGrid->FocusedRecord();
    return record ? std::optional(TOpenCheckIn::FromRow(FGrid->Model().Record(*record))) : std::nullopt;
}

void TFormCheckOutV2::ShowCurrent()
{
    const auto current = Current();
    // Without a current row this is an empty person, so the steps below also serve to disable the
    // buttons and clear the pane.
    const TOpenCheckIn person = current.value_or(TOpenCheckIn());
    // Both IDs are needed, since the menus print by person and by session.
    const bool known = !person.Key.IndID.isEmpty() && !person.Key.SessionID.isEmpty();
    FPrintBadges->setEnabled(known);
    FClaimTickets->setEnabled(known);
    FViewIndividual->setEnabled(known && Services().Profiles.CanShowIndividual());
    FPicture->ShowPerson(person.Name, person.Key.IndID);
    Adults().ShowAdultsOf(current);
}

void TFormCheckOutV2::PopUpBadgeMenu()
{
    // Copied now: popup returns at once, and another row may be current when an entry is chosen.
    const TOpenCheckIn person = Current().value();
    FMenu->clear();
    AddPrintCommand(*FMenu, tr("Print Check-In Badge"), [this, person] { return PrintBadges(person.Key); });
    AddPrintCommand(*FMenu, tr("Print Item Tags"), [this, person] {
        return Services().Labels.ReprintDropItemTags(person.Key.IndID, person.Name, person.Key.SessionID);
    });
    FMenu->popup(Below(*FPrintBadges));
}

void TFormCheckOutV2::PopUpClaimTicketMenu()
{
    const TOpenCheckIn person = Current().value();
    FMenu->clear();
    // The addresses are loaded anew each time the menu opens. When they give no choices, the print
    // entry is the only command.
    for (const TEmailChoice& choice :
         EmailChoices(LoadEmailAddresses(Services().Data, person.AuthID), Services().Dictionary)) {
        // Without a SendETicket function the choices are listed but disabled. The command copies
        // `choice`, as the loop is long over when it runs.
        AddCommand(*FMenu, choice.Caption, bool(Services().SendETicket), [this, person, choice] {
            Services().SendETicket(choice.Recipients, person.SecurityCode, person.Key.SessionID);
        });
    }
    FMenu->addSeparator();
    AddPrintCommand(*FMenu, tr("Print Claim Ticket"),
                    [this, person] { return Services().Labels.ReprintClaimTicket(person.Key.SessionID); });
    FMenu->popup(Below(*FClaimTickets));
}

bool TFormCheckOutV2::PrintBadges(const TCheckOutKey& visit)
{
    switch (ConfirmThreeWay(tr("Print Check-In Badges and Receipts"),
                            tr("You can print badges for all persons checked-in with the selected person, or print "
                               "just a single badge for the selected person."),
                            {}, this, tr("Print all badges for the check in session."),
                            tr("Print a single badge for the selected person."), tr("Cancel, do not print."))) {
    case FirstButton:
        return Services().Labels.PrintSessionBadges(visit.SessionID, true);
    case SecondButton:
        return Services().Labels.ReprintPersonBadges(visit.IndID);
    // Cancelling is no failure: false would make AddPrintCommand tell the user that printing has
    // failed.
    default:
        return true;
    }
}

void ShowCheckOutListView(const TCheckOutServices& services, QWidget* owner)
{
    TFormCheckOutV2(services, owner).ShowModal();
}

} // namespace harbane::checkin
