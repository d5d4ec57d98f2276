#pragma once

#include "checkin/checkin/kiosk/ui/frmKioskImages.h"
#include "checkin/frame/ciAppConfig.h"

#include <memory>

namespace harbane::checkin {

class TCheckInSystem;
class TDataLists;
class TFormCheckIn;
class TScannedDataHandler;

/// What the screens of a check-in mode work with.
struct TModeServices
{
    TCheckInSystem& Engine;
    TScannedDataHandler& Scanner;
    TDataLists& Lists;
    TKioskImageSystem& Backgrounds;
    const TRights& Rights;
    TWaitSystem& Wait;
    /// Opens the options at the page for self check-in, and has the configuration read again.
    std::function<void()> ReviewSelfCheckInOptions;
};

/// Starts and ends the station's three ways of checking in, of which one runs at a time.
///
/// A mode lasts as long as its start screen, the window at which an adult is identified: when that closes, or the user
/// logs out, the mode's other windows close too and the station is free again.
class TCheckInModes : public QObject
{
    Q_OBJECT

public:
    /// Makes a start screen for the owner that it is given, and leaves it to be shown.
    using TScreenMaker = std::function<std::unique_ptr<QDialog>(QWidget* owner)>;

    TCheckInModes(TModeServices services, QWidget& mainWindow);
    ~TCheckInModes() override;

    // Each checks the user's right, asks for the station's events and returns once the start screen is up.
    void StartSelfCheckIn();
    /// The desk hands adults to the engine, and the check-in screen opens above it.
    void StartStaffCheckIn(const TScreenMaker& makeDesk);
    void StartSpeedCheckIn(const TScreenMaker& makeDesk);

    void EndMode();

    void ManageKioskImages();

private:
    bool CheckNoScreenActive() const;
    bool CheckRight(bool right, const QString& systemName) const;
    bool CheckKioskOptions() const;
    void Start(TCheckScreenInTypes mode, const TScreenMaker& makeStartScreen);
    void ShowCheckInScreen(const TScreenMaker& makeStartScreen);
    void CreateKioskScreens();
    TKioskImageServices ImageServices() const;

    const TModeServices FServices;
    TAppConfiguration& FConfig;
    QWidget& FMainWindow;
    // A mode ends from inside the handlers of its own windows, so they stay, closed, until the next one starts.
    std::unique_ptr<QDialog> FStartScreen;
    std::unique_ptr<TFormCheckIn> FCheckInScreen;
};

} // namespace harbane::checkin
