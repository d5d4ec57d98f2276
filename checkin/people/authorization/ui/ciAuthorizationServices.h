#pragma once

#include "checkin/frame/grids/ui/ciGridLoader.h"

#include <functional>

namespace harbane::checkin {

class TAppConfiguration;
class THBProfileLoader;
class TMessageHub;
struct TRights;

/// What the windows that decide who may collect whom need of the station.
struct TAuthorizationServices
{
    TGridSources Grids;
    /// Its ActiveFormType says which window a scan is for.
    TAppConfiguration& Config;
    const TRights& Rights;
    const THBProfileLoader& Profiles;
    TMessageHub& Hub;
    /// Hands the text of a key press to the scan parser.
    std::function<void(const QString& text)> ScanKey;
};

} // namespace harbane::checkin
