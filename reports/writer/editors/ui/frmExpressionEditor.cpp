/*
 * Lets the user write an expression in a text box below a tree of data sources. Names come in from
 * the tree by double click or by dragging, and focus then returns to the text. EditExpression()
 * runs the form and returns the text after OK; EditorDataTree() prepares the tree from the
 * context.
 */
#include "reports/writer/editors/ui/frmExpressionEditor.h"

#include "common/ui/VXActions.h"
#include "common/ui/VXLayout.h"
#include "reports/writer/editors/ui/uEditorButtons.h"
#include "reports/writer/trees/ui/frmDataTree.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>

namespace harbane::reports {

TExpressionEditorForm::TExpressionEditorForm(TEditorContext& context, const QString& text,
                                             const TExpressionEditorSetup& setup, QWidget* owner)
    : TVXForm(owner),
      FSources(EditorDataTree(context, setup.Pages)),
      FExpression(Named<QPlainTextEdit>(QStringLiteral("Expression")))
{
    setWindowTitle(setup.Caption.isEmpty() ? tr("Expression Editor") : setup.Caption);
    SetDefaultSize({501, 474});
    SetFormSizeINI(context.FormSizeFile);
    SetSaveFormSize(true);
    setSizeGripEnabled(true);

    FExpression->setPlainText(text);
    FExpression->setFont(QFont(QStringLiteral("Courier New"), 10));
    FExpression->setAccessibleName(setup.Label.isEmpty() ? tr("Expression") : setup.Label);
    // Tab moves on to the next control instead of putting a tab into the expression.
    FExpression->setTabChangesFocus(true);
    auto* expression = new QWidget;
    // Qualified because the form's own SetContent(), used further down, hides the free function.
    harbane::SetContent(
        expression,
        Column{PlainLabel(setup.Label.isEmpty() ? tr("Expression:") : setup.Label + u':'), Grow(FExpression)}.Margins(
            6));
    auto* splitter = Named<QSplitter>(QStringLiteral("Splitter"), Qt::Vertical);
    splitter->addWidget(FSources);
    splitter->addWidget(expression);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    // Neither the tree nor the expression can be dragged down to nothing.
    splitter->setChildrenCollapsible(false);

    QDialogButtonBox* buttons = OkCancelButtons(*this);
    SetContent(Column{Grow(splitter), buttons}.Margins(8));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // An empty field name inserts nothing and leaves the focus in the tree.
    connect(FSources, &TDataTreeForm::DoubleClicked, this, [this] {
        if (const QString text = FSources->GetFieldName(); !text.isEmpty())
            Insert(text);
    });
    // Enter ends the expression, which is one line however long.
    SetKeyPreview([this](const QKeyEvent& key) {
        // Only a plain Enter in the expression is taken; with Shift, or in another control, the
        // key goes its usual way.
        if (focusWidget() != FExpression || (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
            || key.modifiers().testFlag(Qt::ShiftModifier))
            return false;
        accept();
        return true;
    });
    // Typing can start in the expression at once, although the tree stands above it.
    connect(this, &TVXForm::FirstShown, FExpression, [this] { FExpression->setFocus(); });
    // Drops arrive at the viewport and not at the text box itself, so the filter has to sit there.
    FExpression->viewport()->installEventFilter(this);
}

// Only watches the drop and passes it on. The focus call is queued so that it runs after the text
// box has handled the drop.
bool TExpressionEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    // What is dragged in from the sources is to be edited next.
    if (watched == FExpression->viewport() && event->type() == QEvent::Drop)
        QMetaObject::invokeMethod(FExpression, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    return TVXForm::eventFilter(watched, event);
}

// Goes in at the cursor and replaces any selected text.
void TExpressionEditorForm::Insert(const QString& text)
{
    FExpression->insertPlainText(text);
    FExpression->setFocus();
}

QString TExpressionEditorForm::Text() const
{
    return FExpression->toPlainText();
}

// The tree is returned without a parent; the caller has to put it into a layout or splitter that
// takes it over.
TDataTreeForm* EditorDataTree(TEditorContext& context, const TDataTreePages& pages)
{
    TDataTreeSources sources = context.Trees;
    // Works on a copy of the context's sources. If they bring no data sets, the function added
    // here returns those of the context as they were at this moment.
    if (!sources.DataSets)
        sources.DataSets = [dataSets = context.DataSets] { return dataSets; };
    auto* tree = new TDataTreeForm(std::move(sources), pages);
    // Whether a field is dropped with its caption matters on a page, not in an expression.
    for (const char* box : {"InsFieldCB", "InsCaptionCB"})
        if (auto* shown = tree->findChild<QWidget*>(QString::fromLatin1(box)))
            shown->hide();
    tree->SetReport(&context.Document.Report());
    tree->UpdateItems();
    return tree;
}

std::optional<QString> EditExpression(TEditorContext& context, const QString& text, const TExpressionEditorSetup& setup,
                                      QWidget* owner)
{
    TExpressionEditorForm form(context, text, setup, owner);
    if (form.ShowModal() != mrOk)
        return std::nullopt;
    return form.Text();
}

} // namespace harbane::reports
