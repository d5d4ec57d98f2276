/*
 * Encodes a picture as GIF bytes in memory, as one palette and one palette index per pixel. A
 * picture of at most 256 colours keeps them exactly; any other goes through giflib's quantizer,
 * which wants red, green and blue in separate arrays. The rows of indices are then handed to
 * giflib, whose output a callback collects in a byte array.
 */
#include "imaging/uGifWriter.h"

#include "imaging/uImageUtils.h"

#include <QHash>
#include <QObject>

#include <memory>
#include <vector>

#include <gif_lib.h>

namespace harbane::imaging {
namespace {

// UserData is the pointer given to EGifOpen. Returning the full count tells giflib that the write
// succeeded.
int AppendTo(GifFileType* file, const GifByteType* bytes, int count)
{
    static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

[[noreturn]] void Fail(int error)
{
    throw EPictureError(QObject::tr("The GIF could not be written: %1").arg(GifErrorString(error)));
}

// Closes the file when an exception unwinds; the error is dropped because another is already on
// its way.
struct TCloseGif
{
    void operator()(GifFileType* file) const
    {
        int ignored = 0;
        EGifCloseFile(file, &ignored);
    }
};

struct TFreeMap
{
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

/// The picture's own colours when it has no more than a GIF can hold; the quantizer would round them off.
bool ExactPalette(const QImage& rgb, ColorMapObject& palette, std::vector<GifByteType>& indices)
{
    QHash<QRgb, GifByteType> known;
    size_t at = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        // Fetched row by row, because Qt pads rows to four bytes: five pixels take 16 bytes, not
        // 15.
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x, ++at) {
            const QRgb colour = qRgb(line[x * 3], line[x * 3 + 1], line[x * 3 + 2]);
            auto found = known.constFind(colour);
            if (found == known.cend()) {
                // The 257th distinct colour ends the attempt. The entries filled so far do no
                // harm, as the quantizer overwrites them.
                if (known.size() == palette.ColorCount)
                    return false;
                // The size before the insertion is the next free index, 0 to 255, so it fits in a
                // byte.
                const auto index = GifByteType(known.size());
                palette.Colors[index] = {GifByteType(qRed(colour)), GifByteType(qGreen(colour)),
                                         GifByteType(qBlue(colour))};
                found = known.insert(colour, index);
            }
            indices[at] = *found;
        }
    }
    return true;
}

} // namespace

QByteArray EncodeGif(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const auto width = unsigned(rgb.width());
    const auto height = unsigned(rgb.height());
    const size_t pixels = size_t(width) * height;

    std::vector<GifByteType> red(pixels), green(pixels), blue(pixels), indices(pixels);
    for (unsigned y = 0; y < height; ++y) {
        const uchar* line = rgb.constScanLine(int(y));
        for (unsigned x = 0; x < width; ++x) {
            const size_t at = size_t(y) * width + x;
            red[at] = line[x * 3];
            green[at] = line[x * 3 + 1];
            blue[at] = line[x * 3 + 2];
        }
    }
    int colours = 256;
    // giflib takes only powers of two as the size of a map. Entries that no colour claims stay
    // black.
    std::unique_ptr<ColorMapObject, TFreeMap> palette(GifMakeMapObject(colours, nullptr));
    if (!palette)
        Fail(E_GIF_ERR_NOT_ENOUGH_MEM);
    if (!ExactPalette(rgb, *palette, indices)
        && GifQuantizeBuffer(width, height, &colours, red.data(), green.data(), blue.data(), indices.data(),
                             palette->Colors)
               == GIF_ERROR)
        Fail(E_GIF_ERR_NOT_ENOUGH_MEM);

    // Declared before `file` and so destroyed after it: closing still appends to these bytes, also
    // on failure.
    QByteArray bytes;
    int error = 0;
    std::unique_ptr<GifFileType, TCloseGif> file(EGifOpen(&bytes, AppendTo, &error));
    if (!file)
        Fail(error);
    // The palette belongs to the screen, so the image descriptor passes null for a map of its own.
    if (EGifPutScreenDesc(file.get(), int(width), int(height), 8, 0, palette.get()) == GIF_ERROR
        || EGifPutImageDesc(file.get(), 0, 0, int(width), int(height), false, nullptr) == GIF_ERROR)
        Fail(file->Error);
    for (unsigned y = 0; y < height; ++y) {
        if (EGifPutLine(file.get(), &indices[size_t(y) * width], int(width)) == GIF_ERROR)
            Fail(file->Error);
    }
    // Released first, so that the deleter cannot close it a second time, and closed by hand
    // because the last write can fail too.
    if (EGifCloseFile(file.release(), &error) == GIF_ERROR)
        Fail(error);
    return bytes;
}

} // namespace harbane::imaging
