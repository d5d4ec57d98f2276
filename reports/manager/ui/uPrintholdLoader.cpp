/*
 * Opens the database and loads rights and reports for the report manager, then runs its window.
 * RunReportManager creates the loader, calls Initialize and goes on only if that succeeds, since
 * the window works on the loader's data, rights and catalogue. The steps run inside RunAction, and
 * flags set within its lambdas carry success out.
 */
#include "reports/manager/ui/uPrintholdLoader.h"

#include "common/settings/VXIniFile.h"
#include "common/system/VXErrorSystem.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXApplication.h"
#include "common/ui/database/VXConnectionDialogs.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "reports/manager/ui/frmReportManager.h"

namespace harbane::reports {
namespace {

/// The library asks for another file only while the user wants to pick one, writes no setting back, and its work
/// tables end with its connection.
TConnectionPolicy LibraryPolicy()
{
    return {.AppType = TAppType::appHB,
            .BusyTimeout = std::chrono::milliseconds(2000),
            .CheckExtension = false,
            .SaveSettings = false,
            .TemporaryWorkTables = true,
            .FileDialogTitle = QObject::tr("Choose the Harbane Database")};
}

} // namespace

// Prepares settings and theme only; the connection is started by Initialize.
TPrintholdLoader::TPrintholdLoader(const QString& userID)
    : Data(LibraryPolicy()), Catalogue(Data, Config, UserPrefINI())
{
    Config.SetupAppConfig();
    Config.UserID = userID;
    Style.LoadCurrentAppTheme();
}

bool TPrintholdLoader::Initialize(QWidget* owner)
{
    DBSettings.LoadDBSettings(HB8DatabaseSection);
    TConnectionDialogs dialogs;
    // A failure is told here once, as "Database Problem", and ends the call.
    dialogs.ConnectErrorHandler = [](const EDatabaseError& error) { LogException(error); };
    // Stays false if the start throws or the user gives up, so both lead to the same message.
    bool connected = false;
    RunAction(owner, [&] { connected = Data.StartDBConnection(DBSettings, dialogs) && Data.Connected(); });
    if (!connected) {
        TaskMessage(QObject::tr("Database Problem"), QObject::tr("Cannot connect to the database."), {}, {},
                    TTaskDialogIcon::tiError, owner);
        return false;
    }
    bool loaded = false;
    RunAction(owner, [&] {
        // Needs the open connection. A known user gets the ID as the rights hold it, while an
        // unknown one keeps the ID that was passed in.
        Rights = TReportRights(Data, Config.UserID);
        if (Rights.UserExists())
            Config.UserID = Rights.UserID();
        Config.UserName = Rights.UserName();
        Config.UserEmail = Rights.UserEmail();
        Catalogue.Initialize();
        // Reached only if nothing above threw, so a half-loaded state is reported as a failure.
        loaded = true;
    });
    return loaded;
}

bool TPrintholdLoader::ShowReportTools() const
{
    // Read from the file on each call, so a changed setting counts without a restart.
    return ReadIniBool(Config.CIUserPrefINI, "CIAPPCONFIG", "EDIT_REPORT_TOOLS");
}

void RunReportManager(const QString& extraParameter, const QString& userID, const QString& selection)
{
    RunAction(nullptr, [&] {
        // Declared before the window that uses it, and therefore destroyed after it.
        TPrintholdLoader loader(userID);
        if (!loader.Initialize(nullptr))
            return;
        TFormReportManager manager(loader, extraParameter, selection);
        ApplySystemFont(manager);
        loader.Style.ApplyTo(&manager);
        manager.Run();
    });
}

} // namespace harbane::reports
