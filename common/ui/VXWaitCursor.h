#pragma once

#include <QGuiApplication>

namespace harbane {

/// Shows the hourglass from here to the end of the block.
class TWaitCursor
{
    Q_DISABLE_COPY_MOVE(TWaitCursor)

public:
    [[nodiscard]] TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace harbane
