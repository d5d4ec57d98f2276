#pragma once

#include <QSplitter>

namespace harbane::reports {

class TDataTreeForm;
class TDesignDocument;
class TDesignerWorkspace;
class TReportTreeForm;
struct TDesignerHost;

/// The pane beside the page: the report tree above the data tree. It reads the captions and snippets of the host's
/// program, keeps the data tree in step with the report's data, and lets the workspace take what is dragged from it.
/// What could not be read is told once, when the pane is first shown.
class TDesignerTrees : public QSplitter
{
    Q_OBJECT

public:
    TDesignerTrees(TDesignDocument& document, TDesignerWorkspace& workspace, const TDesignerHost& host,
                   QWidget* parent = nullptr);

    TDataTreeForm& DataTree() { return *FDataTree; }
    TReportTreeForm& ReportTree() { return *FReportTree; }
    /// The pane hides itself when neither tree is shown.
    void ShowDataTree(bool shown);
    void ShowReportTree(bool shown);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FollowReportData();

    TDesignDocument& FDocument;
    TDataTreeForm* FDataTree = nullptr;
    TReportTreeForm* FReportTree = nullptr;
    QStringList FErrors;
    /// What the data tree shows was last built from this.
    QByteArray FShownReportData;
};

} // namespace harbane::reports
