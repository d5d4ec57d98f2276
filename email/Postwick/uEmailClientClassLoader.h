#pragma once

#include "checkin/frame/ciDataDictionary.h"
#include "common/settings/TOLMDB.h"
#include "email/Postwick/uSpellCheck.h"
#include "email/accounts/uSMTPSettingsList.h"
#include "email/recipients/uRecipientSearch.h"

#include <optional>

namespace harbane::email {

/// Postwick's services. A silent send needs only the mail client and the account list; the editor also needs the
/// database, for the recipient search.
class TLoader
{
public:
    ~TLoader()
    {
        Finalize();
        PartialFin();
    }

    /// The client, then the account list, which reads the account file of `settingsFolder`.
    void PartialInit(const QString& settingsFolder);
    void PartialFin();

    /// Connects to the membership database of tolmdb.ini and reads what the search needs. False when there is no
    /// connection.
    bool Initialize(TConnectionPrompts& prompts);
    void Finalize();

    std::optional<TTOLMSMTPClient> SMTPClient;
    std::optional<TSMTPSettingsList> SMTPSettingsList;

    TTOLMDBSettings DBSettings;
    std::optional<TVXData> Data;
    checkin::TDataDictionary Dictionary;
    std::optional<TGroupData> Groups;
    std::optional<TRecipientSearch> Search;

    /// Made when it is first needed, from the system's dictionaries.
    TSpellChecker& SpellChecker();

private:
    std::optional<TSpellChecker> FSpellChecker;
};

} // namespace harbane::email
