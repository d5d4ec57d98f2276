#pragma once

#include <QObject>

namespace harbane::reports {

class TDataTreeForm;
class TDesignDocument;
class TDesignerWorkspace;
class TReportTreeForm;
struct TDesignerHost;

/// The two trees beside the page, each in a pane of its own that the window places: the report tree and the data
/// tree. It reads the captions and snippets of the host's program, keeps the data tree in step with the report's
/// data, and lets the workspace take what is dragged from it. What could not be read is told once, when a tree is
/// first shown.
class TDesignerTrees : public QObject
{
    Q_OBJECT

public:
    TDesignerTrees(TDesignDocument& document, TDesignerWorkspace& workspace, const TDesignerHost& host,
                   QObject* parent = nullptr);
    /// The trees that no pane has taken yet.
    ~TDesignerTrees() override;

    TDataTreeForm& DataTree() { return *FDataTree; }
    TReportTreeForm& ReportTree() { return *FReportTree; }
    void ShowDataTree(bool shown);
    void ShowReportTree(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowReportData();
    void TellErrors();

    TDesignDocument& FDocument;
    TDataTreeForm* FDataTree = nullptr;
    TReportTreeForm* FReportTree = nullptr;
    QStringList FErrors;
    /// What the data tree shows was last built from this.
    QByteArray FShownReportData;
};

} // namespace harbane::reports
