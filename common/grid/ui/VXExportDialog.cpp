/*
 * Asks for a file name and a format, and has the chosen format write the file. GridSaveFormats
 * turns the grid's export formats into entries that each carry their own write function, so
 * SaveWithDialog needs to know nothing of grids and serves other lists of formats as well.
 */
#include "common/grid/ui/VXExportDialog.h"

#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/forms/VXForm.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QScopeGuard>

namespace harbane {

QList<TSaveFormat> GridSaveFormats(const TGridModel& grid)
{
    QList<TSaveFormat> formats;
    for (const QString& filter : GridFormatFilters()) {
        // The filters come in the order of TGridFormat, which counts from 1, so the entries
        // collected so far give the next format: the first filter is Spreadsheet.
        const auto format = TGridFormat(formats.size() + 1);
        formats.append({filter, GridFileName({}, format),
                        [&grid, format](const QString& fileName) { ExportGridToFile(grid, format, fileName); }});
    }
    return formats;
}

bool SaveWithDialog(const QList<TSaveFormat>& formats, const QString& suggestedName, QWidget* owner)
{
    const QString title = QObject::tr("Save As");
    QStringList filters;
    for (const TSaveFormat& format : formats)
        filters.append(format.Filter);

    QFileDialog dialog(OwnerOrActiveWindow(owner), title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The name that was typed need not be the file's.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(filters);
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;

    // A filter that is not found gives -1 and falls back to the first format, so the list must not
    // be empty.
    const TSaveFormat& format = formats[std::max<qsizetype>(filters.indexOf(dialog.selectedNameFilter()), 0)];
    // The extension is settled before the check below, so that the question is about the file that
    // will really be written.
    const QString fileName = WithExtension(dialog.selectedFiles().constFirst(), format.Extension);
    if (QFileInfo::exists(fileName)
        && ConfirmYesNo(title, QObject::tr("Replace the existing file?"), fileName, owner) != FirstButton)
        return false;

    const auto write = [&] {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Restores the cursor also when Write throws.
        const auto restore = qScopeGuard(&QGuiApplication::restoreOverrideCursor);
        format.Write(fileName);
    };
    return RunAction(owner, write, [&](const std::exception& error) {
        InfoMessage(title, QObject::tr("The file could not be saved."), QString::fromUtf8(error.what()), {}, owner);
    });
}

bool ExportGridWithDialog(const TGridModel& grid, QWidget* owner)
{
    return SaveWithDialog(GridSaveFormats(grid), {}, owner);
}

} // namespace harbane
