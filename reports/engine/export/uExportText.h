#pragma once

#include <QString>

namespace harbane::reports {

/// The text with "\n" for every kind of line end, none at its end, and no character that XML or a terminal would
/// stumble over.
QString ExportableText(QString text);

} // namespace harbane::reports
