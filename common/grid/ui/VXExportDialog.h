#pragma once

#include "common/grid/export/VXExportGrid.h"

class QWidget;

namespace harbane {

/// One of the kinds of file that a Save As offers.
struct TSaveFormat
{
    QString Filter;    ///< "PDF (*.pdf)"
    QString Extension; ///< takes the place of the one that was typed
    std::function<void(const QString& fileName)> Write;
};

/// The four formats of ExportGridToFile. They refer to the grid.
QList<TSaveFormat> GridSaveFormats(const TGridModel& grid);

/// Asks for a name and a format, asks again before a file is replaced, and writes it. A failure is shown.
/// True when the file was written.
bool SaveWithDialog(const QList<TSaveFormat>& formats, const QString& suggestedName, QWidget* owner);

bool ExportGridWithDialog(const TGridModel& grid, QWidget* owner);

} // namespace harbane
