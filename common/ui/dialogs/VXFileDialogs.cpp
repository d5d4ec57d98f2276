#include "common/ui/dialogs/VXFileDialogs.h"

#include "common/ui/forms/VXForm.h"

#include <QFileDialog>

namespace harbane {

std::optional<QString> OpenFileDialog(const QString& title, const QString& filter, const QString& folder,
                                      QWidget* owner)
{
    const QString fileName = QFileDialog::getOpenFileName(OwnerOrActiveWindow(owner), title, folder, filter);
    return fileName.isEmpty() ? std::nullopt : std::optional(fileName);
}

} // namespace harbane
