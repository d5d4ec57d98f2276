/*
 * Runs a dialog that edits the categories, names and expressions of a report's variables. FList
 * holds the data and the tree is a view of it: tree items carry their indices into FList, and Fill
 * rebuilds the tree after a change of structure. FShown is the item whose expression stands in the
 * text box, and KeepValue writes that text back to FList, which has to happen before the indices
 * shift. FFilling mutes the tree's signals while code changes items. The document is written in
 * Apply, on OK or Ctrl+Return.
 */
#include "reports/writer/editors/ui/frmVariableEditor.h"

#include "common/settings/VXIniFile.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/dialogs/VXFileDialogs.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "reports/writer/dialogs/ui/frmLineList.h"
#include "reports/writer/editors/uPropertyEdits.h"
#include "reports/writer/editors/ui/frmExpressionEditor.h"
#include "reports/writer/editors/ui/uEditorButtons.h"
#include "reports/writer/trees/ui/frmDataTree.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>

namespace harbane::reports {

namespace {

// Together the two roles locate an item in FList: the root is -1 and -1, the third category 2 and
// -1, and its first variable 2 and 0.
constexpr int CategoryRole = Qt::UserRole;
constexpr int VariableRole = Qt::UserRole + 1;
const QString SplitSection = QStringLiteral("VariableEditorForm");

/// Where the fields were scrolled to when the editor last closed, in this run of the program.
QPoint LastSourcesPosition;

} // namespace

TVariableEditorForm::TVariableEditorForm(TEditorContext& context, QWidget* owner)
    : TVXForm(owner),
      FContext(context),
      FList(context.Document.Report().Variables),
      FTree(Named<QTreeWidget>(QStringLiteral("Variables"))),
      FValue(Named<QPlainTextEdit>(QStringLiteral("Value"))),
      FSources(EditorDataTree(context, AllDataTreePages))
{
    setWindowTitle(tr("Edit Variables"));
    SetDefaultSize({720, 480});
    SetFormSizeINI(context.FormSizeFile);
    SetSaveFormSize(true);
    setSizeGripEnabled(true);

    auto* bar = Named<QToolBar>(QStringLiteral("VariableTools"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The inner lambda copies the member pointer, because it runs long after the locals captured
    // by reference here are gone.
    const auto command = [&](const QString& icon, const QString& text, const QString& tip,
                             void (TVariableEditorForm::*run)()) {
        QAction* action = bar->addAction(Icon(icon), text);
        action->setToolTip(tip);
        OnClick(action, [this, run] { (this->*run)(); });
        return action;
    };
    command("folder-plus", tr("Category"), tr("New Category"), &TVariableEditorForm::NewCategory);
    FNewVariable = command("plus-lg", tr("Variable"), tr("New Variable"), &TVariableEditorForm::NewVariable);
    FEdit = command("pencil", tr("Edit"), tr("Rename"), &TVariableEditorForm::EditName);
    FDelete = command("trash", tr("Delete"), tr("Delete"), &TVariableEditorForm::Delete);
    command("list-ul", tr("List"), tr("Edit as a List"), &TVariableEditorForm::EditList);
    bar->addSeparator();
    command("folder2-open", tr("Load"), tr("Load Variables"), &TVariableEditorForm::Load);
    command("save", tr("Save"), tr("Save Variables"), &TVariableEditorForm::Save);

    FTree->setHeaderHidden(true);
    FTree->setAccessibleName(tr("Variables"));
    // Renaming in place starts from EditName alone, which refuses the root.
    FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FValue->setAccessibleName(tr("Expression"));
    FValue->setTabChangesFocus(true);
    FValue->setFont(QFont(QStringLiteral("Courier New"), 10));
    auto* value = new QWidget;
    // The qualified name is needed because inside this class a plain SetContent finds the form's
    // own member, used further down.
    harbane::SetContent(value, Column{PlainLabel(tr("Expression:")), Grow(FValue)}.Margins(0));
    FValueSplitter = Named<QSplitter>(QStringLiteral("ValueSplitter"), Qt::Vertical);
    FValueSplitter->addWidget(FTree);
    FValueSplitter->addWidget(value);
    FValueSplitter->setChildrenCollapsible(false);
    FSplitter = Named<QSplitter>(QStringLiteral("SourcesSplitter"));
    FSplitter->addWidget(FValueSplitter);
    FSplitter->addWidget(FSources);
    FSplitter->setChildrenCollapsible(false);

    QDialogButtonBox* buttons = OkCancelButtons(*this);
    SetContent(Column{bar, Grow(FSplitter), buttons}.Margins(8));
    OnClick(buttons->button(QDialogButtonBox::Ok), [this] { Apply(); });

    // Clearing and refilling the tree also moves the current item. Without the guard,
    // FollowSelection would run on a half-built tree.
    connect(FTree, &QTreeWidget::currentItemChanged, this, [this] {
        if (!FFilling)
            RunAction(this, [this] { FollowSelection(); });
    });
    // This signal comes for changes of icon, data or flags too, not just for an edited name, so
    // Fill and Renamed mute it with FFilling.
    connect(FTree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        if (!FFilling)
            RunAction(this, [this, item] { Renamed(item); });
    });
    connect(FSources, &TDataTreeForm::DoubleClicked, this, [this] {
        if (const QString text = FSources->GetFieldName(); !text.isEmpty()) {
            FValue->insertPlainText(text);
            FValue->setFocus();
        }
    });
    SetKeyPreview([this](const QKeyEvent& key) {
        // While a name is edited in place, its own box has the focus.
        const bool inTree = focusWidget() == FTree;
        // Stands before the tree check so that it works from the expression box too, and before
        // the Return test below, which ignores modifiers and would start a rename.
        if (key.key() == Qt::Key_Return && key.modifiers().testFlag(Qt::ControlModifier)) {
            RunAction(this, [this] { Apply(); });
            return true;
        }
        if (!inTree)
            return false;
        if (key.key() == Qt::Key_F2 || key.key() == Qt::Key_Return) {
            EditName();
            return true;
        }
        if (key.key() == Qt::Key_Delete) {
            RunAction(this, [this] { Delete(); });
            return true;
        }
        if (key.key() == Qt::Key_Insert) {
            // A variable needs a category to live in, so in an empty list Insert creates the
            // category first. FollowSelection disables the "Variable" command for the same reason.
            RunAction(this, [this] { FList.IsEmpty() ? NewCategory() : NewVariable(); });
            return true;
        }
        return false;
    });
    // The splitters get their sizes once the form is shown, since their real height and width are
    // not known before the layout has run.
    connect(this, &TVXForm::FirstShown, this, [this] {
        const int treeHeight = ReadIniInteger(FContext.FormSizeFile, SplitSection, QStringLiteral("Split1Pos"));
        const int treeWidth = ReadIniInteger(FContext.FormSizeFile, SplitSection, QStringLiteral("Split2Pos"));
        const int height = FValueSplitter->height();
        // Both stored numbers are sizes of the second pane: the height of the expression box and
        // the width of the data tree. Zero or less counts as not stored. With a height of 500 and
        // nothing stored, the variables get 424 and the expression 76.
        const int expression = treeHeight > 0 ? treeHeight : 76;
        FValueSplitter->setSizes({std::max(height - expression, 40), expression});
        const int width = FSplitter->width();
        const int sources = treeWidth > 0 ? treeWidth : 400;
        // The lower bound keeps the left side visible: at a width of 480 with 400 for the fields,
        // 80 would remain, so 120 is asked for and the splitter scales both to fit.
        FSplitter->setSizes({std::max(width - sources, 120), sources});
        FSources->SetLastPosition(LastSourcesPosition);
        FTree->setFocus();
    });
    // The signal comes on Cancel as well as OK, so the layout is remembered either way.
    connect(this, &QDialog::finished, this, [this] {
        LastSourcesPosition = FSources->GetLastPosition();
        if (FContext.FormSizeFile.isEmpty())
            return;
        RunAction(this, [this] {
            WriteIniInteger(FContext.FormSizeFile, SplitSection, QStringLiteral("Split1Pos"),
                            FValueSplitter->sizes().value(1));
            WriteIniInteger(FContext.FormSizeFile, SplitSection, QStringLiteral("Split2Pos"),
                            FSplitter->sizes().value(1));
        });
    });
    Fill();
}

TVariableList::TPlace TVariableEditorForm::PlaceOf(const QTreeWidgetItem* item) const
{
    if (!item)
        return {};
    return {item->data(0, CategoryRole).toInt(), item->data(0, VariableRole).toInt()};
}

// Rebuilds the tree from FList and selects the given place, or the root if no item has it. Callers
// that want to keep the text in the box must call KeepValue first, as it is dropped here.
void TVariableEditorForm::Fill(TVariableList::TPlace select)
{
    FFilling = true;
    FTree->clear();
    // Clearing the tree has deleted the item FShown pointed to; left in place, the next KeepValue
    // would read freed memory.
    FShown = nullptr;
    auto* root = new QTreeWidgetItem(FTree, {FList.IsEmpty() ? tr("No variables") : tr("Variables")});
    root->setData(0, CategoryRole, -1);
    root->setData(0, VariableRole, -1);
    root->setIcon(0, Icon("collection"));
    QTreeWidgetItem* chosen = root;
    const TVariables& variables = FList.Variables();
    for (int category = 0; category < int(variables.size()); ++category) {
        // Variables of a category without a name hang directly under the root but keep their
        // category index. If that category is the first, its second variable carries 0 and 1.
        QTreeWidgetItem* parent = root;
        if (!variables[size_t(category)].Name.isEmpty()) {
            parent = new QTreeWidgetItem(root, {variables[size_t(category)].Name});
            parent->setIcon(0, Icon("folder"));
            parent->setData(0, CategoryRole, category);
            parent->setData(0, VariableRole, -1);
            parent->setFlags(parent->flags() | Qt::ItemIsEditable);
            if (select == TVariableList::TPlace{category, -1})
                chosen = parent;
        }
        const auto& own = variables[size_t(category)].Variables;
        for (int variable = 0; variable < int(own.size()); ++variable) {
            auto* item = new QTreeWidgetItem(parent, {own[size_t(variable)].Name});
            item->setIcon(0, Icon("braces"));
            item->setData(0, CategoryRole, category);
            item->setData(0, VariableRole, variable);
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            if (select == TVariableList::TPlace{category, variable})
                chosen = item;
        }
    }
    FTree->expandAll();
    FFilling = false;
    FTree->setCurrentItem(chosen);
    // Called directly as well, in case setting the current item raised no signal. A second run is
    // harmless, since the first left the text marked as unmodified.
    FollowSelection();
}

// Writes the text back if it was edited since it was shown. The place comes from the indices
// stored in the item, so this must run while they still match FList.
void TVariableEditorForm::KeepValue()
{
    if (FShown && FValue->document()->isModified())
        FList.SetValue(PlaceOf(FShown), FValue->toPlainText());
}

// The old item's text has to be kept before FShown moves on, or it would be stored under the new
// item.
void TVariableEditorForm::FollowSelection()
{
    KeepValue();
    FShown = FTree->currentItem();
    const auto place = PlaceOf(FShown);
    FValue->setPlainText(FList.Value(place));
    FValue->setEnabled(place.IsVariable());
    // Putting the text in by code must not count as an edit, because KeepValue goes by this flag.
    FValue->document()->setModified(false);
    FEdit->setEnabled(!place.IsRoot());
    FNewVariable->setEnabled(!FList.IsEmpty());
    FDelete->setEnabled(!place.IsRoot());
}

void TVariableEditorForm::NewCategory()
{
    KeepValue();
    Fill(FList.NewCategory());
}

void TVariableEditorForm::NewVariable()
{
    KeepValue();
    if (const auto place = FList.NewVariable(PlaceOf(FTree->currentItem())))
        Fill(*place);
}

void TVariableEditorForm::EditName()
{
    QTreeWidgetItem* item = FTree->currentItem();
    if (item && !PlaceOf(item).IsRoot())
        FTree->editItem(item);
}

// Called for an item whose name was edited in place. FList decides whether the new name is
// accepted.
void TVariableEditorForm::Renamed(QTreeWidgetItem* item)
{
    const auto place = PlaceOf(item);
    const QString name = item->text(0).trimmed();
    if (name == FList.Name(place))
        return;
    const bool renamed = FList.Rename(place, name);
    FFilling = true;
    // Shows the name as the list now holds it: the new one without outer spaces, or the old one if
    // it was refused. FFilling keeps this change from calling Renamed again.
    item->setText(0, FList.Name(place));
    FFilling = false;
    if (!renamed)
        TaskMessage(windowTitle(), tr("This name is not valid or is already in use."), {}, {}, TTaskDialogIcon::tiError,
                    this);
}

void TVariableEditorForm::Delete()
{
    // The place is copied out before the change, since Fill deletes the item it came from.
    const auto place = PlaceOf(FTree->currentItem());
    if (place.IsRoot())
        return;
    KeepValue();
    FShown = nullptr;
    Fill(FList.Delete(place));
}

void TVariableEditorForm::EditList()
{
    KeepValue();
    // The pending expression has just been kept, so it is in the list before the lines are taken.
    // Cancelling the dialog leaves the list and the tree as they are.
    if (const auto lines = EditLines(tr("Variables"), FList.Lines(), this)) {
        FList.SetLines(*lines);
        FShown = nullptr;
        Fill();
    }
}

void TVariableEditorForm::Load()
{
    const auto fileName = OpenFileDialog(tr("Load Variables"), tr("Variables (*.fd3)"), {}, this);
    if (!fileName)
        return;
    // With no item shown, KeepValue does nothing, so text still in the box is not written into the
    // loaded list.
    FShown = nullptr;
    FList.Load(*fileName);
    Fill();
}

void TVariableEditorForm::Save()
{
    // Item 0 is the root that Fill creates. Moving there leaves the edited variable, so its
    // expression is in FList before the file is written.
    FTree->setCurrentItem(FTree->topLevelItem(0));
    KeepValue();
    if (const auto fileName = SaveFileDialog(tr("Save Variables"), tr("Variables (*.fd3)"), {}, "fd3", this))
        FList.Save(*fileName);
}

// All categories go to the document as one value of the "Variables" property. If writing throws,
// accept is not reached and the dialog stays open with the edits.
void TVariableEditorForm::Apply()
{
    KeepValue();
    QVariantList categories;
    for (const TVariableCategory& category : FList.Variables())
        categories.append(category.Properties());
    FChanged = ApplyReportProperties(FContext.Document, {{"Variables", categories}});
    accept();
}

// Returns false on Cancel and also on OK when ApplyReportProperties found nothing to change.
bool EditVariables(TEditorContext& context, QWidget* owner)
{
    TVariableEditorForm form(context, owner);
    return form.ShowModal() == mrOk && form.Changed();
}

} // namespace harbane::reports
