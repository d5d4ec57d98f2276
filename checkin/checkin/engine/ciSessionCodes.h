#pragma once

#include <QString>

#include <functional>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

/// What the people who are checked in together have in common.
struct TSessionCodes
{
    QString SecurityCode; ///< on badge and claim ticket; no other open check-in has it
    QString SessionID;    ///< the code and twelve hexadecimal digits; never used again
};

/// Three letters and three digits, neither of which begin with a pair: "KTK470".
QString GenerateSecurityCode();

bool SecurityCodeExists(TVXData& data, const QString& code);

using TCodeSource = std::function<QString()>;

/// Draws until the code is free. It stays free for as long as the caller's transaction lasts.
TSessionCodes GenerateSessionSecurityCodes(TVXData& data, const TCodeSource& draw = GenerateSecurityCode);

} // namespace harbane::checkin
