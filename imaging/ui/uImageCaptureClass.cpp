/*
 * Checks a capture request, runs the window modally and hands its outcome back as a number.
 */
#include "imaging/ui/uImageCaptureClass.h"

#include "imaging/ui/frmPhotoCapMain.h"

namespace harbane::imaging {

int TImageCapture::StartImageCapture(TCameraSource& cameras) const
{
    const auto type = ImageFileTypeOf(ImageExtType);
    if (!type || MaxWidth < 1 || MaxHeight < 1)
        return 0;
    TFormPhotoCapMain window({.ImageOutPath = ImageOutPath,
                              .ForceSquare = ForceSquare,
                              .MaxWidth = MaxWidth,
                              .MaxHeight = MaxHeight,
                              .ImageType = *type},
                             cameras);
    window.ShowModal();
    // The enumerators carry the numbers that callers test, so renumbering TCaptureResult changes
    // this method's return values.
    return static_cast<int>(window.CaptureResult());
}

} // namespace harbane::imaging
