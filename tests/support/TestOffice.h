#pragma once

#include <QString>

namespace harbane::test {

/// Has LibreOffice open the file and save it anew, and returns the new file's path. `format` is an extension, which may
/// be followed by ":" and the filter's name and options.
QString ConvertWithOffice(const QString& fileName, const QString& format);

} // namespace harbane::test
