#pragma once

#include "email/accounts/uSMTPSettingsList.h"

#include <optional>

namespace harbane::email {

/// Postwick's services. A silent send needs only the mail client and the account list.
class TLoader
{
public:
    ~TLoader() { PartialFin(); }

    /// The client, then the account list, which reads the account file of `settingsFolder`.
    void PartialInit(const QString& settingsFolder);
    void PartialFin();

    std::optional<TTOLMSMTPClient> SMTPClient;
    std::optional<TSMTPSettingsList> SMTPSettingsList;
};

} // namespace harbane::email
