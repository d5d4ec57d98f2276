#pragma once

#include <QObject>

namespace harbane::reports {

class TDesignDocument;
class TDesignerWorkspace;

/// Lets the workspace take items dragged from a data tree: each drop makes a field, a caption or both, as one step.
class TFieldDropTarget : public QObject
{
    Q_OBJECT

public:
    /// Lives as long as the workspace.
    static void Attach(TDesignerWorkspace& workspace, TDesignDocument& document);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TFieldDropTarget(TDesignerWorkspace& workspace, TDesignDocument& document);

    TDesignerWorkspace& FWorkspace;
    TDesignDocument& FDocument;
};

} // namespace harbane::reports
