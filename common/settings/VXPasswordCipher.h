#pragma once

#include <QString>

namespace harbane {

enum class TCipherForm { Hex, Base64OfHex };
enum class TCipherDirection { Encrypt, Decrypt };

/// Enciphers a text as tolmdb.ini holds it: PKCS #5 PBES1 with MD5 and DES, under the password and salt of
/// installation.ini. A text that cannot be deciphered gives an empty one. Throws EError when that file lacks them.
QString CipherString(const QString& text, TCipherForm form, TCipherDirection direction);

} // namespace harbane
