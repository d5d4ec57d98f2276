/*
 * Shows the report's component outline in a tree widget and keeps the tree's current item and the
 * document's selection in step, both ways. Signals from the document lead to UpdateItems, which
 * rebuilds the whole tree, or to UpdateSelection, which only moves the current item. A new current
 * item in the widget leads to TreeChange, which writes back to the document. FUpdating keeps the
 * two directions from setting each other off, and FItems links each component to its item until
 * the next rebuild.
 */
#include "reports/writer/trees/ui/frmReportTree.h"

#include "common/ui/VXIcons.h"
#include "common/ui/VXLayout.h"
#include "reports/engine/template/uDialogPage.h"
#include "reports/writer/trees/uReportTree.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace harbane::reports {

namespace {

/// The icon of each kind that has one; the others go without, as a kind that the writer does not know would.
QString IconNameOf(const TComponent& component)
{
    static const QHash<QString, QString> views{{"Memo", "textarea-t"},
                                               {"DotMatrixText", "textarea-t"},
                                               {"SystemText", "input-cursor-text"},
                                               {"Picture", "image"},
                                               {"Barcode", "upc"},
                                               {"Shape", "square"},
                                               {"Line", "slash-lg"},
                                               {"RichText", "file-richtext"},
                                               {"Chart", "bar-chart"},
                                               {"Subreport", "file-earmark"}};
    // The narrower classes are tested before TPage, since a data page is a TPage too and would
    // otherwise get the plain page's icon.
    if (dynamic_cast<const TReportTemplate*>(&component))
        return "journal-text";
    if (dynamic_cast<const TDialogPage*>(&component))
        return "window";
    if (dynamic_cast<const TDataPage*>(&component))
        return "database";
    if (dynamic_cast<const TPage*>(&component))
        return "file-earmark-text";
    if (component.Kind().Family == TFamily::Band)
        return "view-stacked";
    // A kind missing from the table yields an empty string, for which UpdateItems sets no icon.
    return views.value(component.Kind().Name);
}

} // namespace

TReportTreeForm::TReportTreeForm(TDesignDocument& document, QWidget* parent)
    : QWidget(parent), FDocument(document), FTree(Named<QTreeWidget>("Tree"))
{
    setObjectName(QStringLiteral("ReportTree"));
    setWindowTitle(tr("Report Tree"));
    FTree->setHeaderHidden(true);
    FTree->setSelectionMode(QAbstractItemView::SingleSelection);
    FTree->setAccessibleName(tr("Report Tree"));
    SetContent(this, Column{Grow(FTree)}.Margins(0));
    connect(FTree, &QTreeWidget::currentItemChanged, this, [this] { TreeChange(); });
    connect(&FDocument, &TDesignDocument::Changed, this, &TReportTreeForm::UpdateItems);
    connect(&FDocument, &TDesignDocument::SelectionChanged, this, &TReportTreeForm::UpdateSelection);
    connect(&FDocument, &TDesignDocument::PageChanged, this, &TReportTreeForm::UpdateSelection);
    UpdateItems();
}

void TReportTreeForm::showEvent(QShowEvent* event)
{
    UpdateItems();
    QWidget::showEvent(event);
}

void TReportTreeForm::UpdateItems()
{
    // Clearing the widget can change its current item; without the flag TreeChange would take that
    // for a click and replace the document's selection.
    FUpdating = true;
    FTree->clear();
    // The widget has just deleted its items, so the pointers to them must go as well.
    FItems.clear();
    const std::function<void(QTreeWidgetItem*, const TOutlineNode&)> add = [&](QTreeWidgetItem* parent,
                                                                               const TOutlineNode& node) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(FTree);
        item->setText(0, node.Text);
        if (const QString icon = IconNameOf(*node.Component); !icon.isEmpty())
            item->setIcon(0, Icon(icon));
        FItems.emplace(node.Component, item);
        for (const TOutlineNode& child : node.Children)
            add(item, child);
    };
    // The outline only reads the template; the tree hands out components for the document to select.
    add(nullptr, ReportOutline(const_cast<TReportTemplate&>(FDocument.Report())));
    FTree->expandAll();
    // UpdateSelection raises and lowers the flag itself, so it is called only once the guarded
    // rebuild is over.
    FUpdating = false;
    UpdateSelection();
}

void TReportTreeForm::UpdateSelection()
{
    // Only the first selected component is marked, as the tree allows a single selection. With
    // nothing selected, or a component that has no item, the current item stays as it is.
    const auto& selection = FDocument.Selection();
    if (selection.empty())
        return;
    const auto found = FItems.find(selection.front());
    if (found == FItems.end())
        return;
    FUpdating = true;
    FTree->setCurrentItem(found->second);
    FTree->scrollToItem(found->second, QAbstractItemView::PositionAtTop);
    FUpdating = false;
}

void TReportTreeForm::TreeChange()
{
    if (FUpdating)
        return;
    QTreeWidgetItem* item = FTree->currentItem();
    // The map is keyed by component, so the item has to be searched for among the values. A null
    // current item matches no entry, and the document is then given an empty selection.
    const auto found = std::ranges::find_if(FItems, [item](const auto& pair) { return pair.second == item; });
    std::vector<TComponent*> selection;
    if (found != FItems.end()) {
        // The walk upwards starts at the component itself, so a click on a page shows that page.
        // For the report or the data page no page qualifies, and the one shown stays.
        auto* component = const_cast<TComponent*>(found->first);
        // An object is selected on its own page, which the designer then shows.
        for (TComponent* above = component; above; above = above->Parent())
            if (auto* page = dynamic_cast<TPage*>(above); page && !dynamic_cast<TDataPage*>(page)) {
                if (page != FDocument.Page())
                    FDocument.SetPage(page);
                break;
            }
        selection.push_back(component);
    }
    FDocument.Select(selection);
    emit SelectionChanged();
}

void TReportTreeForm::SetColor(const QColor& color)
{
    QPalette colours = FTree->palette();
    colours.setColor(QPalette::Base, color);
    FTree->setPalette(colours);
    UpdateItems();
}

} // namespace harbane::reports
