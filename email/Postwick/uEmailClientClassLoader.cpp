#include "email/Postwick/uEmailClientClassLoader.h"

namespace harbane::email {

void TLoader::PartialInit(const QString& settingsFolder)
{
    SMTPClient.emplace();
    SMTPSettingsList.emplace(settingsFolder);
    SMTPSettingsList->Initialize();
}

void TLoader::PartialFin()
{
    SMTPClient.reset();
    SMTPSettingsList.reset();
}

} // namespace harbane::email
