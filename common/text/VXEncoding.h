#pragma once

#include <QString>

namespace harbane {

/// The MD5 digest of the text's UTF-8 bytes, as 32 hexadecimal digits in upper case.
QString MD5Hex(const QString& text);

/// Base64 of the text's UTF-8 bytes.
QString Base64Encode(const QString& text);

/// The text as a JSON string, with its quotes.
QByteArray JsonString(const QString& text);

} // namespace harbane
