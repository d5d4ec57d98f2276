#pragma once

#include "common/settings/TOLMDB.h"

#include <QString>
#include <QStringList>

namespace harbane::migrata {

inline const QString SourceSection = QStringLiteral("RQ7DATABASE");
inline const QString& TargetSection = HB8DatabaseSection;

/// The file that the source section names; empty without one, or when it names a hosted database, which the previous
/// generation never had.
QString SavedSourceFile();
/// Names the file in the source section, leaving its other keys alone. Throws EError.
void SaveSourceFile(const QString& file);

/// Whether the name ends in ".rq1db", in any case.
bool IsVersion1FileName(const QString& file);

/// "hh:mm:ss", which starts again after 24 hours.
QString ElapsedText(qint64 milliseconds);

/// Deletes the folder "temp" in `programFolder`, unless one of the database files lies in it. Links inside are
/// removed, and what they point at is left alone. Returns whether nothing is left of it.
bool DeleteTempFolder(const QString& programFolder, const QStringList& databaseFiles);

} // namespace harbane::migrata
