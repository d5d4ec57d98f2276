#pragma once

#include <QString>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

struct TAppPaths;

/// The membership program's settings for showing and making people and families. Check-In only reads them.
struct THBSettings
{
    void Load(TVXData& data, const TAppPaths& paths);

    // The user's

    bool DisplayCountry = false;
    bool DisplayCarrierRoute = false;
    bool DisplayDelPoint = false;
    bool HideMiddleName = false;
    bool HideMaidenName = false;
    bool SkipCityzip = false;
    bool StartsOnFirstName = false;
    QString EmailSeparator = ";";

    // What a new address starts with

    QString City;
    QString State;
    QString ZipCode;
    QString CarrierRoute;
    QString Country;
    QString AreaCode;

    // The church's

    bool UseCasualName = false;
    bool UpdateFamilySalution = false;
    /// Stands between two first names, and includes its blanks.
    QString NameConnector = " & ";
};

} // namespace harbane::checkin
