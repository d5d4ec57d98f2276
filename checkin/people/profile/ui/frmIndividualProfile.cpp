/*
 * Runs the window that shows, edits and saves one person, and steps through the list of the last
 * search. After construction, either LoadProfile or StartNewVisitorProfile must give it a person;
 * FPerson then holds the IDs, and FEditMode decides whether a save updates a record or adds one.
 * The check-in and history pages are made and filled by LoadCurrentPage when their tab is first
 * opened, and their loaded flags tell the other methods whether the contents belong to the current
 * person. Saving gathers the changes of all parts into one TProfileChanges. Closing the window and
 * moving through the list both ask MayLeave first.
 */
#include "checkin/people/profile/ui/frmIndividualProfile.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/people/profile/save/ui/ciSaveMessages.h"
#include "checkin/people/profile/settings/ui/ciCheckInDataFrame.h"
#include "checkin/people/profile/settings/ui/ciCheckInHistoryFrame.h"
#include "checkin/people/profile/ui/ciIndividualProfileFrame.h"
#include "checkin/people/profile/ui/ciListNavigation.h"
#include "checkin/people/profile/ui/ciProfileSummary.h"
#include "checkin/people/search/ciProfileLoader.h"
#include "checkin/people/search/ui/frmIndFound.h"
#include "common/text/VXIdentifiers.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QTabWidget>

namespace harbane::checkin {
namespace {

// The page needs a layout from the start, since LoadCurrentPage adds the real frame through
// page->layout().
QWidget* EmptyPage()
{
    auto* page = new QWidget;
    SetContent(page, Column{}.Margins(0));
    return page;
}

} // namespace

TFormIndividualProfile::TFormIndividualProfile(const TProfileContext& context, QWidget* owner)
    : TCheckInBaseForm(owner),
      FContext(context),
      FSummary(new TProfileSummary(context.ForFields())),
      FNavigation(new TListNavigation),
      FPages(Named<QTabWidget>("tbIndividualProfile")),
      FProfile(new TIndividualProfileFrame(context))
{
    // The order of the tabs must match TPage, whose values are compared with currentIndex and
    // passed to setCurrentIndex.
    FPages->addTab(FProfile, tr("Profile"));
    FPages->addTab(EmptyPage(), tr("Check-In Information"));
    FPages->addTab(EmptyPage(), tr("Check In/Out History"));
    QWidget* side = Column{Grow(FSummary), FNavigation}.AsWidget();
    side->setFixedWidth(190);
    SetContent(Column{MakeRibbon(), Grow(Row{side, Grow(FPages)})}.Margins(6));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    SetDefaultSize(LargeWindowSize);
    SetSaveFormSize(true);
    SetCloseQuery([this] { return MayLeave(); });
    SetKeyPreview([this](const QKeyEvent& key) { return FNavigation->HandleKey(key); });

    OnSignal(FPages, &QTabWidget::currentChanged, this, [this] { LoadCurrentPage(); });
    OnSignal(FNavigation, &TListNavigation::MoveRequested, this, [this](int index) { MoveInProfileList(index); });
    OnSignal(FProfile, &TIndividualProfileFrame::EmailRequested, this, [this](const QString& to) { SendEmail(to); });
    connect(FProfile, &TIndividualProfileFrame::NameChanged, this, &TFormIndividualProfile::ShowName);
    connect(FProfile, &TIndividualProfileFrame::NeedsAttention, this, [this] { FPages->setCurrentIndex(ProfilePage); });

    // Nobody is loaded yet, so the navigation and the title get a defined state here; with an
    // empty name the title is just "Profile".
    ShowName();
    UpdateNavigation();
    FProfile->FocusFirstField();
}

bool TFormIndividualProfile::LoadProfile(const QString& indID)
{
    // The row is read before any member changes, so a missing person leaves the IDs, the mode and
    // the pages of the current one intact.
    const auto row = QueryProfileData(FContext.Data, FContext.Config, indID);
    if (!row) {
        // ShowIndividualProfile loads before it shows the window, so a message at that time has to
        // belong to the owner.
        InfoMessage(tr("Individual Not Found"), tr("This individual is no longer in the database."), {}, {},
                    isVisible() ? this : parentWidget());
        return false;
    }

    FEditMode = TEditMode::emEditing;
    FPerson = {.FamilyID = row->FieldAsString("ind_family_id"), .IndID = indID};
    // Lowering the flags makes each page load again when it is next shown, and keeps the check-in
    // page out of Edited and SaveProfile until it holds this person's data.
    FCheckInLoaded = FHistoryLoaded = false;
    if (FCheckIn)
        FCheckIn->ClearData();
    if (FHistory)
        FHistory->ClearData();
    FProfile->LoadData(*row, indID);
    FSummary->LoadData(*row);
    // Only the tab in front is loaded now; the others wait until they are selected.
    LoadCurrentPage();
    return true;
}

void TFormIndividualProfile::StartNewVisitorProfile(TVisitorType type, const QString& familyID)
{
    const bool joins = !familyID.isEmpty();
    // With family "F12" the visitor gets that ID and etAddFamilyMember; with an empty one, a new
    // ID and etNewFamily. FEditMode keeps its initial emNew, so the first save adds the record.
    FPerson = {.FamilyID = joins ? familyID : NewTimeStampID(),
               .IndID = NewTimeStampID(),
               .VisitorType = type,
               .FamilyEntryType = joins ? TFamilyEntryType::etAddFamilyMember : TFamilyEntryType::etNewFamily};

    std::optional<TRecord> head;
    // `head` stays empty for a new family, for a family without a head and when the head's row is
    // not found. Both StartNewPerson calls receive that result.
    if (const QString headID = joins ? GetFamilyHeadID(FContext.Data, familyID) : QString(); !headID.isEmpty())
        head = QueryProfileData(FContext.Data, FContext.Config, headID);
    FProfile->StartNewPerson(NewVisitorDefaults(FPerson, head, FContext.Settings));
    FSummary->StartNewPerson(type, head);
}

void TFormIndividualProfile::ShowName()
{
    const QString name = FProfile->GetIndividualName();
    FSummary->SetName(name);
    setWindowTitle(name.isEmpty() ? tr("Profile") : tr("Profile of %1").arg(name));
}

void TFormIndividualProfile::LoadCurrentPage()
{
    QWidget* page = FPages->currentWidget();
    if (FPages->currentIndex() == CheckInPage && !FCheckInLoaded) {
        if (!FCheckIn) {
            // The name is passed as a function, so the frame can ask for what the profile page
            // holds at that moment, including edits not yet saved.
            FCheckIn = new TIndividualCheckInInformation(FContext.ForCheckInFrame(),
                                                         [this] { return FProfile->GetIndividualName(); });
            page->layout()->addWidget(FCheckIn);
        }
        // A page that failed to load must not pass for that of a person without allergies.
        FCheckIn->hide();
        if (FEditMode == TEditMode::emNew)
            FCheckIn->StartNewPerson(IndividualID(), FamilyID());
        else
            FCheckIn->LoadData(IndividualID(), FamilyID());
        FCheckIn->show();
        // Set only after loading. If loading throws, the frame stays hidden, a save leaves it out,
        // and opening the tab again makes another attempt.
        FCheckInLoaded = true;
    } else if (FPages->currentIndex() == HistoryPage && !FHistoryLoaded) {
        if (!FHistory) {
            FHistory = new TCheckInHistoryFrame(FContext.Data);
            page->layout()->addWidget(FHistory);
        }
        FHistory->LoadData(IndividualID());
        FHistoryLoaded = true;
    }
}

bool TFormIndividualProfile::Edited() const
{
    // FCheckIn is null until its tab is first opened, so the flag must be tested before the
    // pointer is used.
    return FProfile->Edited() || FSummary->Edited() || (FCheckInLoaded && FCheckIn->DataChanged());
}

bool TFormIndividualProfile::SaveProfile()
{
    if (!FProfile->CheckFields())
        return false;

    // The lambda can end in three ways: by an exception, which RunAction deals with, by returning
    // when the user declines a possible duplicate, or by storing. Only the last one sets the flag,
    // and nothing is marked as saved without it.
    bool saved = false;
    const auto save = [&] {
        TProfileChanges changes = FProfile->Changes();
        FSummary->AddChangesTo(changes);
        if (FCheckInLoaded)
            changes.CheckIn = FCheckIn->Changes();

        if (FEditMode == TEditMode::emEditing)
            FContext.SaveEngine().SaveProfileChanges(IndividualID(), changes);
        else if (ConfirmDuplicateIndividual(FContext.Data, FProfile->FirstName(), FProfile->LastName(),
                                            FContext.Config.UsePreferredName, this))
            FContext.SaveEngine().SaveNewProfile(FPerson, changes);
        else
            return;
        saved = true;
    };
    RunAction(this, save, SaveFailureMessage(this));
    if (!saved)
        return false;

    // From here on the record exists, so a second save must update it under the same ID instead of
    // adding the person again.
    FEditMode = TEditMode::emEditing;
    FProfile->MarkSaved();
    FSummary->MarkSaved();
    if (FCheckInLoaded)
        FCheckIn->MarkSaved();
    return true;
}

void TFormIndividualProfile::SaveAndStay()
{
    if (!SaveProfile())
        return;
    // The save has stamped the record, and may have named the family.
    if (const auto row = QueryProfileData(FContext.Data, FContext.Config, IndividualID()))
        FSummary->LoadLabels(*row);
}

bool TFormIndividualProfile::MayLeave()
{
    if (!Edited())
        return true;
    const int answer = TaskDialogThreeButtons(
        tr("Save Changes"),
        tr("You have made changes to this profile.\n\nDo you want to save these changes before you exit?"), {},
        tr("Save"), tr("No"), tr("Cancel"), TTaskDialogIcon::tiQuestion, this, SecondButton);
    // "No" leaves and drops the edits. "Save" leaves only if saving succeeds; after failed checks,
    // a declined duplicate or an error the window stays, as it does for "Cancel".
    return answer == SecondButton || (answer == FirstButton && SaveProfile());
}

void TFormIndividualProfile::MoveInProfileList(int index)
{
    if (!MayLeave())
        return;
    // The position moves even onto somebody who has been deleted, or the list would end there.
    FContext.ProfileLoader.IndividualListIndex = index;
    UpdateNavigation();
    // value() gives an empty ID for an index outside the list. When the person is gone,
    // LoadProfile has already told the user, so its result is not needed.
    std::ignore = LoadProfile(FContext.ProfileLoader.IndividualIDList.value(index));
}

void TFormIndividualProfile::UpdateNavigation()
{
    const THBProfileLoader& list = FContext.ProfileLoader;
    FNavigation->SetPosition(list.IndividualListIndex, int(list.IndividualIDList.size()));
}

void ShowIndividualProfile(const TProfileContext& context, const QString& indID, QWidget* owner)
{
    if (indID.isEmpty())
        return;
    // The list may be that of an earlier search, in which this person has no place.
    if (THBProfileLoader& list = context.ProfileLoader; list.IndividualIDList.value(list.IndividualListIndex) != indID)
        list.ClearIDList();

    TFormIndividualProfile form(context, OwnerOrActiveWindow(owner));
    if (form.LoadProfile(indID))
        form.ShowModal();
}

} // namespace harbane::checkin
