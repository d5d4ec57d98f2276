/*
 * Packs entries into a zip archive in memory with libzip and returns its bytes. The archive is
 * written to a source over an empty buffer, and that source is read back once the archive is
 * closed.
 */
#include "reports/engine/export/documents/uZipArchive.h"

#include "common/system/VXErrors.h"

#include <QObject>

#include <memory>
#include <zip.h>

namespace harbane::reports {
namespace {

using TSource = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

void Check(bool succeeded)
{
    if (!succeeded)
        throw EError(QObject::tr("The document could not be packed."));
}

TSource SourceOver(const QByteArray& bytes)
{
    // The 0 leaves the bytes with their owner and copies nothing. An entry's content must
    // therefore live until zip_close, which reads it.
    TSource source(zip_source_buffer_create(bytes.isEmpty() ? nullptr : bytes.data(), bytes.size(), 0, nullptr),
                   zip_source_free);
    Check(source != nullptr);
    return source;
}

} // namespace

QByteArray ZipArchive(const QList<TZipEntry>& entries)
{
    // An archive takes over the sources that it is given, so each gets a second owner for our own release.
    const TSource target = SourceOver({});
    // Until it is closed, an exception on the way discards the archive.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(target.get(), ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    Check(archive != nullptr);
    zip_source_keep(target.get());
    for (const TZipEntry& entry : entries) {
        const TSource content = SourceOver(entry.Content);
        Check(zip_file_add(archive.get(), entry.Name, content.get(), ZIP_FL_ENC_UTF_8) >= 0);
        // Only after zip_file_add has succeeded, since a failed call leaves the source with us
        // alone.
        zip_source_keep(content.get());
    }
    Check(zip_close(archive.get()) == 0);
    std::ignore = archive.release(); // closing has freed it

    zip_stat_t status;
    Check(zip_source_stat(target.get(), &status) == 0 && zip_source_open(target.get()) == 0);
    QByteArray bytes(qsizetype(status.size), Qt::Uninitialized);
    Check(zip_source_read(target.get(), bytes.data(), status.size) == bytes.size());
    return bytes;
}

} // namespace harbane::reports
