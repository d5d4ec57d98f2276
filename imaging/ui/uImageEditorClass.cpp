/*
 * Turns the public fields into one request for the modal editor. The entry points differ in the
 * mode they hand to Run, which refuses bad limits or a missing output stream before a window
 * exists.
 */
#include "imaging/ui/uImageEditorClass.h"

#include "imaging/ui/frmImageEditor.h"

#include <QIODevice>

namespace harbane::imaging {

int TImageEditor::EditImageFileToFile() const
{
    return Run(TImageSaveModes::imFileToFile) ? 1 : 0;
}

bool TImageEditor::EditImage() const
{
    // The order matters: the null check guards the seek, and a failed seek gives false before Run
    // can show a window.
    return ImageStream && ImageStream->seek(0) && Run(TImageSaveModes::imStream);
}

bool TImageEditor::EditImageFile() const
{
    return Run(TImageSaveModes::imFileToStream);
}

bool TImageEditor::Run(TImageSaveModes mode) const
{
    const bool toStream = mode != TImageSaveModes::imFileToFile;
    if (MaxWidth < 1 || MaxHeight < 1 || (toStream && !OutImageStream))
        return false;
    TFormImageEditor editor({.ImageInPath = ImageInPath,
                             .ImageOutPath = ImageOutPath,
                             .ImageStream = mode == TImageSaveModes::imStream ? ImageStream : nullptr,
                             .OutImageStream = toStream ? OutImageStream : nullptr,
                             .ForceSquare = ForceSquare == 1,
                             .MaxWidth = MaxWidth,
                             .MaxHeight = MaxHeight});
    return editor.ShowModal() == mrOk;
}

} // namespace harbane::imaging
