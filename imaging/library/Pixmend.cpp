// The exports of libPixmend.so: the picture editor, the resizer and the photo capture window, for any program.
//
// Texts are UTF-16 and end in a zero; a null pointer is the empty text. A relative path is taken from the working
// folder. Windows are modal, on the calling thread, in the host's application or in one that the library makes.

#include "common/ui/VXHostApplication.h"
#include "imaging/uCameras.h"
#include "imaging/uImageResizerClass.h"
#include "imaging/ui/uImageCaptureClass.h"
#include "imaging/ui/uImageEditorClass.h"

#define PIXMEND_EXPORT extern "C" [[gnu::visibility("default")]]

namespace {

using namespace harbane;
using namespace harbane::imaging;

QString Text(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

} // namespace

/// 1 when the user saved the edited picture as a JPEG at `outPath`, else 0. `imageType` is not used.
PIXMEND_EXPORT int tolmProcessImageFileToFile(const char16_t* inPath, const char16_t* outPath, int forceSquare,
                                              int maxWidth, int maxHeight, int imageType)
{
    return RunExport(0, [&] {
        const THostApplication application(THostApplication::TNeeds::Windows);
        if (!application.Ready())
            return 0;
        const TImageEditor editor{.ImageInPath = Text(inPath),
                                  .ImageOutPath = Text(outPath),
                                  .ForceSquare = forceSquare,
                                  .MaxWidth = maxWidth,
                                  .MaxHeight = maxHeight,
                                  .ImageExtType = imageType};
        return editor.EditImageFileToFile();
    });
}

/// 1 when `outPath` was written in the type `imageType` (1 TIFF, 2 GIF, 3 JPEG, 5 BMP, 8 PNG), else 0. Needs no
/// display.
PIXMEND_EXPORT int tolmResizeImage(const char16_t* inPath, const char16_t* outPath, int maxWidth, int maxHeight,
                                   int imageType)
{
    return RunExport(0, [&] {
        const TImageResizer resizer{.ImageInPath = Text(inPath),
                                    .ImageOutPath = Text(outPath),
                                    .MaxWidth = maxWidth,
                                    .MaxHeight = maxHeight,
                                    .ImageExtType = imageType};
        return resizer.LoadResizeImageFileToFile();
    });
}

/// 1 when a photo was written to `outPath`, -1 when one was taken and not saved, 0 when none was taken.
PIXMEND_EXPORT int tolmCaptureImage(const char16_t* outPath, int forceSquare, int maxWidth, int maxHeight,
                                    int imageType)
{
    return RunExport(0, [&] {
        const THostApplication application(THostApplication::TNeeds::Windows);
        if (!application.Ready())
            return 0;
        const auto cameras = MakeSystemCameras();
        const TImageCapture capture{.ImageOutPath = Text(outPath),
                                    .ForceSquare = forceSquare,
                                    .MaxWidth = maxWidth,
                                    .MaxHeight = maxHeight,
                                    .ImageExtType = imageType};
        return capture.StartImageCapture(*cameras);
    });
}

/// Makes sure of an application for the windows. May be repeated, or left out.
PIXMEND_EXPORT void dxInitialize()
{
    RunExport(0, [] {
        const THostApplication application(THostApplication::TNeeds::Windows);
        return 0;
    });
}

/// Lets go of what the last window left behind. The application stays, whoever made it.
PIXMEND_EXPORT void dxFinalize()
{
    RunExport(0, [] {
        if (QCoreApplication::instance())
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return 0;
    });
}
