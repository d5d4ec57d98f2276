#include "tools/migrata/mgHostedLogin.h"

#include "common/settings/TOLMDB.h"
#include "common/settings/VXInstallation.h"
#include "tools/migrata/mgSettings.h"

namespace harbane::migrata {

bool LoginToHostedTarget(cloud::TCloudPrompts& prompts)
{
    cloud::TTOLMDBAPIClient client;
    client.AppTypeStr = "HB8";
    client.Initilize();
    client.ApiUrl = InstallationSetting("CONVERTER", "API_URL");
    cloud::TCloudLogin(client, prompts).ShowClientDatabaseLogin();

    TTOLMDBSettings target;
    return target.LoadDBSettings(TargetSection) && target.RDBMS;
}

} // namespace harbane::migrata
