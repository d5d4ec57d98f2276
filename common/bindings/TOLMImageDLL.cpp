/*
 * Hands picture files to Pixmend's exports and gives back their result codes, or a temporary
 * file's path when the code is ImageSaved. Each call loads the library, binds one export by name
 * and lets the library go on return.
 */
#include "common/bindings/TOLMImageDLL.h"

#include "common/bindings/VXLibrary.h"
#include "common/text/VXIdentifiers.h"

namespace harbane {
namespace {

const QString Pixmend = "Pixmend";

using TEditExport = qint32(const char16_t*, const char16_t*, qint32, qint32, qint32, qint32);
using TCaptureExport = qint32(const char16_t*, qint32, qint32, qint32, qint32);
using TResizeExport = qint32(const char16_t*, const char16_t*, qint32, qint32, qint32);

} // namespace

int CallImageEditor(const QString& inPath, const QString& outPath, const TImageRequest& request)
{
    TSuiteLibrary library(Pixmend);
    // Bind merely casts the address it finds, so the number, order and types of the arguments must
    // match the export exactly; neither compiling nor loading would show a difference.
    return library.Bind<TEditExport>("tolmProcessImageFileToFile")(WideText(inPath), WideText(outPath),
                                                                   request.ForceSquare, request.MaxWidth,
                                                                   request.MaxHeight, request.ImageType);
}

int CallImageCapture(const QString& outPath, const TImageRequest& request)
{
    TSuiteLibrary library(Pixmend);
    // This throws when dxInitialize is missing. The matching dxFinalize runs when `library` goes,
    // after the capture has returned.
    library.Initialize();
    return library.Bind<TCaptureExport>("tolmCaptureImage")(WideText(outPath), request.ForceSquare, request.MaxWidth,
                                                            request.MaxHeight, request.ImageType);
}

int ResizeImageFile(const QString& source, const QString& target)
{
    TSuiteLibrary library(Pixmend);
    return library.Bind<TResizeExport>("tolmResizeImage")(WideText(source), WideText(target), ThumbnailLimits.width(),
                                                          ThumbnailLimits.height(), TImageRequest::Jpeg);
}

std::optional<QString> EditImageToTempJpeg(const QString& inPath, const TImageRequest& request)
{
    const QString outPath = MakeTempFileName(".jpg");
    // Any code other than ImageSaved counts as no picture, and the path is then not passed on.
    return CallImageEditor(inPath, outPath, request) == ImageSaved ? std::optional(outPath) : std::nullopt;
}

std::optional<QString> CaptureImageToTempJpeg(const TImageRequest& request)
{
    const QString outPath = MakeTempFileName(".jpg");
    return CallImageCapture(outPath, request) == ImageSaved ? std::optional(outPath) : std::nullopt;
}

} // namespace harbane
