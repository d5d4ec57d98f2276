#include "imaging/ui/uImageEditorClass.h"

#include "imaging/ui/frmImageEditor.h"

namespace harbane::imaging {

int TImageEditor::EditImageFileToFile() const
{
    if (MaxWidth < 1 || MaxHeight < 1)
        return 0;
    TFormImageEditor editor({.ImageInPath = ImageInPath,
                             .ImageOutPath = ImageOutPath,
                             .ForceSquare = ForceSquare == 1,
                             .MaxWidth = MaxWidth,
                             .MaxHeight = MaxHeight});
    return editor.ShowModal() == mrOk ? 1 : 0;
}

} // namespace harbane::imaging
