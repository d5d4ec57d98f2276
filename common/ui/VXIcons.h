#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace harbane {

/// One of the Bootstrap Icons, by its name ("printer", "people-fill"), sharp at any size.
/// Without a colour it takes that of the text around it.
QIcon Icon(const QString& name, const QColor& color = {});

} // namespace harbane
