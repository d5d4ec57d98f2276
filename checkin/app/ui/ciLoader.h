#pragma once

#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/ciDataDictionary.h"
#include "checkin/frame/ciMessageHub.h"
#include "checkin/frame/ui/ciStyle.h"
#include "common/data/VXData.h"
#include "common/ui/dialogs/VXPopMessageBox.h"
#include "common/ui/dialogs/VXWait.h"

namespace harbane::checkin {

/// The objects that live as long as the program, each after those that it needs. Making them touches no database.
struct TLoader
{
    TLoader();

    TAppStyle Style;
    TMessageHub Hub;
    TWaitSystem WaitSystem;
    TAppConfiguration AppConfig;
    TVXData Data;
    TTOLMDBSettings DBSettings{HB8DatabaseSection};
    TDataDictionary DataDictionary;
    TVXPopMessageBox PopMessageBox;
};

} // namespace harbane::checkin
