#pragma once

#include "checkin/checkin/desks/ciStaffSearch.h"
#include "checkin/checkin/kiosk/ui/ciTouchForm.h"
#include "checkin/frame/grids/ui/ciGridLoader.h"

#include <QTimer>

class QLineEdit;

namespace harbane {
class TVXMetroSwitch;
class TVXTouchKeyboard;
} // namespace harbane

namespace harbane::checkin {

class TCheckInSystem;
class THBProfileLoader;
class TScannedDataHandler;
struct TRights;
struct TScanOutcome;

struct TStaffDeskServices
{
    TCheckInSystem& Engine;
    TScannedDataHandler& Scanner;
    TGridSources Grids;
    const TRights& Rights;
    THBProfileLoader& Profiles;
    /// Leads through entering a visitor. One who is to be checked in at once comes back as a ScanResult.
    std::function<void(QWidget* owner)> AddNewVisitor;
    /// The description of the station's fingerprint reader; empty when it has none.
    QString FingerprintReader;
};

/// The staffed desk, at which a volunteer finds the adult who brings a family and hands them to the engine.
class TFormStaffCheckIn : public TTouchForm
{
    Q_OBJECT

public:
    TFormStaffCheckIn(TStaffDeskServices services, QWidget* owner);

    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // frmStaffCheckInLayout.cpp
    TLayoutItem BuildSearchTypes();
    TLayoutItem BuildResults();
    TLayoutItem BuildEntry();
    void SetUpGrid();
    void SetUpPrompt();
    void PlacePrompt();

    void SetSearchType(TIndSearchType type);
    void UpdateControls();
    bool PreviewKey(const QKeyEvent& key);
    bool ConfirmClose();

    /// A failure is shown, and leaves the user logged in and the desk as usable as before.
    bool Attempt(const QString& failureText, const std::function<void()>& step);
    void Search(const QString& text);
    void LoadResults(const QString& text);
    void SearchByFingerprint();
    void SelectRow(int step);

    void StartCheckIn();
    void ProcessScan(const TScanOutcome& scan);
    bool OpenFamily(const QString& adultID);
    void AddVisitor();
    void ViewProfile();

    void ShowPrompt(const QString& text);
    void HidePrompt();

    const TStaffDeskServices FServices;
    TAppConfiguration& FConfig;
    TIndSearchType FSearchType = TIndSearchType::istName;
    bool FSearchActive = false;
    QTimer FTimerEntryError{this};

    TGrid* FGrid;
    TGridData FPeople;
    /// In the order of TIndSearchType.
    QList<TKioskButton*> FTypeButtons;
    QLabel* FResults = nullptr;
    QLineEdit* FSearchText = nullptr;
    TKioskButton* FStartSearch = nullptr;
    TVXMetroSwitch* FIncludeDisabled = nullptr;
    TVXMetroSwitch* FAuthorizedOnly = nullptr;
    TVXTouchKeyboard* FKeyboard = nullptr;
    TKioskButton* FStartCheckIn = nullptr;
    TVXPanel* FPromptPanel = nullptr;
    QLabel* FPrompt = nullptr;
};

} // namespace harbane::checkin
