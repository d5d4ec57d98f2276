/*
 * Reads from the station's settings whether it still has to be set up, and starts the separate
 * programs for set-up and updating.
 */
#include "checkin/app/ciStartup.h"

#include "common/settings/VXIniFile.h"
#include "common/system/VXFolders.h"
#include "common/system/VXShell.h"

namespace harbane::checkin {

bool ReadStartupMode()
{
    return ReadIniBool(CheckInSettingsFolder() + "rq2userpref.ini", "USERPREF", "STARTUPMODE");
}

bool CheckStartupMode()
{
    if (!ReadStartupMode())
        return true;
    StartSetupWizard();
    return false;
}

void StartSetupWizard()
{
    StartProgram(ProgramFile("Setwise"));
}

void StartSilentUpdateCheck()
{
    StartProgram(ProgramFile("Freshen"), {"/S"});
}

bool StartUpdater()
{
    // Unlike the silent check, this tells the caller whether the program started.
    return StartProgram(ProgramFile("Freshen"));
}

} // namespace harbane::checkin
