#include "checkin/app/ui/ciLoader.h"

namespace harbane::checkin {

TLoader::TLoader()
{
    Style.LoadCurrentAppTheme();
    AppConfig.SetupAppConfig();
}

} // namespace harbane::checkin
