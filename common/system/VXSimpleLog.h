#pragma once

#include <QString>

namespace harbane {

/// Appends "date time: text" to a log file, which stays in Windows-1252 until a text does not fit and is
/// UTF-8 from then on. `inMakerFolder` places the file among the suite's settings. Throws EFileError.
void AddToSimpleLog(const QString& fileName, const QString& text, bool inMakerFolder = false);

/// The date and time as the user's locale writes them in a log.
QString LogTimeStamp();

} // namespace harbane
