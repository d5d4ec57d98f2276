#pragma once

#include "common/ui/forms/VXFormSize.h"

class QSplitter;

namespace harbane {

/// The pane whose size is kept; the other one takes the rest.
enum class TSizedPane { First, Last };

struct TSplitterOptions
{
    TSizedPane Pane = TSizedPane::First;
    /// While no position is saved; with 0 the layout decides.
    int DefaultPosition = 0;
    /// Is added to the position that is restored.
    int Offset = 0;
};

/// Loads or saves a splitter of two panes, in the section of its object name, and returns whether its pane is open.
/// Load it once the window is shown. A file that cannot be written is logged.
bool SplitterStateEx(QSplitter& splitter, const QString& fileName, TSettingsAction action, TSplitterOptions options);
bool SplitterState(QSplitter& splitter, const QString& fileName, TSettingsAction action,
                   TSizedPane pane = TSizedPane::First);

} // namespace harbane
