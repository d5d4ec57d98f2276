#pragma once

#include <QByteArray>
#include <QString>

namespace harbane {

// The suite's single-byte files and ciphers use Windows-1252. Its five unassigned bytes stand for the
// control characters of the same number, so that any bytes survive the way to a text and back.

/// A character that the code page lacks becomes "?".
QByteArray ToAnsi(QStringView text);
QString FromAnsi(QByteArrayView bytes);
bool FitsAnsi(QStringView text);

inline constexpr QByteArrayView Utf8ByteOrderMark = "\xEF\xBB\xBF";

/// Reads a text file of unknown origin: as UTF-8 when it is marked so or can be, else as Windows-1252.
QString DecodeTextFile(QByteArrayView bytes);

} // namespace harbane
