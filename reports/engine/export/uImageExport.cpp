/*
 * Renders pages as pictures in memory. The formats for a single picture share WriteImage, which
 * takes the first page of the selection, while WriteTiff adds page after page to one file.
 * OpenTiff gives libtiff a set of callbacks that work on a QBuffer in place of a file, and the
 * TIFF must be closed before the buffer's bytes are taken.
 */
#include "reports/engine/export/uImageExport.h"

#include "reports/engine/pages/uPagePainter.h"

#include <QBuffer>
#include <QImageWriter>

#include <tiffio.h>

namespace harbane::reports {
namespace {

// A quality of -1 leaves the setting to Qt's default for the format.
QByteArray WriteImage(const TPageSelection& pages, const TExportOptions& options, const char* format, int quality = -1)
{
    QBuffer buffer;
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(TPagePainter().RenderPage(pages.Page(0), options.DotsPerInch, options.Limits)))
        throw EError(QObject::tr("The picture cannot be made: %1").arg(writer.errorString()));
    return buffer.data();
}

using TTiff = std::unique_ptr<TIFF, decltype(&TIFFClose)>;

// The handle is the address that OpenTiff passes to TIFFClientOpen, so the buffer must not move or
// die while the TIFF is open.
QBuffer& BufferOf(thandle_t handle)
{
    return *static_cast<QBuffer*>(handle);
}

TTiff OpenTiff(QBuffer& buffer)
{
    const auto read = [](thandle_t handle, void* data, tmsize_t size) -> tmsize_t {
        return BufferOf(handle).read(static_cast<char*>(data), size);
    };
    const auto write = [](thandle_t handle, void* data, tmsize_t size) -> tmsize_t {
        return BufferOf(handle).write(static_cast<const char*>(data), size);
    };
    const auto seek = [](thandle_t handle, toff_t offset, int from) -> toff_t {
        QBuffer& file = BufferOf(handle);
        // The offset type is unsigned, so it is cast back to allow steps backwards. A failed seek
        // returns -1, which is libtiff's sign for an error.
        const qint64 origin = from == SEEK_SET ? 0 : from == SEEK_CUR ? file.pos() : file.size();
        return file.seek(origin + qint64(offset)) ? file.pos() : -1;
    };
    // Does nothing, as the buffer belongs to the caller, who still needs its contents.
    const auto close = [](thandle_t) { return 0; };
    const auto size = [](thandle_t handle) -> toff_t { return BufferOf(handle).size(); };
    // Writing alone is not enough: to chain a further page, libtiff goes back to the directories
    // it has already written.
    buffer.open(QIODevice::ReadWrite);
    return {TIFFClientOpen("report", "w", &buffer, read, write, seek, close, size, nullptr, nullptr), TIFFClose};
}

bool AddTiffPage(TIFF* tiff, QImage image, double dotsPerInch)
{
    // Gives three bytes a pixel without alpha, which is the layout that the tags below declare.
    image.convertTo(QImage::Format_RGB888);
    // The tags must be set before the first scanline, which fixes the layout of the page.
    const std::pair<ttag_t, int> tags[] = {{TIFFTAG_SUBFILETYPE, FILETYPE_PAGE},
                                           {TIFFTAG_IMAGEWIDTH, image.width()},
                                           {TIFFTAG_IMAGELENGTH, image.height()},
                                           {TIFFTAG_BITSPERSAMPLE, 8},
                                           {TIFFTAG_SAMPLESPERPIXEL, 3},
                                           {TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB},
                                           {TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG},
                                           {TIFFTAG_COMPRESSION, COMPRESSION_LZW},
                                           {TIFFTAG_ROWSPERSTRIP, 64},
                                           {TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH}};
    for (const auto& [tag, value] : tags)
        TIFFSetField(tiff, tag, value);
    // Kept out of the table because the library reads this argument as a double, and the table
    // holds ints.
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, dotsPerInch);
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, dotsPerInch);
    // Rows go in from top to bottom, since LZW strips cannot be written in arbitrary order.
    for (int row = 0; row < image.height(); ++row)
        if (TIFFWriteScanline(tiff, image.scanLine(row), row) < 0)
            return false;
    // Finishes this page and leaves the TIFF ready for the next one.
    return TIFFWriteDirectory(tiff) == 1;
}

} // namespace

QByteArray WriteBmp(const TPageSelection& pages, const TExportOptions& options)
{
    return WriteImage(pages, options, "bmp");
}

QByteArray WriteJpeg(const TPageSelection& pages, const TExportOptions& options)
{
    return WriteImage(pages, options, "jpeg", 90);
}

QByteArray WritePng(const TPageSelection& pages, const TExportOptions& options)
{
    return WriteImage(pages, options, "png");
}

QByteArray WriteTiff(const TPageSelection& pages, const TExportOptions& options)
{
    // Declared before the TIFF so that it is destroyed after it; closing still writes to the
    // buffer when a page throws.
    QBuffer buffer;
    TTiff tiff = OpenTiff(buffer);
    TPagePainter painter;
    pages.ForEach([&](const TPreparedPage& page) {
        QImage image = painter.RenderPage(page, options.DotsPerInch, options.Limits);
        if (!tiff || !AddTiffPage(tiff.get(), std::move(image), options.DotsPerInch))
            throw EError(QObject::tr("The TIFF file cannot be made."));
    });
    // Closing writes what libtiff still holds back, so it must come before the bytes are taken.
    tiff.reset();
    return buffer.data();
}

} // namespace harbane::reports
