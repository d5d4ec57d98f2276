/*
 * Wraps Qt's file dialogs, turning a cancelled choice into an empty result.
 */
#include "common/ui/dialogs/VXFileDialogs.h"

#include "common/ui/forms/VXForm.h"

#include <QFileDialog>

namespace harbane {

std::optional<QString> OpenFileDialog(const QString& title, const QString& filter, const QString& folder,
                                      QWidget* owner)
{
    // Qt takes the folder before the filter, the reverse of the order here. All are strings, so a
    // swap would still compile.
    const QString fileName = QFileDialog::getOpenFileName(OwnerOrActiveWindow(owner), title, folder, filter);
    return fileName.isEmpty() ? std::nullopt : std::optional(fileName);
}

QStringList OpenFilesDialog(const QString& title, const QString& filter, const QString& folder, QWidget* owner)
{
    return QFileDialog::getOpenFileNames(OwnerOrActiveWindow(owner), title, folder, filter);
}

std::optional<QString> SaveFileDialog(const QString& title, const QString& filters, const QString& folder,
                                      const QString& defaultSuffix, QWidget* owner)
{
    // Built by hand because Qt's static function for saving has no parameter for a default suffix.
    QFileDialog dialog(OwnerOrActiveWindow(owner), title, folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt wants a list here: "A (*.a);;B (*.b)" becomes two entries.
    dialog.setNameFilters(filters.split(";;"));
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace harbane
