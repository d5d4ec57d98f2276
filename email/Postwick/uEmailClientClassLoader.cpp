/*
 * Builds the services in two separate stages, each with its own teardown: mail client and
 * accounts, then database and search. The spell checker belongs to neither.
 */
#include "email/Postwick/uEmailClientClassLoader.h"

#include "common/system/VXFolders.h"

namespace harbane::email {

void TLoader::PartialInit(const QString& settingsFolder)
{
    SMTPClient.emplace();
    SMTPSettingsList.emplace(settingsFolder);
    SMTPSettingsList->Initialize();
}

void TLoader::PartialFin()
{
    SMTPClient.reset();
    SMTPSettingsList.reset();
}

bool TLoader::Initialize(TConnectionPrompts& prompts)
{
    Data.emplace(TConnectionPolicy{.SaveSettings = false});
    DBSettings.LoadDBSettings(HB8DatabaseSection);
    // On failure Data stays filled, while Groups and Search are not made.
    if (!Data->StartDBConnection(DBSettings, prompts))
        return false;
    Dictionary.Load(*Data);
    Groups.emplace(*Data);
    Groups->CreateGroupList();
    Search.emplace(*Data, Dictionary, *Groups, ProgramFolder() + "reports/");
    return true;
}

TSpellChecker& TLoader::SpellChecker()
{
    if (!FSpellChecker)
        FSpellChecker.emplace("/usr/share/hunspell/", "/usr/share/mythes/", UserWordsFile());
    return *FSpellChecker;
}

void TLoader::Finalize()
{
    // Search is built from Groups and Data, and Groups from Data, so the users go before what they
    // use.
    Search.reset();
    Groups.reset();
    Data.reset();
}

} // namespace harbane::email
