#pragma once

#include "reports/writer/trees/uDataTreeSources.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace harbane::reports {

/// The data tree: the report's data sets and fields in the church's captions, its variables, the script's functions
/// and classes, and the code snippets, which a user drags or double-clicks into the report.
class TDataTreeForm : public QWidget
{
    Q_OBJECT

public:
    /// The MIME type of a dragged item: the text that it inserts, with its field type after a tab.
    static constexpr char MimeType[] = "application/x-harbane-data-tree";

    /// `pages` says which tabs are shown. The designer's own tree remembers which data sets were collapsed, for the
    /// next opening of the writer.
    TDataTreeForm(TDataTreeSources sources, const TDataTreePages& pages = AllDataTreePages,
                  bool remembersCollapsed = false, QWidget* parent = nullptr);
    ~TDataTreeForm() override;

    /// For another tree of the same writer, such as an editor's.
    const TDataTreeSources& Sources() const { return FSources; }
    void SetReport(const TReportTemplate* report) { FReport = report; }
    /// Fills the pages anew from the report; the functions, classes and snippets only once.
    void UpdateItems();

    /// What the selection of the page shown inserts; empty for nothing.
    QString GetFieldName() const;
    /// 1 for a picture field on the fields page, else 0.
    int GetFieldType() const;
    bool IsDataField() const { return GetActivePage() == TDataTreePage::Fields; }
    QString GetCodeSnippet() const;
    TDataTreePage GetActivePage() const;
    void SetActivePage(TDataTreePage page);
    /// Shows or hides a page's tab, as the writer's switches for the class reference and the snippets do.
    void SetPageVisible(TDataTreePage page, bool visible);
    bool InsertField() const;
    bool InsertCaption() const;

    /// X: the tab shown; Y: the top line of its tree, for the pages 0 to 3.
    QPoint GetLastPosition() const;
    void SetLastPosition(const QPoint& position);
    /// Selects the data set when that alone is selected in the designer, else nothing.
    void UpdateSelection(const std::vector<TComponent*>& selection);
    void SetColor(const QColor& color);

signals:
    /// A double click on a tree, or on the words shown when there is no data; the sender is the control.
    void DoubleClicked(QWidget* sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MakeFieldsPage();
    QWidget* MakeFunctionsPage();
    QWidget* MakeSnippetsPage();
    QTreeWidget* MakeTree(const QString& name);
    QTreeWidget* TreeOf(TDataTreePage page) const;
    const TTreeNodeEx* SelectedNode(TDataTreePage page) const;

    void BuildDataTree();
    void BuildVariablesTree();
    void BuildSnippetsTree();
    void ShowFunction();
    void ShowSnippet();
    void ListMembers(QTreeWidgetItem* item);
    QStringList CollapsedDataSets() const;

    void AddSnippet();
    void EditSnippet();
    void DeleteSnippet();

    TDataTreeSources FSources;
    const TReportTemplate* FReport = nullptr;
    bool FRemembersCollapsed;
    bool FFirstTime = true;
    bool FUpdating = false;
    /// Of the snippets shown: another tree may have loaded them anew since.
    int FShownSnippets = -1;

    QTabWidget* FPageControl;
    QStackedWidget* FDataStack = nullptr;
    QTreeWidget* FDataTree = nullptr;
    QScrollArea* FNoDataPn = nullptr;
    QLabel* FNoDataL = nullptr;
    QCheckBox* FInsFieldCB = nullptr;
    QCheckBox* FInsCaptionCB = nullptr;
    QCheckBox* FSortCB = nullptr;
    QTreeWidget* FVariablesTree = nullptr;
    QTreeWidget* FFunctionsTree = nullptr;
    QLabel* FFunctionNameL = nullptr;
    QLabel* FFunctionDescL = nullptr;
    QTreeWidget* FClassesTree = nullptr;
    QTreeWidget* FCodeSnippetsTree = nullptr;
    QLabel* FCodeSnippetsName = nullptr;
    QPlainTextEdit* FCodeSnippetsDesc = nullptr;
};

} // namespace harbane::reports
