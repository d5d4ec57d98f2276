/*
 * Opens the windows of the report library by binding one of its exported functions by name. Both
 * public functions go through CallReportLibrary, which makes a library object for that one call
 * and turns a library error into a log entry and a message. They differ in the export, in the
 * category they pass and in the test of the user's right.
 */
#include "checkin/checkin/labels/ui/ciReportLibrary.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/security/ciRights.h"
#include "checkin/frame/ui/ciMessages.h"
#include "common/bindings/VXLibrary.h"
#include "common/system/VXErrorSystem.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

namespace harbane::checkin {
namespace {

using TShowReports = void(const char16_t* extraParameter, const char16_t* userID, const char16_t* category);

void CallReportLibrary(const char* exportName, const QString& userID, const char16_t* category, QWidget* owner)
{
    try {
        TSuiteLibrary library("Printhold");
        TShowReports& show = library.Bind<TShowReports>(exportName);
        library.Initialize();
        // The library object lives until the end of the try block, and so outlasts the window that
        // this call shows.
        show(u"", WideText(userID), category);
    } catch (const ELibraryError& error) {
        // Only library errors end here; another exception goes on to the caller.
        LogException(error);
        InfoMessage(QObject::tr("Reports"), QObject::tr("The report library could not be loaded."), {}, error.Message(),
                    owner);
    }
}

} // namespace

void ShowReportManager(const TRights& rights, const TAppConfiguration& config, QWidget* owner)
{
    // Tested before the library is touched, so a user without the right gets the message below and
    // nothing is loaded.
    if (rights.bAccessReports) {
        CallReportLibrary("LoadCheckInReportManager", config.UserID, u"", owner);
        return;
    }
    TaskMessage(QObject::tr("User Security"),
                QObject::tr("Your current user security level does not allow you to access the reporting features of "
                            "Check-In."),
                SecurityAdvice(), {}, TTaskDialogIcon::tiInformation, owner);
}

void ShowUserSecurityReport(const TAppConfiguration& config, QWidget* owner)
{
    CallReportLibrary("LoadUserSecurityReport", config.UserID, u"47", owner);
}

} // namespace harbane::checkin
