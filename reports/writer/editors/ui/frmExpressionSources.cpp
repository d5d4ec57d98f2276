/*
 * Fills a tab widget with one tree per requested kind of source and hands out the text that the
 * chosen item inserts. Each leaf keeps its insert text and its hint in two item data roles; the
 * drag, the double click and `Selected` all read the same role, so they agree. A single hint label
 * serves all pages and moves to the page that comes to the front.
 */
#include "reports/writer/editors/ui/frmExpressionSources.h"

#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace harbane::reports {

namespace {

constexpr int InsertRole = Qt::UserRole;
constexpr int HintRole = Qt::UserRole + 1;

/// Drags carry the text that the item inserts.
class TSourceTree : public QTreeWidget
{
protected:
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override
    {
        // Group rows and placeholder rows carry no insert text. Null data makes Qt start no drag
        // for them.
        if (items.isEmpty() || items.front()->data(0, InsertRole).toString().isEmpty())
            return nullptr;
        auto* data = new QMimeData;
        data->setText(items.front()->data(0, InsertRole).toString());
        return data;
    }
};

} // namespace

TExpressionSources::TExpressionSources(TEditorContext& context, const std::array<bool, 3>& pages, QWidget* parent)
    : QTabWidget(parent)
{
    setObjectName(QStringLiteral("ExpressionSources"));
    setDocumentMode(true);
    FHint = new QLabel;
    FHint->setObjectName(QStringLiteral("HintPanel"));
    // Hints can hold expression text, so "a < b" must appear as typed and not be read as markup.
    FHint->setTextFormat(Qt::PlainText);
    FHint->setWordWrap(true);
    FHint->setMinimumHeight(64);
    FHint->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    FHint->setFrameShape(QFrame::StyledPanel);
    FHint->setMargin(4);
    const TReportTemplate& report = context.Document.Report();
    if (pages[0])
        AddPage(tr("Data"), FieldSources(report, context.DataSets, context.FieldCaption));
    if (pages[1])
        AddPage(tr("Variables"), VariableSources(report));
    if (pages[2])
        AddPage(tr("Functions"), FunctionSources());
}

QTreeWidget* TExpressionSources::AddPage(const QString& caption, const std::vector<TExpressionSourceGroup>& groups)
{
    auto* page = new QWidget;
    auto* tree = new TSourceTree;
    tree->setObjectName(caption + QStringLiteral("Tree"));
    tree->setAccessibleName(caption);
    tree->setHeaderHidden(true);
    tree->setDragEnabled(true);
    tree->setDragDropMode(QAbstractItemView::DragOnly);
    for (const TExpressionSourceGroup& group : groups) {
        auto* node = new QTreeWidgetItem(tree, {group.Caption});
        if (group.Items.empty())
            new QTreeWidgetItem(node, {tr("(nothing to show)")});
        for (const TExpressionSource& source : group.Items) {
            auto* item = new QTreeWidgetItem(node, {source.Caption});
            item->setData(0, InsertRole, source.Insert);
            // An item without a hint shows the text it would insert.
            item->setData(0, HintRole, source.Hint.isEmpty() ? source.Insert : source.Hint);
        }
    }
    // Up to three groups open expanded; with four or more the tree starts collapsed, to keep the
    // list short.
    if (groups.size() <= 3)
        tree->expandAll();
    if (groups.empty())
        new QTreeWidgetItem(tree, {tr("(none)")});
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (const QString text = item->data(0, InsertRole).toString(); !text.isEmpty())
            emit Chosen(text);
    });
    connect(tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { FHint->setText(item ? item->data(0, HintRole).toString() : QString()); });
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins({});
    layout->addWidget(tree, 1);
    addTab(page, caption);
    // Adding the label to another layout takes it out of the former page, so one label is enough.
    connect(this, &QTabWidget::currentChanged, page, [this, page] {
        if (currentWidget() == page)
            page->layout()->addWidget(FHint);
    });
    // The first tab became current inside `addTab`, before the connection above existed, so its
    // hint is placed by hand.
    if (count() == 1)
        layout->addWidget(FHint);
    return tree;
}

QString TExpressionSources::Selected() const
{
    const auto* tree = currentWidget() ? currentWidget()->findChild<QTreeWidget*>() : nullptr;
    return tree && tree->currentItem() ? tree->currentItem()->data(0, InsertRole).toString() : QString();
}

TExpressionSources::TPosition TExpressionSources::Position() const
{
    const auto* tree = currentWidget() ? currentWidget()->findChild<QTreeWidget*>() : nullptr;
    // Without pages this gives page -1 and scroll 0, which `SetPosition` ignores.
    return {currentIndex(), tree ? tree->verticalScrollBar()->value() : 0};
}

void TExpressionSources::SetPosition(const TPosition& position)
{
    if (position.Page < 0 || position.Page >= count())
        return;
    // The page must be switched first, since the tree to scroll is looked up in the current page.
    setCurrentIndex(position.Page);
    if (auto* tree = currentWidget()->findChild<QTreeWidget*>())
        tree->verticalScrollBar()->setValue(position.Scroll);
}

} // namespace harbane::reports
