#include "checkin/app/ui/ciLoader.h"

namespace harbane::checkin {

TLoader::TLoader()
{
    AppConfig.SetupAppConfig();
}

} // namespace harbane::checkin
