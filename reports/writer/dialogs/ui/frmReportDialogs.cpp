/*
 * Runs the writer's modal dialogs. Those for frame, fill and font pick the selected objects that
 * have a certain property and pass them to EditProperties with the names and captions to show.
 * Others build a form on the stack, whose button handlers work on local variables by reference;
 * this holds because ShowModal returns before those variables go. The data sets and the tab order
 * are written by the functions of uDialogCommands, on OK. ChooseNewItem changes nothing and only
 * returns the choice.
 */
#include "reports/writer/dialogs/ui/frmReportDialogs.h"

#include "common/system/VXErrors.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/forms/VXForm.h"
#include "reports/engine/template/uTextViews.h"
#include "reports/writer/dialogs/uDialogCommands.h"
#include "reports/writer/dialogs/ui/frmStyleEditor.h"
#include "reports/writer/editors/uPropertyEdits.h"
#include "reports/writer/editors/ui/frmMemoEditor.h"
#include "reports/writer/editors/ui/frmPropertyFields.h"
#include "reports/writer/editors/ui/uEditorButtons.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

namespace harbane::reports {

namespace {

/// The selected objects that have the property.
std::vector<TComponent*> SelectedWith(const TEditorContext& context, QStringView property)
{
    // Keeps the order of the selection and skips objects whose kind lacks the property. An empty
    // selection gives an empty list.
    std::vector<TComponent*> found;
    for (TComponent* component : context.Document.Selection())
        if (component->Kind().Find(property))
            found.push_back(component);
    return found;
}

} // namespace

bool EditFrame(TEditorContext& context, QWidget* owner)
{
    // Frame.Left stands for the whole group: an object that has it is taken to have the other
    // frame properties listed here.
    return EditProperties(context, SelectedWith(context, u"Frame.Left"), TComponent::tr("Frame"),
                          {{"Frame.Left", TComponent::tr("Left line")},
                           {"Frame.Top", TComponent::tr("Top line")},
                           {"Frame.Right", TComponent::tr("Right line")},
                           {"Frame.Bottom", TComponent::tr("Bottom line")},
                           {"Frame.Color", TComponent::tr("Color")},
                           {"Frame.Width", TComponent::tr("Width")},
                           {"Frame.Style", TComponent::tr("Style")}},
                          owner, QStringLiteral("FrameEditor"));
}

bool EditFill(TEditorContext& context, QWidget* owner)
{
    // Fill.Kind is the test here: when two of three selected objects have it, the dialog works on
    // those two and the third is left out.
    return EditProperties(context, SelectedWith(context, u"Fill.Kind"), TComponent::tr("Fill"),
                          {{"Fill.Kind", TComponent::tr("Fill")},
                           {"Fill.Color", TComponent::tr("Color")},
                           {"Fill.EndColor", TComponent::tr("End color")},
                           {"Fill.Direction", TComponent::tr("Direction")}},
                          owner, QStringLiteral("FillEditor"));
}

bool EditFont(TEditorContext& context, QWidget* owner)
{
    // Font.Name decides which objects take part, in the same way.
    return EditProperties(context, SelectedWith(context, u"Font.Name"), TComponent::tr("Font"),
                          {{"Font.Name", TComponent::tr("Font")},
                           {"Font.Size", TComponent::tr("Size")},
                           {"Font.Color", TComponent::tr("Color")},
                           {"Font.Bold", TComponent::tr("Bold")},
                           {"Font.Italic", TComponent::tr("Italic")},
                           {"Font.Underline", TComponent::tr("Underline")},
                           {"Font.StrikeOut", TComponent::tr("Strikeout")}},
                          owner, QStringLiteral("FontEditor"));
}

bool EditHighlight(TEditorContext& context, QWidget* owner)
{
    // Only the first selected object with highlights is edited, however many are selected.
    const auto texts = SelectedWith(context, u"Highlights");
    // The cast also gives null for an object that has highlights but is no TTextView. Null, or a
    // text that may not be modified, ends the call before a form is built.
    auto* text = texts.empty() ? nullptr : dynamic_cast<TTextView*>(texts.front());
    if (!text || text->Restrictions.DontModify)
        return false;
    // Whether anything changed is read from the number of the document's steps: the same count
    // before and after OK means no change.
    const size_t steps = context.Document.StepCount();
    TMemoEditorForm form(context, *text, owner);
    form.ShowHighlightPage();
    return form.ShowModal() == mrOk && context.Document.StepCount() != steps;
}

bool EditReportOptions(TEditorContext& context, QWidget* owner)
{
    // These properties belong to the report itself, so the selection plays no part.
    return EditReportProperties(context, TComponent::tr("Report Options"),
                                {{"Options.Name", TComponent::tr("Name")},
                                 {"Options.Author", TComponent::tr("Author")},
                                 {"Options.Description", TComponent::tr("Description")}},
                                owner, QStringLiteral("ReportOptions"));
}

bool EditReportData(TEditorContext& context, QWidget* owner)
{
    TVXForm form(owner);
    form.setObjectName(QStringLiteral("ReportData"));
    form.setWindowTitle(TComponent::tr("Report Data"));
    auto* list = Named<QListWidget>(QStringLiteral("DataSets"));
    list->setAccessibleName(TComponent::tr("Data sets"));
    QStringList names;
    for (const auto& entry : context.DataSets.Entries())
        names.append(entry.DataSet->Name());
    QStringList used;
    // Data sets that the report uses but that are not attached are listed too; otherwise OK would
    // drop them unseen. With Orders and Guests attached and Guests and Old in use, the list reads
    // Orders, Guests, Old, with the last two ticked.
    for (const TDataSetUse& use : context.Document.Report().DataSets) {
        used.append(use.Name);
        if (!names.contains(use.Name))
            names.append(use.Name);
    }
    for (const QString& name : names) {
        // Giving the list as parent also adds the item to it and makes the list its owner.
        auto* item = new QListWidgetItem(name, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(used.contains(name) ? Qt::Checked : Qt::Unchecked);
    }
    QDialogButtonBox* buttons = OkCancelButtons(form);
    form.SetContent(Column{PlainLabel(TComponent::tr("Data sets that the report uses:")), Grow(list), buttons});
    bool changed = false;
    OnClick(buttons->button(QDialogButtonBox::Ok), [&] {
        QStringList chosen;
        // The names are gathered from the top row down, so they are written in the order shown.
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->checkState() == Qt::Checked)
                chosen.append(list->item(row)->text());
        // Set only here, so Cancel leaves `changed` false.
        changed = SetReportDataSets(context.Document, chosen);
        form.accept();
    });
    form.ShowModal();
    return changed;
}

bool EditStyles(TEditorContext& context, QWidget* owner)
{
    TStyleEditorForm form(context, owner);
    return form.ShowModal() == mrOk && form.Changed();
}

bool EditTabOrder(TEditorContext& context, TDialogPage& page, QWidget* owner)
{
    TVXForm form(owner);
    form.setObjectName(QStringLiteral("TabOrder"));
    form.setWindowTitle(TComponent::tr("Tab Order"));
    auto* list = Named<QListWidget>(QStringLiteral("Controls"));
    list->setAccessibleName(TComponent::tr("Controls in tab order"));
    // `order` and the rows of the list run in parallel, row n showing the name of order[n].
    // Whatever moves one has to move the other, since OK writes `order` and never reads the list.
    std::vector<TDialogControl*> order = TabOrderOf(page);
    for (const TDialogControl* control : order)
        list->addItem(control->Name);
    const auto move = [&](int by) {
        const int row = list->currentRow();
        // Up from row 0 gives -1, and down from the last of four rows gives 4; both are refused.
        // The current row is -1 when none is chosen.
        const int to = row + by;
        if (row < 0 || to < 0 || to >= list->count())
            return;
        std::swap(order[size_t(row)], order[size_t(to)]);
        // The item is taken out before it is put in, so `to` counts in the shortened list. Moving
        // A down in A, B, C leaves B, C, and A goes in at 1: B, A, C.
        list->insertItem(to, list->takeItem(row));
        // Taking the item out made another row current. Setting it again lets repeated clicks move
        // the same control on.
        list->setCurrentRow(to);
    };
    auto* up = Named<QPushButton>(QStringLiteral("MoveUp"), Icon("arrow-up"), TComponent::tr("Move Up"));
    auto* down = Named<QPushButton>(QStringLiteral("MoveDown"), Icon("arrow-down"), TComponent::tr("Move Down"));
    OnClick(up, [&] { move(-1); });
    OnClick(down, [&] { move(1); });
    QDialogButtonBox* buttons = OkCancelButtons(form);
    form.SetContent(Column{Row{Grow(list), Column{up, down, Stretch()}}, buttons});
    bool changed = false;
    OnClick(buttons->button(QDialogButtonBox::Ok), [&] {
        // SetTabOrder returns nothing, so the step count tells here too whether the document
        // changed.
        const size_t steps = context.Document.StepCount();
        SetTabOrder(context.Document, order);
        changed = context.Document.StepCount() != steps;
        form.accept();
    });
    form.ShowModal();
    return changed;
}

TNewItem ChooseNewItem(const QStringList& templates, QWidget* owner)
{
    TVXForm form(owner);
    form.setObjectName(QStringLiteral("NewItems"));
    form.setWindowTitle(TComponent::tr("New Items"));
    form.SetDefaultSize({600, 380});
    auto* list = Named<QListWidget>(QStringLiteral("Items"));
    list->setAccessibleName(TComponent::tr("New items"));
    list->setViewMode(QListView::IconMode);
    list->setIconSize({32, 32});
    list->setGridSize({170, 76});
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    list->setWordWrap(true);
    using enum TNewItem::TKind;
    const auto add = [&](const QString& icon, const QString& text, TNewItem::TKind kind, const QString& file = {}) {
        // In one colour, so that the chosen item keeps its picture on the list's white.
        auto* item = new QListWidgetItem(Icon(icon, list->palette().color(QPalette::Text)), text, list);
        // Kind and file travel with the item, in two roles of its own, so that `choose` need not
        // know which row stands for what.
        item->setData(Qt::UserRole, int(kind));
        item->setData(Qt::UserRole + 1, file);
        item->setToolTip(file.isEmpty() ? text : file);
    };
    add("file-earmark-text", TComponent::tr("Report"), Report);
    add("file-earmark-plus", TComponent::tr("Page"), Page);
    add("window", TComponent::tr("Dialog Form"), DialogPage);
    // The caption loses only the last extension: "Badge.v2.fr3" shows as "Badge.v2". The tool tip
    // has the path in full, which tells apart templates with like names.
    for (const QString& file : templates)
        add("file-earmark-richtext", QFileInfo(file).completeBaseName(), Template, file);
    // OK pressed at once therefore means a new report.
    list->setCurrentRow(0);
    QDialogButtonBox* buttons = OkCancelButtons(form);
    form.SetContent(Column{Grow(list), buttons});
    // Stays at the kind None unless `choose` runs, which is how the caller sees a Cancel.
    TNewItem chosen;
    const auto choose = [&] {
        // With no current item the dialog stays open.
        if (QListWidgetItem* item = list->currentItem()) {
            chosen = {TNewItem::TKind(item->data(Qt::UserRole).toInt()), item->data(Qt::UserRole + 1).toString()};
            form.accept();
        }
    };
    OnClick(buttons->button(QDialogButtonBox::Ok), choose);
    // A double click does the same as OK, as it has made the item current by then.
    QObject::connect(list, &QListWidget::itemDoubleClicked, &form, choose);
    form.ShowModal();
    return chosen;
}

} // namespace harbane::reports
