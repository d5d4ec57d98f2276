/*
 * Builds the client and the account list anew on each Initialize; Finalize, which the destructor
 * also calls, drops both.
 */
#include "email/Mailtune/uEmailSettingsClassLoader.h"

#include "common/system/VXFolders.h"

namespace harbane::email {

void TLoader::Initialize()
{
    SMTPClient.emplace();
    SMTPSettingsList.emplace(MakerSettingsFolder());
    SMTPSettingsList->Initialize();
}

void TLoader::Finalize()
{
    SMTPClient.reset();
    SMTPSettingsList.reset();
}

} // namespace harbane::email
