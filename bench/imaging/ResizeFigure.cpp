/*
 * Times the library's resize of a generated 4000 by 3000 JPEG, with Qt's own read, scale and save
 * of the same photo as the yardstick. Both sides start from the file and write the same output
 * path, so each pays for decoding and encoding.
 */
#include "bench/support/Figure.h"
#include "common/bindings/VXLibrary.h"
#include "tests/support/TestFolders.h"

#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>

namespace harbane::bench {
namespace {

using TResizeExport = qint32(const char16_t*, const char16_t*, qint32, qint32, qint32);

/// A photo's worth of detail, so that decoding costs what it costs for a camera's picture.
QString MakePhoto()
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    // The fixed seed gives the same pixels on every run, so that results can be compared.
    QRandomGenerator noise(7);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const int grain = int(noise.bounded(24));
            line[x] = qRgb((x / 16 + grain) % 256, (y / 12 + grain) % 256, ((x + y) / 28 + grain) % 256);
        }
    }
    const QString file = test::TestFolder() + "photo.jpg";
    photo.save(file, "jpeg", 90);
    return file;
}

const TFigure Resize("resize", [] {
    const QString photo = MakePhoto();
    const QString out = test::TestFolder() + "resized.jpg";

    const double qt = MedianMilliseconds(9, [&] {
        QImageReader reader(photo);
        reader.setAutoTransform(true);
        reader.read().scaled(800, 800, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(out, "jpeg", 90);
    });

    TSuiteLibrary library("Pixmend");
    auto& resize = library.Bind<TResizeExport>("tolmResizeImage");
    const double ours = MedianMilliseconds(9, [&] {
        // Any result but 1 ends the figure, so a call that gives up early can't pass as a fast
        // one.
        if (resize(WideText(photo), WideText(out), 800, 800, 3) != 1)
            throw EError("The photo was not resized.");
    });
    // If Qt takes 200 ms, the budget is 800 ms; above 250 ms the cap of 1000 ms applies.
    Report("resize", ours, "ms", std::min(1000.0, 4 * qt));
});

} // namespace
} // namespace harbane::bench
