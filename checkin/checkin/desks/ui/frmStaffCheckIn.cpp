/*
 * Runs the desk at which a volunteer finds an adult and opens the family's check-in. Typed text
 * and captured fingers go through Search(), which fills the grid, and StartCheckIn() hands on the
 * focused record. A scan skips the grid and goes from the parser by way of the hub to
 * ProcessScan(). Both roads end in OpenFamily(), and steps that may fail run in Attempt(), which
 * shows a message. The search type, the running search and the prompt's timer decide which
 * controls are enabled, so UpdateControls() has to follow a change to one of them.
 */
#include "checkin/checkin/desks/ui/frmStaffCheckIn.h"

#include "checkin/checkin/desks/ciSpeedDesk.h"
#include "checkin/checkin/engine/ciIdentification.h"
#include "checkin/checkin/scan/ciScanParser.h"
#include "checkin/frame/security/ciRights.h"
#include "checkin/frame/ui/ciMessages.h"
#include "checkin/frame/ui/ciStyle.h"
#include "checkin/people/search/ciProfileLoader.h"
#include "common/ui/VXWaitCursor.h"
#include "common/ui/controls/VXMetroSwitch.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/dialogs/VXWait.h"
#include "common/ui/forms/VXPanel.h"
#include "common/ui/keyboard/VXTouchKeyboard.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace harbane::checkin {
namespace {

using enum TIndSearchType;

QString SearchCaption(TIndSearchType type)
{
    switch (type) {
    case istName:
        return TFormStaffCheckIn::tr("Enter a name to search");
    case istPhone:
        return TFormStaffCheckIn::tr("Enter the last phone # digits to search");
    case istBarCode:
        return TFormStaffCheckIn::tr("Scan a barcode to search");
    case istFingerprint:
        break;
    }
    return TFormStaffCheckIn::tr("Scan index or middle finger");
}

QString SearchFailed()
{
    return TFormStaffCheckIn::tr("The search could not be completed. Please try again.");
}

} // namespace

TFormStaffCheckIn::TFormStaffCheckIn(TStaffDeskServices services, QWidget* owner)
    : TTouchForm(owner),
      FServices(std::move(services)),
      FConfig(FServices.Engine.Station().Config),
      FGrid(Named<TGrid>("Grid")),
      FPeople(*FGrid, FServices.Grids, {.GridName = "GridStaffCheckIn"})
{
    setWindowTitle(tr("Staffed Check-In"));
    SetSaveFormSize(true);
    UpdateScreen(FConfig, LargeWindowSize);

    // The three builders create the controls that the rest of the constructor uses, so this comes
    // first. C++ does not fix the order in which arguments are evaluated, so no builder may touch
    // a control that another one makes.
    SetPage(BuildSearchTypes(), BuildResults(), BuildEntry());
    FKeyboard->SetColor(AppStyle().Colors().AccentColor);
    SetShowSizeGrip(true);
    SetUpGrid();
    SetUpPrompt();
    SetKeyPreview([this](const QKeyEvent& key) { return PreviewKey(key); });
    SetCloseQuery([this] { return FSearchActive || ConfirmClose(); });

    const TMessageHub* hub = &FServices.Engine.Station().Hub;
    connect(hub, &TMessageHub::ScanResult, this, &TFormStaffCheckIn::ProcessScan);
    connect(hub, &TMessageHub::NotAuthorized, this, [this] { ShowPrompt(UnauthorizedMessage(FConfig)); });
    // The keyboard focus goes back to the search field, ready for the next family.
    connect(hub, &TMessageHub::CheckInClosed, this, [this] { FSearchText->setFocus(); });
    // This comes last because it needs the controls, the grid and the prompt's timer, and gives
    // the controls their first state.
    SetSearchType(istName);
}

void TFormStaffCheckIn::SetSearchType(TIndSearchType type)
{
    FSearchType = type;
    // This has to come before setFocus(), as Qt gives no focus to a disabled widget. On the way
    // from a barcode back to a name, the field is still disabled until this call.
    UpdateControls();
    FSearchText->setPlaceholderText(SearchCaption(type));
    FSearchText->setAccessibleName(SearchCaption(type));
    FSearchText->setFocus();
    FSearchText->selectAll();
}

void TFormStaffCheckIn::UpdateControls()
{
    // A finger search needs both the service and a described reader. SearchByFingerprint() relies
    // on this, as it uses the service without testing it for null.
    const bool hasReader = FServices.Engine.Station().Services.Fingerprints && !FServices.FingerprintReader.isEmpty();
    for (int index = 0; TKioskButton * button : FTypeButtons) {
        // The position of a button is its search type: 0 is the name, 1 the phone, 2 the barcode
        // and 3 the finger.
        const auto type = TIndSearchType(index++);
        button->SetChecked(type == FSearchType);
        // The chosen one has the colour of the band behind it.
        button->SetColor(TColorRole::Border, palette().color(QPalette::Active, QPalette::HighlightedText));
        button->setEnabled(!FSearchActive && (type != istFingerprint || hasReader));
    }

    // The running timer is the only sign that a prompt is up. ShowPrompt() and HidePrompt()
    // therefore start or stop it before they call this method.
    const bool prompting = FTimerEntryError.isActive();
    FSearchText->setEnabled(IsTyped(FSearchType));
    FKeyboard->setEnabled(IsTyped(FSearchType) && !FSearchActive && !prompting);
    FStartSearch->setEnabled(FSearchType != istFingerprint && !prompting);
    FStartCheckIn->setEnabled(!prompting);
}

bool TFormStaffCheckIn::PreviewKey(const QKeyEvent& key)
{
    // With barcodes each key goes to the parser, whatever has the focus, and is reported as
    // handled, so that none of a scan's characters reaches a control.
    if (FSearchType == istBarCode) {
        FConfig.ActiveFormType = TActiveFormType::aftCheckInStaff;
        Attempt(SearchFailed(), [&] { FServices.Scanner.KeyPressed(key.text()); });
        return true;
    }
    // In the other modes only Enter in the search field is taken. The rest returns false and goes
    // its usual way.
    if (focusWidget() != FSearchText || (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter))
        return false;
    Search(FSearchText->text());
    return true;
}

bool TFormStaffCheckIn::ConfirmClose()
{
    // Only Yes closes the desk; No and Cancel both keep it open.
    return ConfirmThreeWay(tr("Close"), tr("Are you sure you want to close the staffed check-in screen?"), {}, this,
                           tr("Yes"), tr("No"), tr("Cancel"))
           == FirstButton;
}

// Finding the adult

bool TFormStaffCheckIn::Attempt(const QString& failureText, const std::function<void()>& step)
{
    return RunAction(this, step, [&](const std::exception&) {
        InfoMessage(tr("Error Processing Data"), failureText, {}, {}, this);
    });
}

void TFormStaffCheckIn::Search(const QString& text)
{
    // A search asked for while another one runs is dropped, not queued.
    if (std::exchange(FSearchActive, true))
        return;
    UpdateControls();
    FGrid->SetNoDataText({});
    FResults->clear();

    if (Attempt(SearchFailed(), [&] { LoadResults(text); })) {
        // The count is read from the grid, because a blank text loads nothing and leaves the
        // earlier results standing.
        const int found = FPeople.TotalCount();
        FResults->setText(found == 0 ? tr(" Search Results - No Records Found: ")
                                     : tr(" Search Results - Records Found: %1").arg(found));
    }
    FSearchActive = false;
    UpdateControls();
}

void TFormStaffCheckIn::LoadResults(const QString& text)
{
    const TSearchScope scope{.IncludeInactive = FIncludeDisabled->Checked(),
                             .AuthorizedOnly = FAuthorizedOnly->Checked()};
    const std::optional<TRecordQuery> query = PrepareStaffSearch(FServices.Grids.Data, FSearchType, text, scope);
    // Leaving before the wait scope is set up means that a blank text shows no wait window.
    if (!query)
        return;

    const TWaitScope wait(
        FServices.Grids.Wait,
        {.Caption = tr("Searching"), .TextLine1 = tr("Searching, please wait..."), .ParentForm = this});
    FPeople.LoadGrid(*query);
    // A focused record lets the volunteer start the check-in at once, as StartCheckIn() reads the
    // focused key.
    FGrid->FocusFirst();
}

void TFormStaffCheckIn::SearchByFingerprint()
{
    std::optional<QString> indID;
    const bool read = Attempt(SearchFailed(), [&] {
        // The scope ends with this step, so the wait window is gone before a message about a
        // failure or a missing match opens.
        const TWaitScope wait(FServices.Grids.Wait,
                              {.Caption = tr("Scan Finger"),
                               .TextLine1 = tr("Tell the user to place their index or middle finger on the reader."),
                               .ParentForm = this});
        indID = FServices.Engine.Station().Services.Fingerprints->ciCaptureCheckFingerprint();
    });
    // There are three ends: an id was matched, the finger was read without a match, or the capture
    // failed. Attempt() has already reported the last, so nothing more is said then.
    if (indID) {
        Search(*indID);
        if (FPeople.TotalCount() == 1)
            StartCheckIn();
    } else if (read) {
        InfoMessage(tr("No Match Found"), tr("The scanned fingerprint was not matched."), {}, {}, this);
    }
}

void TFormStaffCheckIn::SelectRow(int step)
{
    const std::vector<int> records = FGrid->Model().Records();
    if (records.empty())
        return;

    const auto count = std::ssize(records);
    const auto focused = std::ranges::find(records, FGrid->FocusedRecord().value_or(-1));
    // The step wraps around at both ends. With 5 records, a step of -1 from position 0 gives (0 -
    // 1 + 5) % 5 = 4, and a step of 1 from 4 gives 0. Adding count keeps the sum from going
    // negative, where % would yield -1. Without a focused record in the list, either direction
    // starts at the first.
    const auto next = focused == records.end() ? 0 : (focused - records.begin() + step + count) % count;
    FGrid->Model().SetFocusedRecord(records[next]);
}

// What is done with them

void TFormStaffCheckIn::StartCheckIn()
{
    HidePrompt();
    FSearchText->clear();
    const QString adultID = FGrid->FocusedKey();
    if (adultID.isEmpty()) {
        InfoMessage(tr("Select Individual"), tr("You must select an individual to begin the check in process."), {}, {},
                    this);
    } else if (OpenFamily(adultID)) {
        // The results go only once the family is open. After a failure they stay, so that the
        // volunteer can try again without a new search.
        FPeople.ClearGridData();
        FResults->clear();
    }
}

void TFormStaffCheckIn::ProcessScan(const TScanOutcome& scan)
{
    // Scans for other forms are ignored, and so are scans during a session, so that no second
    // family is opened on top of the first.
    if (scan.Receiver != TActiveFormType::aftCheckInStaff || FConfig.CheckInSessionInProgress)
        return;
    if (scan.Kind == TScanKind::ScanError)
        return ShowPrompt(tr("This individual is not authorized to use the check-in system."));
    if (!scan.Succeeded())
        return ShowPrompt(ScanNotFoundMessage());

    HidePrompt();
    FSearchText->clear();
    OpenFamily(scan.ReturnData);
}

bool TFormStaffCheckIn::OpenFamily(const QString& adultID)
{
    return Attempt(tr("The check-in could not be started. Please try again."), [&] {
        const TWaitCursor hourglass;
        FServices.Engine.PrepareCheckInScreenData(adultID);
    });
}

void TFormStaffCheckIn::AddVisitor()
{
    // The button stays enabled without this right, and the volunteer is told the reason here.
    if (FServices.Rights.bAddVisitor)
        return FServices.AddNewVisitor(this);
    InfoMessage(tr("User Security"),
                tr("Your current user security level does not allow access to the add visitor features."),
                SecurityAdvice(), {}, this);
}

void TFormStaffCheckIn::ViewProfile()
{
    HidePrompt();
    // Without a focused record nothing happens, and no message appears.
    if (const QString indID = FGrid->FocusedKey(); !indID.isEmpty()) {
        FServices.Profiles.ClearIDList();
        FServices.Profiles.hbcmsShowIndividual(indID);
    }
}

// The prompt

void TFormStaffCheckIn::ShowPrompt(const QString& text)
{
    // The text is set before the panel is placed, because the panel's height depends on it. A
    // prompt that follows another starts the timer anew and gets its full time.
    FPrompt->setText(text);
    PlacePrompt();
    FPromptPanel->show();
    FPromptPanel->raise();
    FTimerEntryError.start();
    UpdateControls();
}

void TFormStaffCheckIn::HidePrompt()
{
    // The timer repeats, so it has to be stopped even when its own timeout led here.
    // UpdateControls() would otherwise still take the prompt as showing.
    FTimerEntryError.stop();
    FPromptPanel->hide();
    FPrompt->clear();
    UpdateControls();
}

} // namespace harbane::checkin
