#pragma once

#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/ciDataDictionary.h"
#include "checkin/frame/ciMessageHub.h"
#include "common/data/VXData.h"

namespace harbane::checkin {

/// The objects that live as long as the program, each after those that it needs. Making them touches no database.
struct TLoader
{
    TLoader();

    TMessageHub Hub;
    TAppConfiguration AppConfig;
    TVXData Data;
    TTOLMDBSettings DBSettings{HB8DatabaseSection};
    TDataDictionary DataDictionary;
};

} // namespace harbane::checkin
