#pragma once

#include "reports/engine/pages/uPreparedPages.h"

#include <functional>

namespace harbane::checkin {
struct TReportInfo;
}

namespace harbane::reports {

/// The largest side of a report's page picture, and the region kept of a larger one (turned for a wide picture).
constexpr int PreviewImageLimit = 1056;
constexpr QSize PreviewImageRegion(816, 1056);

/// The picture that stands in for every photo and logo of an anonymised page.
inline const QString PlaceholderPictureFile = QStringLiteral("default_img.jpg");

/// A placeholder of the same length as the text, from a paragraph of Latin filler, or 9,999.99 (in the default
/// number format) for a text that starts with "$" or a digit. Line breaks and outer blanks are dropped first.
QString AnonymizeText(const QString& text);

/// The page with its data replaced: every text, rich text and barcode carries placeholder text, every picture
/// becomes `placeholder`, and charts are gone. Texts that the report writes itself, such as page numbers, stay.
TPreparedPage AnonymizedPage(const TPreparedPage& page, const TPicture& placeholder);

/// The top left `width` × `height` pixels of the picture. The region at (x, y) stays where it is, so whatever the
/// start, what is kept is the top left part.
QImage CropBitmap(const QImage& bitmap, int x, int y, int width, int height);

/// Keeps only the top left region of a page picture that is larger than the limit, in the same file as PNG.
/// Throws EFileError when it cannot be written back.
void LimitPreviewImageSize(const QString& fileName);

/// Writes the first page as a PNG, whatever the name's extension, and limits its size. Throws EError.
bool ExportFirstPageToPng(const QString& fileName, const TPreparedPages& pages);

/// The picture of a report's first page, anonymised when asked: the placeholder picture is then read from
/// `reportsFolder`. Only the picture is written, so no copy of the real pages is left anywhere. Throws EError.
void CreateReportPreviewImage(const TPreparedPages& pages, const QString& fileName, bool anonymize,
                              const QString& reportsFolder);

/// Renders a report's picture into the working file that it is given.
using TRenderPreviewImage = std::function<void(const QString& workingFile)>;

/// Makes the sample picture of a report with a template file, beside that file in `reportsFolder`: `render` writes
/// the page picture into a working file below `tempFolder`, which the image library then fits into a thumbnail.
/// Gives 1 when the thumbnail was written and -1 otherwise; the working files are removed in either case.
/// Throws what `render` throws, and ELibraryError without the image library.
int CreateReportThumbnail(const checkin::TReportInfo& report, const QString& reportsFolder, const QString& tempFolder,
                          const TRenderPreviewImage& render);

} // namespace harbane::reports
