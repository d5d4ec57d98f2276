/*
 * Runs a check-out desk, from the search for open check-ins to the removal of those checked out.
 * The constructor only makes the parts; SetPeopleView lays them out around the given view and ties
 * the splitter and the column widths to the saved settings. Every search, chosen or scanned, ends
 * in RunSearch, which empties the view and then passes the loaded table to ShowPeople. RunCheckOut
 * gives the tagged people and the selected adult to a TCheckOutBatch, and RemovePeople takes away
 * those that it reports gone.
 */
#include "checkin/checkin/checkout/ui/ciCheckOutDesk.h"

#include "checkin/checkin/checkout/ui/ciAdultsPanel.h"
#include "checkin/checkin/checkout/ui/ciCheckOutControls.h"
#include "checkin/checkin/checkout/ui/frmCheckOutSearch.h"
#include "checkin/checkin/engine/ciClaimTicketSettings.h"
#include "checkin/frame/ciAppConfig.h"
#include "checkin/people/lists/ciCheckedInLists.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXWaitCursor.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/forms/VXSplitterState.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>

namespace harbane::checkin {
namespace {

constexpr QSize SearchButtonSize(120, TFlatControl::TouchTarget);
constexpr int AdultsHeight = 280;

} // namespace

// FSearch and FAdults keep references into FServices, and NewSearchButton adds to FSearchButtons,
// so those members must be declared before the ones that use them. The parts are built from
// FServices because `services` has been moved from. Choosing Barcode clears the key buffer, so
// half a scan is not joined to the next.
TCheckOutDeskForm::TCheckOutDeskForm(TCheckOutServices services, QWidget* owner)
    : TCustomCheckInForm(owner),
      FServices(std::move(services)),
      FSearch(FServices.Data, FServices.Config),
      FSearchButtons(new QButtonGroup(this)),
      FBarcode(NewSearchButton(tr("Barcode"), "upc-scan", [this] { FKeyBuffer.Clear(); })),
      FCheckOut(NewCheckOutButton(tr("Check Out Tagged"), [this] { RunCheckOut(); })),
      FAdults(new TAdultsPanel(FServices)),
      FStatus(PlainLabel())
{
    setWindowTitle(tr("Individuals Checked In"));
    SetDefaultSize(LargeWindowSize);
    SetSaveFormSize(true);
    SetKeyPreview([this](const QKeyEvent& key) { return PreviewKey(key); });
    FServices.ClaimTickets.LoadClaimTicketSettings(FServices.Config);
}

void TCheckOutDeskForm::SetPeopleView(const TLayoutItem& view, const QString& splitterName)
{
    auto* splitter = Named<QSplitter>(splitterName, Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(view.Margins({0, 0, 0, 6}).AsWidget());
    splitter->addWidget(FAdults);
    // Extra height goes to the view above; the adults keep theirs.
    splitter->setStretchFactor(0, 1);

    const Row searches{
        tr("Search by:"),
        NewSearchButton(tr("Room"), "door-open", [this] { SearchByRoom(); }),
        NewSearchButton(tr("Event"), "calendar-event", [this] { SearchByEvent(); }),
        NewSearchButton(tr("Security Code"), "shield-lock", [this] { SearchByCode(); }),
        NewSearchButton(tr("Name"), "person", [this] { SearchByName(); }),
        FBarcode,
        Stretch(),
        FCheckOut,
    };
    SetContent(Column{Grow(Column{searches, Grow(splitter)}.Margins({8, 8, 8, 0})), StatusBar(FStatus)}.Margins(0));

    const auto keepSplitter = [this, splitter](TSettingsAction action) {
        SplitterStateEx(*splitter, FServices.Config.CIUserPrefINI, action,
                        {.Pane = TSizedPane::Last, .DefaultPosition = AdultsHeight});
    };
    // The position is restored at the first showing, and stored when the dialog finishes, which is
    // on accept and reject alike.
    OnSignal(this, &TVXForm::FirstShown, this, [keepSplitter] { keepSplitter(TSettingsAction::Load); });
    OnSignal(this, &QDialog::finished, this, [this, keepSplitter] {
        keepSplitter(TSettingsAction::Save);
        FAdults->SaveColumnWidths();
    });
}

void TCheckOutDeskForm::ShowCounts(qsizetype listed, bool anyTagged)
{
    FStatus->setText(CheckedInCountText(listed));
    FCheckOut->setEnabled(anyTagged);
}

// Without printers the command is still listed, but disabled. The message appears when `print`
// returns false.
void TCheckOutDeskForm::AddPrintCommand(QMenu& menu, const QString& caption, std::function<bool()> print)
{
    AddCommand(menu, caption, FServices.Config.UsePrinters, [this, print = std::move(print)] {
        if (!print())
            InfoMessage(tr("Printing Failed"), tr("Not everything could be printed."),
                        tr("Check the printers and the label options, and try again."), {}, this);
    });
}

void TCheckOutDeskForm::changeEvent(QEvent* event)
{
    TCustomCheckInForm::changeEvent(event);
    // The event comes on losing activation too; only gaining it sets the form type.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FServices.Config.ActiveFormType = TActiveFormType::aftCheckOut;
}

// A button group is exclusive by default, so choosing another search unchecks Barcode, and
// PreviewKey then leaves the keys alone.
QAbstractButton* TCheckOutDeskForm::NewSearchButton(const QString& caption, const QString& icon,
                                                    std::function<void()> search)
{
    QPushButton* button = NewCommandButton({}, caption, icon, std::move(search));
    button->setCheckable(true);
    button->setMinimumSize(SearchButtonSize.expandedTo(button->sizeHint()));
    FSearchButtons->addButton(button);
    return button;
}

void TCheckOutDeskForm::SearchByRoom()
{
    // Without a choice nothing is searched, and the people listed before stay.
    if (const auto room = ChooseCheckOutSearchItem(this, LoadCheckedInRoomList(FServices.Data)))
        RunSearch(TFoundBy::Choice, [&] { return FSearch.LoadCheckedInByRoom(room->ID); });
}

void TCheckOutDeskForm::SearchByEvent()
{
    if (const auto event = ChooseCheckOutSearchItem(this, LoadCheckedInEventList(FServices.Data)))
        RunSearch(TFoundBy::Choice, [&] { return FSearch.LoadCheckedInByEvent(event->ID); });
}

void TCheckOutDeskForm::SearchByCode()
{
    TItemDataList codes;
    // The items carry only a description, so the chosen code is read from there and not from an
    // ID.
    for (const QString& code : LoadCheckedInSecurityCodeList(FServices.Data))
        codes += {.Description = code};
    if (const auto code = ChooseCheckOutSearchItem(this, codes))
        RunSearch(TFoundBy::Choice, [&] { return FSearch.LoadCheckedInByCode(code->Description); });
}

void TCheckOutDeskForm::SearchByName()
{
    if (const auto name = InputCheckOutSearchText(this))
        RunSearch(TFoundBy::Choice, [&] { return FSearch.LoadCheckedInByName(*name); });
}

bool TCheckOutDeskForm::PreviewKey(const QKeyEvent& key)
{
    // Keys without text, such as arrows and Shift, are left alone. Enter has the text "\r" and
    // goes to the buffer like other characters.
    if (!FBarcode->isChecked() || key.text().isEmpty())
        return false;
    for (const QChar character : key.text()) {
        if (const auto scan = FKeyBuffer.KeyPressed(character))
            RunSearch(TFoundBy::Scan, [&] { return scan->Find(FSearch); });
    }
    return true;
}

// `load` runs before this returns, so callers may capture their locals by reference.
void TCheckOutDeskForm::RunSearch(TFoundBy foundBy, const std::function<THBVirtualTable()>& load)
{
    // The family before goes first: after a search that fails, it would pass for the one that was asked for.
    const TWaitCursor waiting;
    ShowPeople(TCheckedInSearch::EmptyTable(), foundBy);
    ShowPeople(load(), foundBy);
}

void TCheckOutDeskForm::RunCheckOut()
{
    TCheckOutDialogs dialogs(FServices.Config, this);
    const TCheckOutList gone =
        TCheckOutBatch(FServices.Data, FServices.Config, dialogs).RunCheckOut(Tagged(), FAdults->SelectedAdult());
    // Goes by what the batch reports, not by the tags, so someone tagged but not checked out stays
    // listed.
    if (!gone.isEmpty())
        RemovePeople(gone);
}

} // namespace harbane::checkin
