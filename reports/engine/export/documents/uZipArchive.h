#pragma once

#include <QByteArray>
#include <QList>

namespace harbane::reports {

struct TZipEntry
{
    QByteArray Name;
    QByteArray Content;
};

/// Packs in memory. Throws EError.
QByteArray ZipArchive(const QList<TZipEntry>& entries);

} // namespace harbane::reports
