// The export of the mail-settings library: the account manager, for a program that does not send mail itself. Each
// call reads the account file afresh, and every change is saved before it returns.

#include "common/ui/VXHostApplication.h"
#include "email/Mailtune/uEmailSettingsClassLoader.h"
#include "email/accounts/ui/frmEmailSettingsList.h"

#define EXPORT extern "C" [[gnu::visibility("default")]]

EXPORT void ConfigureSettings()
{
    using namespace harbane;
    RunExport(false, [] {
        const THostApplication application(THostApplication::TNeeds::Windows);
        if (!application.Ready())
            return false;
        email::TLoader loader;
        loader.Initialize();
        email::ConfigureSettingsV2(*loader.SMTPSettingsList, *loader.SMTPClient, {});
        return true;
    });
}
