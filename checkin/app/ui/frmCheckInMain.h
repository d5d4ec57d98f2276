/*
 * Declares the main window, which joins the session, the check-in modes and the tiles around one
 * loader. The loader is held by reference and must outlive the window. Members are initialised in
 * the order of their declaration, and several depend on those above them.
 */
#pragma once

#include "checkin/app/ciTiles.h"
#include "checkin/app/options/ui/frmSystemOptions.h"
#include "checkin/app/ui/ciSession.h"
#include "checkin/checkin/kiosk/ui/ciCheckInModes.h"

#include <QWidget>

#include <functional>
#include <map>

class QLabel;

namespace harbane {
class TVXLed;
class TVXPanel;
} // namespace harbane

namespace harbane::checkin {

class TTileControl;

/// DivazAr's main window: the tiles that the user's rights allow, between two action bars and above the status bar.
class TFormCheckInMain : public QWidget
{
    Q_OBJECT

public:
    explicit TFormCheckInMain(TLoader& loader);

    TSession& Session() { return FSession; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    using TTileActions = std::map<TTileID, std::function<void()>>;

    void SetupMainLayout();
    void ApplyThemeColors();
    void ShowUser();
    void EnableTilesByRights();
    void UpdateLoginTile();
    void ShowDatabaseStatus();

    // frmCheckInMainActions.cpp
    TTileActions TileActions();
    TModeServices ModeServices();
    TVXPanel* TopActionBar();
    TVXPanel* BottomActionBar();
    void ShowOptions(TOptionsPageIndex page = TOptionsPageIndex::Kiosk);
    void ShowUserSecurity();
    void CheckForUpdate();

    TLoader& FLoader;
    // Receives a window that is still being built, so its constructor may keep the reference but
    // not use the window's widgets.
    TSession FSession{FLoader, *this};
    TCheckInModes FModes{ModeServices(), *this};
    // Kept after the clicks are wired, because EnableTilesByRights looks each tile up in it.
    TTileActions FTileActions;
    bool FFirstShow = true;

    TTileControl* FTiles;
    TVXPanel* FTopBar;
    TVXPanel* FBottomBar;
    TVXPanel* FStatusBar;
    TVXLed* FDatabaseLamp;
    QLabel* FDatabaseStatus;
    QLabel* FUserStatus;
};

} // namespace harbane::checkin
