#pragma once

#include "common/data/VXStatement.h"
#include "common/system/VXFiles.h"

namespace harbane {

/// The statement of an installed .sqldata file, without its comments. Throws EFileError.
inline QString ReadSqlFile(const QString& fileName)
{
    return SplitScript(QString::fromUtf8(ReadFileBytes(fileName))).value(0);
}

} // namespace harbane
