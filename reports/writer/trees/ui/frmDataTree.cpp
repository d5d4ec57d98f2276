/*
 * Shows five tabbed trees and hands out the text, type and options of the selected line to drags
 * and to callers. UpdateItems turns node structures into tree items through AddNode; each item
 * keeps its node, and the getters read the node of the current item on the page shown. The
 * builders raise FUpdating while they fill a tree, and the handlers that show or list details do
 * nothing meanwhile. The snippet store is shared with other trees, so its revision number tells
 * when the lines shown here are out of date. Tab numbers and TDataTreePage values are cast into
 * each other, so both must keep the same order.
 */
#include "reports/writer/trees/ui/frmDataTree.h"

#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "reports/writer/snippets/ui/frmAddEditCodeSnippet.h"
#include "reports/writer/ui/uPaneButtons.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace harbane::reports {

namespace {

/// Which data sets were collapsed when the designer's tree was last closed. It outlasts the window, so that the next
/// opening of the writer in this program shows the data as the user left it.
QString& RememberedCollapse()
{
    // One string for the whole program, created at the first call. Each form reads it when it
    // first builds its data tree, but only a form with FRemembersCollapsed writes it, in its
    // destructor.
    static QString memory;
    return memory;
}

/// A line of a tree, with what it stands for.
class TDataTreeItem : public QTreeWidgetItem
{
public:
    // The children are dropped from the stored copy because they become tree items of their own;
    // otherwise each line would carry its whole subtree a second time.
    explicit TDataTreeItem(TTreeNodeEx node) : Node(std::move(node)) { Node.Children.clear(); }

    TTreeNodeEx Node;
};

/// A tree whose lines are dragged as what they insert.
class TDataTreeView : public QTreeWidget
{
public:
    // Set by MakeTree. A null result means that no drag starts.
    std::function<QMimeData*()> Mime;

protected:
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& /*items*/) const override { return Mime ? Mime() : nullptr; }
};

// Picks the icon by the kind of the node, and for fields by the type as well. An empty name means
// no icon, which AddNode checks before it sets one.
QString IconNameOf(const TTreeNodeEx& node)
{
    using enum TDataNodeKind;
    switch (node.Kind) {
    case Root:
    case Category:
        return "folder";
    case DataSet:
        return "table";
    case Field:
        // Checked before the field type, so a picture field gets the image icon whatever its type
        // says.
        if (node.FieldID == 1)
            return "image";
        switch (node.FieldType) {
        case TReportFieldType::Number:
            return "123";
        case TReportFieldType::Text:
            return "fonts";
        case TReportFieldType::Boolean:
            return "toggle-on";
        case TReportFieldType::DateTime:
            return "calendar3";
        default:
            return "question-square";
        }
    case Variable:
        return "braces";
    case Function:
        return "code-slash";
    case Class:
        return "box";
    case Member:
        // Members are told apart by how their text begins: "property Left" gets the dot, "event
        // OnClick" the lightning, and anything else, such as a method, the gear.
        return node.Text.startsWith("property") ? "dot" : node.Text.startsWith("event") ? "lightning" : "gear";
    case Snippet:
        return "puzzle";
    case MorePlaceholder:
        return {};
    }
    return {};
}

// Adds the node and, by calling itself, all that lies below it, and returns the new item, which
// the tree owns. With `boldParents` every line that has children is bold; without it only a top
// line is.
QTreeWidgetItem* AddNode(QTreeWidget& tree, QTreeWidgetItem* parent, const TTreeNodeEx& node, bool boldParents)
{
    // The item takes a copy of the node and clears the children of that copy only, so the loop
    // below can still walk `node.Children`.
    auto* item = new TDataTreeItem(node);
    item->setText(0, node.Text);
    if (const QString icon = IconNameOf(node); !icon.isEmpty())
        item->setIcon(0, Icon(icon));
    if (parent)
        parent->addChild(item);
    else
        tree.addTopLevelItem(item);
    for (const TTreeNodeEx& child : node.Children)
        AddNode(tree, item, child, boldParents);
    // Has to follow the loop, since childCount() is 0 until the children are added.
    if (boldParents ? item->childCount() > 0 : !parent) {
        QFont font = item->font(0);
        font.setBold(true);
        item->setFont(0, font);
    }
    return item;
}

/// The bold name above a description, below a tree.
QLabel* HintTitle(const QString& name)
{
    auto* label = Named<QLabel>(name);
    // Signatures and names are shown as they are: a "<" or "&" in them must not be taken for
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

/// A tree with a panel below it that tells of the selected line.
QSplitter* TreeOverHint(const QString& splitterName, QTreeWidget* tree, const QString& hintName, QLabel* title,
                        QWidget* description)
{
    auto* hint = Named<QWidget>(hintName);
    SetContent(hint, Column{title, Grow(description)}.Margins(4));
    auto* splitter = Named<QSplitter>(splitterName, Qt::Vertical);
    splitter->addWidget(tree);
    splitter->addWidget(hint);
    // When the pane grows, the extra height goes to the tree, and the hint keeps its size.
    splitter->setStretchFactor(0, 1);
    splitter->setChildrenCollapsible(false);
    // A signature takes up to three lines in the narrow pane, and its description a few more.
    hint->setMinimumHeight(120);
    splitter->setSizes({400, 140});
    return splitter;
}

// Counts lines from the top in tree order, including those inside collapsed parents. With a root,
// a first data set of three fields and a second data set, the second data set has index 5 whether
// or not the first is open. An item that is not found gives 0, the top line.
int AbsoluteIndexOf(QTreeWidget& tree, const QTreeWidgetItem* wanted)
{
    int index = 0;
    for (QTreeWidgetItemIterator each(&tree); *each; ++each, ++index)
        if (*each == wanted)
            return index;
    return 0;
}

// The reverse of AbsoluteIndexOf, with the same way of counting. An index past the end gives null,
// and a negative one gives the first line.
QTreeWidgetItem* ItemAtAbsoluteIndex(QTreeWidget& tree, int index)
{
    QTreeWidgetItemIterator each(&tree);
    for (int at = 0; *each && at < index; ++at)
        ++each;
    return *each;
}

} // namespace

TDataTreeForm::TDataTreeForm(TDataTreeSources sources, const TDataTreePages& pages, bool remembersCollapsed,
                             QWidget* parent)
    : QWidget(parent),
      FSources(std::move(sources)),
      FRemembersCollapsed(remembersCollapsed),
      FPageControl(Named<QTabWidget>("DataTreePages"))
{
    setObjectName(QStringLiteral("DataTree"));
    setWindowTitle(tr("Data Tree"));
    // Five tabs share a narrow pane: they show their icons, and their names as tips and to screen readers.
    FPageControl->setDocumentMode(true);
    FVariablesTree = MakeTree("VariablesTree");
    FClassesTree = MakeTree("ClassesTree");
    // The order of this list fixes the tab numbers, and TreeOf, GetActivePage and the `pages`
    // argument depend on it. A page added in the middle would shift all that follow.
    for (const auto& [page, icon, caption] : {std::tuple{MakeFieldsPage(), "table", tr("Database Fields")},
                                              {FVariablesTree, "braces", tr("Report Variables")},
                                              {MakeFunctionsPage(), "code-slash", tr("Report Functions")},
                                              {FClassesTree, "box", tr("Class Reference")},
                                              {MakeSnippetsPage(), "puzzle", tr("Script Snippets")}}) {
        const int index = FPageControl->addTab(page, Icon(icon), {});
        // Only the variables and classes pages are bare trees. The other pages are panels, whose
        // Make methods name the tree inside.
        if (auto* tree = qobject_cast<QTreeWidget*>(page))
            tree->setAccessibleName(caption);
        FPageControl->setTabToolTip(index, caption);
        FPageControl->tabBar()->setAccessibleTabName(index, caption);
        // A hidden tab keeps its number, so hiding one does not move the others.
        FPageControl->setTabVisible(index, pages[size_t(index)]);
    }
    SetContent(this, Column{Grow(FPageControl)}.Margins(4));

    // The trees must exist by now: FFunctionsTree and FCodeSnippetsTree are set only while their
    // pages are made above.
    connect(FClassesTree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { ListMembers(item); });
    connect(FFunctionsTree, &QTreeWidget::currentItemChanged, this, [this] { ShowFunction(); });
    connect(FCodeSnippetsTree, &QTreeWidget::currentItemChanged, this, [this] { ShowSnippet(); });
    // The trees of one writer share the snippets: what one of them added or deleted shows in the others too.
    connect(FPageControl, &QTabWidget::currentChanged, this, [this](int page) {
        // Equal revisions mean that the lines are still those built last, so a mere change of tabs
        // keeps the selection and the scroll position.
        if (TDataTreePage(page) == TDataTreePage::Snippets && FSources.Snippets
            && FSources.Snippets->Revision() != FShownSnippets)
            BuildSnippetsTree();
    });
}

TDataTreeForm::~TDataTreeForm()
{
    // The children go after this body has run, and a tree that is being cleared can still report a
    // changed current item. The flag makes the handlers return at once.
    FUpdating = true;
    // A form that was never filled has no collapse state of its own and must not overwrite the
    // remembered one with an empty list.
    if (FRemembersCollapsed && !FFirstTime)
        RememberedCollapse() = CollapseMemory(CollapsedDataSets());
}

// Makes a tree that can only be dragged from, with one line selected at a time. What is dragged is
// worked out when the drag begins, from the page shown, so the options ticked at that moment
// count.
QTreeWidget* TDataTreeForm::MakeTree(const QString& name)
{
    auto* tree = new TDataTreeView;
    tree->setObjectName(name);
    tree->setHeaderHidden(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setDragEnabled(true);
    tree->setDragDropMode(QAbstractItemView::DragOnly);
    tree->Mime = [this] {
        const QString text = GetFieldName();
        // A line that inserts nothing, as GetFieldName tells it, cannot be dragged.
        if (text.isEmpty())
            return static_cast<QMimeData*>(nullptr);
        const TTreeNodeEx* node = SelectedNode(GetActivePage());
        auto* mime = new QMimeData;
        // The plain text serves targets that know nothing of the form's own format; the second
        // entry adds the type, the tick boxes and the display width for those that do.
        mime->setText(text);
        mime->setData(MimeType, EncodeFieldDrop({.FieldName = text,
                                                 .FieldType = GetFieldType(),
                                                 .InsertField = InsertField(),
                                                 .InsertCaption = InsertCaption(),
                                                 .FieldsPage = IsDataField()},
                                                node ? node->DisplayWidth : 0));
        return mime;
    };
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this, tree] { emit DoubleClicked(tree); });
    return tree;
}

QWidget* TDataTreeForm::MakeFieldsPage()
{
    FDataTree = MakeTree("DataTree");
    FDataTree->setAccessibleName(tr("Database Fields"));
    FNoDataL = Named<QLabel>("NoDataL");
    FNoDataL->setWordWrap(true);
    FNoDataL->setAlignment(Qt::AlignCenter);
    FNoDataL->setMargin(8);
    // A label has no signal for double clicks, so eventFilter watches for them.
    FNoDataL->installEventFilter(this);
    FNoDataPn = Named<QScrollArea>("NoDataPn");
    FNoDataPn->setWidget(FNoDataL);
    FNoDataPn->setWidgetResizable(true);
    // Holds the tree and the message in one place. Which of them is in front also tells
    // GetFieldName whether there is anything to insert.
    FDataStack = new QStackedWidget;
    FDataStack->addWidget(FDataTree);
    FDataStack->addWidget(FNoDataPn);

    FInsFieldCB = Named<QCheckBox>("InsFieldCB", tr("Insert Field"));
    FInsFieldCB->setChecked(true);
    FInsCaptionCB = Named<QCheckBox>("InsCaptionCB", tr("Insert Caption"));
    FSortCB = Named<QCheckBox>("SortCB", tr("Sort Field Names"));
    // Connected to clicked, which setChecked() does not emit, so only the user's click rebuilds
    // the tree.
    OnSignal(FSortCB, &QCheckBox::clicked, this, [this] { BuildDataTree(); });

    auto* page = Named<QWidget>("DataPn");
    SetContent(page,
               Column{Grow(FDataStack), Named<QWidget>("CBPanel"), FInsFieldCB, FInsCaptionCB, FSortCB}.Margins(0));
    return page;
}

QWidget* TDataTreeForm::MakeFunctionsPage()
{
    FFunctionsTree = MakeTree("FunctionsTree");
    FFunctionsTree->setAccessibleName(tr("Report Functions"));
    FFunctionNameL = HintTitle("FunctionNameL");
    FFunctionDescL = Named<QLabel>("FunctionDescL");
    FFunctionDescL->setTextFormat(Qt::PlainText);
    FFunctionDescL->setWordWrap(true);
    FFunctionDescL->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* page = Named<QWidget>("FunctionsPn");
    SetContent(
        page,
        Column{Grow(TreeOverHint("Splitter1", FFunctionsTree, "HintPanel", FFunctionNameL, FFunctionDescL))}.Margins(
            0));
    return page;
}

QWidget* TDataTreeForm::MakeSnippetsPage()
{
    FCodeSnippetsTree = MakeTree("CodeSnippetsTree");
    FCodeSnippetsTree->setAccessibleName(tr("Script Snippets"));
    auto* add = PaneButton("btnAddCodeSnip", "plus-lg", tr("Add"));
    auto* edit = PaneButton("btnEditCodeSnip", "pencil", tr("Edit"));
    auto* remove = PaneButton("btnDelCodeSnip", "trash", tr("Delete"));
    OnClick(add, [this] { AddSnippet(); });
    OnClick(edit, [this] { EditSnippet(); });
    OnClick(remove, [this] { DeleteSnippet(); });
    auto* tools = Named<QWidget>("panelCodeSnippetTB");
    SetContent(tools, Row{add, edit, remove, Stretch()}.Margins(0));
    // Without the token the buttons are hidden, while the snippets can still be read and dragged.
    tools->setVisible(FSources.MayEditSnippets);

    FCodeSnippetsName = HintTitle("CodeSnippetsName");
    FCodeSnippetsDesc = Named<QPlainTextEdit>("CodeSnippetsDesc");
    FCodeSnippetsDesc->setReadOnly(true);
    FCodeSnippetsDesc->setFrameShape(QFrame::NoFrame);
    auto* page = Named<QWidget>("CodeSnippetsPanel");
    SetContent(page, Column{tools, Grow(TreeOverHint("Splitter2", FCodeSnippetsTree, "panelCodeSnippetBottom",
                                                     FCodeSnippetsName, FCodeSnippetsDesc))}
                         .Margins(0));
    return page;
}

// Only reports the double click. The event is then passed on as usual, so the label still handles
// it.
bool TDataTreeForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FNoDataL && event->type() == QEvent::MouseButtonDblClick)
        emit DoubleClicked(FNoDataL);
    return QWidget::eventFilter(watched, event);
}

// Call it after SetReport: without a report the fields page shows its message and the variables
// page stays empty. Functions and classes do not depend on the report, so they are built only
// while their trees are empty.
void TDataTreeForm::UpdateItems()
{
    BuildDataTree();
    BuildVariablesTree();
    // Keeps ListMembers and ShowFunction from answering the expanding and the changes of current
    // line that filling causes.
    FUpdating = true;
    if (FFunctionsTree->topLevelItemCount() == 0) {
        AddNode(*FFunctionsTree, nullptr, FunctionNodes(), true);
        FFunctionsTree->expandAll();
    }
    if (FClassesTree->topLevelItemCount() == 0) {
        AddNode(*FClassesTree, nullptr, ClassNodes(), false)->setExpanded(true);
    }
    FUpdating = false;
    if (FCodeSnippetsTree->topLevelItemCount() == 0)
        BuildSnippetsTree();
    // Cleared last, because BuildDataTree above must still see the first run to take the
    // remembered collapse state.
    FFirstTime = false;
}

void TDataTreeForm::BuildDataTree()
{
    FUpdating = true;
    // Must be read before clear(), since the state lives in the items. The first run uses what the
    // last writer left, and later runs what the user has changed in this tree.
    const QString memory = FFirstTime ? RememberedCollapse() : CollapseMemory(CollapsedDataSets());
    FDataTree->clear();
    const TDataSetList dataSets = FSources.DataSets ? FSources.DataSets() : TDataSetList();
    // No value, either for want of a report or from DataTreeNodes, brings up the message in place
    // of the tree.
    const std::optional<TTreeNodeEx> nodes =
        FReport ? DataTreeNodes(*FReport, dataSets, FSources.Dictionary.get(), FSortCB->isChecked()) : std::nullopt;
    if (!nodes) {
        FNoDataL->setText(tr("The report has no data sets.") + "\n\n"
                          + tr("Choose them under Report Data, and their fields will be listed here."));
        FDataStack->setCurrentWidget(FNoDataPn);
    } else {
        FDataStack->setCurrentWidget(FDataTree);
        QTreeWidgetItem* root = AddNode(*FDataTree, nullptr, *nodes, true);
        // An item can be expanded only once it is in the tree, so this comes after AddNode.
        root->setExpanded(true);
        // Data sets are matched by the text shown. One that was not collapsed before, such as a
        // newly attached one, opens expanded.
        for (int index = 0; index < root->childCount(); ++index)
            root->child(index)->setExpanded(!WasCollapsed(memory, root->child(index)->text(0)));
        FDataTree->setCurrentItem(root);
    }
    FUpdating = false;
}

void TDataTreeForm::BuildVariablesTree()
{
    FUpdating = true;
    FVariablesTree->clear();
    if (FReport) {
        AddNode(*FVariablesTree, nullptr, VariableNodes(*FReport), true);
        FVariablesTree->expandAll();
        FVariablesTree->scrollToTop();
    }
    FUpdating = false;
}

void TDataTreeForm::BuildSnippetsTree()
{
    FUpdating = true;
    // Noted at each build, so the tab handler can compare it with the store's current number.
    // Without a store it is -1.
    FShownSnippets = FSources.Snippets ? FSources.Snippets->Revision() : -1;
    FCodeSnippetsTree->clear();
    // Without a store, an empty one stands in, so the same function still makes the top line.
    AddNode(*FCodeSnippetsTree, nullptr,
            FSources.Snippets ? SnippetNodes(*FSources.Snippets) : SnippetNodes(TRWCodeSnippets({})), true);
    FCodeSnippetsTree->expandAll();
    FCodeSnippetsTree->scrollToTop();
    FUpdating = false;
    // Changes of the current line were ignored during the build. This call, made after the flag is
    // lowered, clears or refreshes the name and description below the tree.
    ShowSnippet();
}

// Looks only at the lines directly below the root, which are the data sets, and returns their
// texts. An empty tree gives an empty list.
QStringList TDataTreeForm::CollapsedDataSets() const
{
    QStringList collapsed;
    if (QTreeWidgetItem* root = FDataTree->topLevelItem(0))
        for (int index = 0; index < root->childCount(); ++index)
            if (!root->child(index)->isExpanded())
                collapsed += root->child(index)->text(0);
    return collapsed;
}

void TDataTreeForm::ShowFunction()
{
    if (FUpdating)
        return;
    const TTreeNodeEx* node = SelectedNode(TDataTreePage::Functions);
    // Category lines are selectable too, but they have no signature, so both labels are emptied
    // for them.
    const bool function = node && node->Kind == TDataNodeKind::Function;
    FFunctionNameL->setText(function ? node->Signature : QString());
    FFunctionDescL->setText(function ? node->Description : QString());
}

void TDataTreeForm::ShowSnippet()
{
    if (FUpdating)
        return;
    const TTreeNodeEx* node = SelectedNode(TDataTreePage::Snippets);
    const bool snippet = node && node->Kind == TDataNodeKind::Snippet;
    FCodeSnippetsName->setText(snippet ? node->Text : QString());
    FCodeSnippetsDesc->setPlainText(snippet ? node->Description : QString());
}

// Fills a class with its members when it is first expanded, so the class tree opens without
// building them all.
void TDataTreeForm::ListMembers(QTreeWidgetItem* item)
{
    // The cast holds because AddNode is the only place that makes items for these trees.
    auto* classItem = static_cast<TDataTreeItem*>(item);
    if (FUpdating || classItem->Node.ClassName.isEmpty())
        return;
    // takeChildren() hands over ownership, so the old lines have to be deleted here.
    qDeleteAll(classItem->takeChildren());
    // Taking the class name out of the node marks the class as listed: a second expanding finds it
    // empty and returns above.
    for (const TTreeNodeEx& member : ClassMemberNodes(std::exchange(classItem->Node.ClassName, {})))
        AddNode(*FClassesTree, classItem, member, false);
}

QTreeWidget* TDataTreeForm::TreeOf(TDataTreePage page) const
{
    switch (page) {
    case TDataTreePage::Fields:
        return FDataTree;
    case TDataTreePage::Variables:
        return FVariablesTree;
    case TDataTreePage::Functions:
        return FFunctionsTree;
    case TDataTreePage::Classes:
        return FClassesTree;
    case TDataTreePage::Snippets:
        return FCodeSnippetsTree;
    }
    return FDataTree;
}

// The pointer leads into the tree item, so it is valid only until that tree is rebuilt; take what
// is needed from it first. Null when no line is current.
const TTreeNodeEx* TDataTreeForm::SelectedNode(TDataTreePage page) const
{
    const auto* item = static_cast<const TDataTreeItem*>(TreeOf(page)->currentItem());
    return item ? &item->Node : nullptr;
}

QString TDataTreeForm::GetFieldName() const
{
    if (GetActivePage() == TDataTreePage::Fields && FDataStack->currentWidget() != FDataTree)
        return {};
    const TTreeNodeEx* node = SelectedNode(GetActivePage());
    return node ? FieldNameOf(GetActivePage(), *node, FSources.Snippets.get()) : QString();
}

int TDataTreeForm::GetFieldType() const
{
    // Only the fields page has types. Every other page, and a data set line on this one, gives 0.
    const TTreeNodeEx* node = IsDataField() ? SelectedNode(TDataTreePage::Fields) : nullptr;
    return node && node->Kind == TDataNodeKind::Field ? node->FieldID : 0;
}

QString TDataTreeForm::GetCodeSnippet() const
{
    return GetActivePage() == TDataTreePage::Snippets ? GetFieldName() : QString();
}

TDataTreePage TDataTreeForm::GetActivePage() const
{
    // A tab widget without a current tab reports -1, which counts here as page 0, the fields.
    return TDataTreePage(std::max(FPageControl->currentIndex(), 0));
}

void TDataTreeForm::SetActivePage(TDataTreePage page)
{
    FPageControl->setCurrentIndex(int(page));
}

void TDataTreeForm::SetPageVisible(TDataTreePage page, bool visible)
{
    FPageControl->setTabVisible(int(page), visible);
}

bool TDataTreeForm::InsertField() const
{
    return FInsFieldCB->isChecked();
}

bool TDataTreeForm::InsertCaption() const
{
    return FInsCaptionCB->isChecked();
}

QPoint TDataTreeForm::GetLastPosition() const
{
    const int page = FPageControl->currentIndex();
    // The snippets page has no stored line: with tab 4 in front the result is (4, 0), and with no
    // tab it is (0, 0).
    if (page < 0 || page > int(TDataTreePage::Classes))
        return {std::max(page, 0), 0};
    QTreeWidget* tree = TreeOf(TDataTreePage(page));
    // The item at the top left corner of the visible area, or null when the tree is empty.
    const QTreeWidgetItem* top = tree->itemAt(0, 0);
    return {page, top ? AbsoluteIndexOf(*tree, top) : 0};
}

// Scrolls the tree of the given page but does not bring its tab to the front; SetActivePage does
// that. The trees must be filled first, as a line that does not exist is passed over.
void TDataTreeForm::SetLastPosition(const QPoint& position)
{
    if (position.x() < 0 || position.x() > int(TDataTreePage::Classes))
        return;
    QTreeWidget* tree = TreeOf(TDataTreePage(position.x()));
    if (QTreeWidgetItem* item = ItemAtAbsoluteIndex(*tree, position.y()))
        tree->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void TDataTreeForm::UpdateSelection(const std::vector<TComponent*>& /*selection*/)
{
    // A data set is never an object on a page here, so the designer's selection cannot name one: the tree lets go
    // of its own, as it does for any other selection.
    if (IsDataField())
        FDataTree->clearSelection();
}

void TDataTreeForm::SetColor(const QColor& color)
{
    // Starts from the palette in use, so the text and highlight colours stay as they are and only
    // the two backgrounds change.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    colours.setColor(QPalette::Base, color);
    setPalette(colours);
    for (QTreeWidget* tree : {FDataTree, FVariablesTree, FFunctionsTree, FClassesTree, FCodeSnippetsTree})
        tree->setPalette(colours);
}

void TDataTreeForm::AddSnippet()
{
    // The -1 stands where EditSnippet passes the number of an existing snippet, which is 0 or
    // more.
    if (FSources.Snippets && AddEditCodeSnippet(*FSources.Snippets, -1, FSources.FormSizeFile, this)) {
        // The store is read again before the tree is rebuilt, so the new lines come from the file,
        // and BuildSnippetsTree notes the revision that belongs to them.
        FSources.Snippets->LoadCodeSnippetsData(FSources.Module);
        BuildSnippetsTree();
    }
}

void TDataTreeForm::EditSnippet()
{
    const TTreeNodeEx* node = SelectedNode(TDataTreePage::Snippets);
    if (!node || !FSources.Snippets)
        return;
    if (AddEditCodeSnippet(*FSources.Snippets, std::max(node->SnippetID, 0), FSources.FormSizeFile, this)) {
        // `node` must not be used after the rebuild below, which deletes the item that holds it.
        FSources.Snippets->LoadCodeSnippetsData(FSources.Module);
        BuildSnippetsTree();
    }
}

void TDataTreeForm::DeleteSnippet()
{
    const TTreeNodeEx* node = SelectedNode(TDataTreePage::Snippets);
    // The question comes last in the condition, so the user is asked only when a snippet, and not
    // a folder, is selected and there is a store to delete it from.
    if (node && node->Kind == TDataNodeKind::Snippet && FSources.Snippets
        && ConfirmYesNo(tr("Code Snippets"), tr("Are you sure you want to delete the selected code snippet?"), {}, this)
               == FirstButton) {
        // When the deletion fails, neither the store is read again nor the tree rebuilt: the lines
        // stay, and the user is told.
        if (FSources.Snippets->DeleteCodeSnippet(node->SnippetID)) {
            FSources.Snippets->LoadCodeSnippetsData(FSources.Module);
            BuildSnippetsTree();
        } else {
            InfoMessage(tr("Code Snippets"), tr("The code snippet could not be changed."), {}, {}, this);
        }
    }
    // Runs after a refusal or a failure too, so folders that the user had closed are open again in
    // every case.
    FCodeSnippetsTree->expandAll();
}

} // namespace harbane::reports
