#include "reports/writer/trees/ui/frmDesignerTrees.h"

#include "common/ui/dialogs/VXMessageDlgs.h"
#include "reports/writer/trees/ui/frmDataTree.h"
#include "reports/writer/trees/ui/frmReportTree.h"
#include "reports/writer/trees/ui/uFieldDropTarget.h"
#include "reports/writer/uReportDesigner.h"

#include <QEvent>
#include <QTimer>

namespace harbane::reports {

TDesignerTrees::TDesignerTrees(TDesignDocument& document, TDesignerWorkspace& workspace, const TDesignerHost& host,
                               QObject* parent)
    : QObject(parent), FDocument(document)
{
    TDataTreeSources sources = LoadDataTreeSources(host, FErrors);
    // The data sets may come from the database: they are asked for once, when the tree is first filled.
    sources.DataSets = [dataSets = host.DataSets, cache = std::make_shared<std::optional<TDataSetList>>()] {
        if (!*cache)
            *cache = dataSets ? dataSets() : TDataSetList();
        return **cache;
    };
    FDataTree = new TDataTreeForm(std::move(sources), AllDataTreePages, true);
    FDataTree->SetReport(&document.Report());
    FReportTree = new TReportTreeForm(document);
    for (QWidget* tree : {static_cast<QWidget*>(FDataTree), static_cast<QWidget*>(FReportTree)}) {
        tree->setMinimumWidth(100);
        tree->installEventFilter(this);
    }

    TFieldDropTarget::Attach(workspace, document);
    connect(&document, &TDesignDocument::Changed, this, &TDesignerTrees::FollowReportData);
    connect(&document, &TDesignDocument::SelectionChanged, this,
            [this] { FDataTree->UpdateSelection(FDocument.Selection()); });
    FollowReportData();
}

TDesignerTrees::~TDesignerTrees()
{
    for (QWidget* tree : {static_cast<QWidget*>(FDataTree), static_cast<QWidget*>(FReportTree)})
        if (!tree->parent())
            delete tree;
}

void TDesignerTrees::ShowDataTree(bool shown)
{
    FDataTree->setVisible(shown);
}

void TDesignerTrees::ShowReportTree(bool shown)
{
    FReportTree->setVisible(shown);
}

bool TDesignerTrees::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && !FErrors.isEmpty())
        TellErrors();
    return QObject::eventFilter(watched, event);
}

void TDesignerTrees::TellErrors()
{
    // After the window is up, so that the message stands in front of it; the writer works on without what failed.
    QTimer::singleShot(0, this, [this, errors = std::exchange(FErrors, {})] {
        QWidget* window = FDataTree->window();
        InfoMessage(window->windowTitle(), tr("Some of the report writer's lists could not be read."),
                    errors.join("\n"), {}, window);
    });
}

void TDesignerTrees::FollowReportData()
{
    // The data tree is built again only when what it shows has changed, not after every move.
    QByteArray shown("data:");
    for (const TDataSetUse& use : FDocument.Report().DataSets)
        shown += use.Name.toUtf8() + '\n';
    for (const TVariableCategory& category : FDocument.Report().Variables) {
        shown += '[' + category.Name.toUtf8() + "]\n";
        for (const TReportVariable& variable : category.Variables)
            shown += variable.Name.toUtf8() + '\n';
    }
    if (shown == FShownReportData)
        return;
    FShownReportData = shown;
    FDataTree->UpdateItems();
}

} // namespace harbane::reports
