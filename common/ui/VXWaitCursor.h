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

/// Shows the ordinary pointer from here to the end of the block, over a window that asks the user something while an
/// hourglass stands. The hourglass comes back afterwards.
class TArrowCursor
{
    Q_DISABLE_COPY_MOVE(TArrowCursor)

public:
    [[nodiscard]] TArrowCursor() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~TArrowCursor() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace harbane
