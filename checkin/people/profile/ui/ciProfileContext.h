/*
 * Bundles the services that profile code works with, and cuts from them the smaller contexts that
 * fields, frames, grids and saving take. It holds references only, so a copy is cheap, but the
 * objects behind it must outlive every copy.
 */
#pragma once

#include "checkin/frame/grids/ui/ciGridLoader.h"
#include "checkin/people/lists/ciValueList.h"
#include "checkin/people/profile/save/ciProfileSave.h"
#include "checkin/people/profile/settings/ui/ciCheckInFrameContext.h"

namespace harbane::checkin {

class THBProfileLoader;

/// What a profile needs of the rest of the program.
struct TProfileContext
{
    TVXData& Data;
    TAppConfiguration& Config;
    TDataDictionary& Dictionary;
    const THBSettings& Settings;
    const TRights& Rights;
    TMessageHub& Hub;
    TWaitSystem& Wait;
    THBProfileLoader& ProfileLoader;
    const TCheckInFrameServices& Services;

    // The values are matched by position, which differs between these: ForGrids passes Dictionary
    // before Config.
    TFieldContext ForFields() const { return {Data, Config, Dictionary}; }
    TCheckInFrameContext ForCheckInFrame() const { return {Data, Config, Dictionary, Rights, Hub, Services}; }
    TGridSources ForGrids() const { return {Data, Dictionary, Config, Wait}; }
    TProfileSave SaveEngine() const { return {Data, Config, Dictionary, Settings}; }
};

} // namespace harbane::checkin
