#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace harbane {

/// Asks for a file that exists; nothing when the user cancels. A filter reads "Pictures (*.png *.jpg)".
std::optional<QString> OpenFileDialog(const QString& title, const QString& filter, const QString& folder,
                                      QWidget* owner);

/// Asks for any number of files that exist; none when the user cancels.
QStringList OpenFilesDialog(const QString& title, const QString& filter, const QString& folder, QWidget* owner);

/// Asks for the name of a file to write, which gets `defaultSuffix` when it is typed without one; nothing when the
/// user cancels. Filters are separated by ";;".
std::optional<QString> SaveFileDialog(const QString& title, const QString& filters, const QString& folder,
                                      const QString& defaultSuffix, QWidget* owner);

} // namespace harbane
