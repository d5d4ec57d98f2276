#pragma once

#include <QString>

namespace harbane {

// Whatever is random here comes from the system's secure generator: pass codes and security codes open families.

QString RandomText(QStringView alphabet, int count);
QString RandomUpperLetters(int count);
QString RandomDigits(int count);

/// Upper case, in groups of 8-4-4-4-12.
QString NewGuidText(bool withBraces);

/// A record id of 16 digits: the day, the millisecond of the day and two random digits.
/// A process never makes the same id twice.
QString NewTimeStampID();

/// A path in the temporary folder that nobody can guess. The extension includes its dot.
QString MakeTempFileName(const QString& extension);

} // namespace harbane
