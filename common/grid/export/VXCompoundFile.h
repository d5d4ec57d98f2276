#pragma once

#include <QByteArray>

namespace harbane {

/// An OLE compound file that holds one stream. Throws EError.
QByteArray CompoundFile(const char* streamName, const QByteArray& content);

} // namespace harbane
