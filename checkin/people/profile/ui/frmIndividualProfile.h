#pragma once

#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/people/profile/ui/ciProfileContext.h"

class QMenu;
class QTabWidget;

namespace harbane::checkin {

class TCheckInHistoryFrame;
class TIndividualCheckInInformation;
class TIndividualProfileFrame;
class TListNavigation;
class TProfileSummary;

/// Shows and edits one person. Each page is loaded once for a person, and one save stores them all or nothing.
class TFormIndividualProfile : public TCheckInBaseForm
{
    Q_OBJECT

public:
    TFormIndividualProfile(const TProfileContext& context, QWidget* owner);

    /// False, after telling the user, when there is no such person; the window then keeps what it shows.
    [[nodiscard]] bool LoadProfile(const QString& indID);
    /// On a window that has shown nobody yet. Without a family, the visitor starts a new one.
    void StartNewVisitorProfile(TVisitorType type, const QString& familyID = {});

    const QString& IndividualID() const { return FPerson.IndID; }
    const QString& FamilyID() const { return FPerson.FamilyID; }
    /// A new profile switches to editing with its first save.
    TEditMode EditMode() const { return FEditMode; }

private:
    enum TPage { ProfilePage, CheckInPage, HistoryPage };

    QWidget* MakeRibbon();
    void ShowName();
    void LoadCurrentPage();

    bool Edited() const;
    bool SaveProfile();
    void SaveAndStay();
    /// Asks about unsaved changes, and returns whether the window may leave this person.
    bool MayLeave();
    void MoveInProfileList(int index);
    void UpdateNavigation();

    void FillEmailMenu(QMenu& menu);
    void SendEmail(const QString& addresses);

    const TProfileContext FContext;
    TNewProfile FPerson;
    TEditMode FEditMode = TEditMode::emNew;

    TProfileSummary* const FSummary;
    TListNavigation* const FNavigation;
    QTabWidget* const FPages;
    TIndividualProfileFrame* const FProfile;
    // Made when their pages are first shown.
    TIndividualCheckInInformation* FCheckIn = nullptr;
    TCheckInHistoryFrame* FHistory = nullptr;
    bool FCheckInLoaded = false;
    bool FHistoryLoaded = false;
};

/// Opens a person's profile, modally.
void ShowIndividualProfile(const TProfileContext& context, const QString& indID, QWidget* owner = nullptr);

} // namespace harbane::checkin
