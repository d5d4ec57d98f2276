#pragma once

#include "email/accounts/uSMTPSettingsList.h"

#include <optional>

namespace harbane::email {

/// The two services of the mail-settings library, for the length of one call.
class TLoader
{
public:
    ~TLoader() { Finalize(); }

    /// The client, then the account list, which reads the account file.
    void Initialize();
    void Finalize();

    std::optional<TTOLMSMTPClient> SMTPClient;
    std::optional<TSMTPSettingsList> SMTPSettingsList;
};

} // namespace harbane::email
