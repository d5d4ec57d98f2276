/*
 * Gathers the membership settings from three places that share one section name: the user's INI
 * file, the system INI file and the csappconfig table. Load overwrites every field, and reads the
 * database last, so an exception there leaves the INI values already replaced.
 */
#include "checkin/people/ciMembershipSettings.h"

#include "checkin/frame/ciAppConfig.h"
#include "common/data/VXData.h"
#include "common/settings/VXIniFile.h"
#include "common/text/VXStrings.h"

namespace harbane::checkin {
namespace {

const QString Section = "FOLKBOOK";

// A missing entry and an empty one are treated alike: both give the fallback.
QString vxReadDBINIString(TVXData& data, const QString& entry, const QString& fallback = {})
{
    const QString setting = ValueAsString(
        data.QueryValue("select ini_setting from csappconfig where ini_section = :section and ini_entry = :entry",
                        {{"section", Section}, {"entry", entry}}));
    return setting.isEmpty() ? fallback : setting;
}

bool vxReadDBINIBoolean(TVXData& data, const QString& entry)
{
    return TextToBool(vxReadDBINIString(data, entry));
}

} // namespace

void THBSettings::Load(TVXData& data, const TAppPaths& paths)
{
    const TIniFile user(paths.HBUserPrefINI);
    DisplayCountry = user.ReadBool(Section, "DisplayCountry");
    DisplayCarrierRoute = user.ReadBool(Section, "DisplayCarrierRoute");
    DisplayDelPoint = user.ReadBool(Section, "DisplayDelPoint");
    HideMiddleName = user.ReadBool(Section, "HideMiddleName");
    HideMaidenName = user.ReadBool(Section, "HideMaidenName");
    SkipCityzip = user.ReadBool(Section, "SkipCityzip");
    StartsOnFirstName = user.ReadBool(Section, "StartsOnFirstName");
    // The fallback repeats the default in the struct, since Load assigns the field even when the
    // file has no such entry.
    EmailSeparator = user.ReadString(Section, "EmailSeparator", ";");

    const TIniFile system(paths.HBSysPrefINI);
    City = system.ReadString(Section, "City");
    State = system.ReadString(Section, "State");
    ZipCode = system.ReadString(Section, "ZipCode");
    CarrierRoute = system.ReadString(Section, "CarrierRoute");
    Country = system.ReadString(Section, "Country");
    AreaCode = system.ReadString(Section, "AreaCode");

    UseCasualName = vxReadDBINIBoolean(data, "UseCasualName");
    UpdateFamilySalution = vxReadDBINIBoolean(data, "UpdateFamilySalution");
    // Trimmed and then given one blank on each side, so that "and" and " and " both become " and
    // ". Without an entry the result is " & ".
    NameConnector = ' ' + Trim(vxReadDBINIString(data, "NameConnector", "&")) + ' ';
}

} // namespace harbane::checkin
