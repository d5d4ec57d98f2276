#include "checkin/app/ciStartup.h"
#include "checkin/app/ui/ciLoader.h"
#include "checkin/app/ui/frmCheckInMain.h"
#include "checkin/app/ui/tiles/ciTileControl.h"
#include "checkin/frame/security/ui/frmManageUsers.h"
#include "checkin/frame/ui/ciMessages.h"
#include "common/system/VXFolders.h"
#include "common/ui/VXIcons.h"
#include "common/ui/forms/VXPanel.h"

#include <QFile>
#include <QToolButton>

namespace harbane::checkin {
namespace {

/// Disabled without an action.
QToolButton* BarButton(const QString& caption, const QString& icon, std::function<void()> action)
{
    auto* button = new QToolButton;
    button->setText(caption);
    button->setIcon(Icon(icon));
    button->setIconSize({20, 20});
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setMinimumHeight(44);
    button->setEnabled(bool(action));
    OnClick(button, std::move(action));
    return button;
}

TVXPanel* ActionBar(const TLayoutItem& buttons)
{
    auto* bar = new TVXPanel;
    SetContent(bar, buttons.Spacing(8).Margins({8, 2, 8, 2}));
    return bar;
}

} // namespace

/// A tile that is not named here is shown disabled.
TFormCheckInMain::TTileActions TFormCheckInMain::TileActions()
{
    using T = TTileID;
    return {
        {T::StartCheckIn, [this] { FTiles->ShowDetail(TTilePlace::CheckIn); }},
        {T::StartCheckOut, [this] { FTiles->ShowDetail(TTilePlace::CheckOut); }},
        {T::LoginLogout, [this] { FSession.ToggleLogin(); }},

        {T::ViewUsers, [this] { ShowViewUsers(this); }},
        {T::Authorization, [this] { FTiles->ShowDetail(TTilePlace::Authorization); }},
        {T::SecuritySystem, [this] { ShowUserSecurity(); }},
    };
}

TVXPanel* TFormCheckInMain::TopActionBar()
{
    return ActionBar(Row{
        BarButton(tr("Exit"), "power", [this] { FSession.EndApp(); }),
        BarButton(tr("About"), "info-circle", {}),
        Stretch(),
        BarButton(tr("Help"), "question-circle", {}),
        BarButton(tr("Theme"), "palette", [this] { FLoader.Style.ShowThemeOptions(this); }),
        BarButton(tr("Options"), "sliders", {}),
    });
}

TVXPanel* TFormCheckInMain::BottomActionBar()
{
    QToolButton* update = BarButton(tr("Check for Update"), "cloud-download", [this] { CheckForUpdate(); });
    update->setEnabled(QFile::exists(ProgramFile("Freshen")));
    return ActionBar(Row{
        update,
        BarButton(tr("Configure Database"), "database-gear", [this] { FSession.ConfigureDatabase(); }),
        Stretch(),
    });
}

void TFormCheckInMain::ShowUserSecurity()
{
    TFormManageUsers(FLoader.SecuritySystem, FLoader.AppConfig, {}, this).ShowModal();
    FSession.ReloadRights();
}

void TFormCheckInMain::CheckForUpdate()
{
    if (!StartUpdater())
        throw EError(tr("The updater could not be started."));
    FSession.EndApp();
}

} // namespace harbane::checkin
