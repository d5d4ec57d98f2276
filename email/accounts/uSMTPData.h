#pragma once

#include "common/mail/smtp/TOLMSMTPClient.h"

namespace harbane::email {

/// The provider presets of the account editor. Their numbers are stored in the account file.
enum class TMailService { None = 0, GMail, Yahoo, AOL, Outlook365, Other };

/// One of the user's mail accounts.
struct TSMTPData : TSMTPSettings
{
    /// The account's position in the list after every save.
    int ID = 0;
    /// 1 for the default account.
    int Default = 0;
    QString Name;
};

/// "Yes" for 1, "No" for 0, the number for anything else.
QString DefaultFlagText(int flag);

} // namespace harbane::email
