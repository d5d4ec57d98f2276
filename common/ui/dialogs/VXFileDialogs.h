#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace harbane {

/// Asks for a file that exists; nothing when the user cancels. A filter reads "Pictures (*.png *.jpg)".
std::optional<QString> OpenFileDialog(const QString& title, const QString& filter, const QString& folder,
                                      QWidget* owner);

} // namespace harbane
