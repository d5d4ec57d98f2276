#include "checkin/app/ui/ciLoader.h"

namespace harbane::checkin {

TLoader::TLoader()
{
    Style.LoadCurrentAppTheme();
    AppConfig.SetupAppConfig();
}

void TLoader::InitializeAfterConnect()
{
    AppConfig.SQLFolder = AppConfig.CIAppPath + "sql/" + Data.Dialect().Name() + '/';
    DataDictionary.Load(Data);
    HBSettings.Load(Data, AppConfig);
    ActionCodeSystem.Initialize();
    Rooms.Initialize();
    ReportLoader.Initialize();
    IndividualSystem.Clear();
    AppConfig.EventTitles = {QObject::tr("Worship Service"), DataDictionary.GetDescription(7),
                             DataDictionary.GetDescription(10), DataDictionary.GetDescription(579)};
}

} // namespace harbane::checkin
