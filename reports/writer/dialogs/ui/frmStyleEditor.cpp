/*
 * Edits the report's styles in FStyles, with their names in a list and the fields of one style
 * beside it. FStyles and the rows of FList run in parallel, and FShown is the index of the style
 * that the fields in FLook belong to, or -1. When the current row changes, Keep first brings the
 * fields back into FStyles, then Show builds those of the new row. OK hands all the styles to
 * SetReportStyles.
 */
#include "reports/writer/dialogs/ui/frmStyleEditor.h"

#include "common/ui/VXActions.h"
#include "reports/writer/dialogs/uDialogCommands.h"
#include "reports/writer/editors/ui/frmPropertyFields.h"
#include "reports/writer/editors/ui/uEditorButtons.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace harbane::reports {

TStyleEditorForm::TStyleEditorForm(TEditorContext& context, QWidget* owner)
    : TVXForm(owner),
      FContext(context),
      FStyles(context.Document.Report().Styles),
      FList(Named<QListWidget>(QStringLiteral("Styles"))),
      FHolder(new QWidget)
{
    setObjectName(QStringLiteral("StyleEditor"));
    setWindowTitle(tr("Styles"));
    SetDefaultSize({560, 460});
    FList->setAccessibleName(tr("Styles"));
    for (const TStyle& style : FStyles)
        FList->addItem(style.Name);
    auto* layout = new QVBoxLayout(FHolder);
    layout->setContentsMargins({});
    auto* add = Named<QPushButton>(QStringLiteral("AddStyle"), tr("Add"));
    auto* remove = Named<QPushButton>(QStringLiteral("DeleteStyle"), tr("Delete"));
    OnClick(add, [this] { AddStyle(); });
    OnClick(remove, [this] { DeleteStyle(); });
    connect(FList, &QListWidget::currentRowChanged, this, [this](int row) {
        RunAction(this, [this, row] {
            Keep();
            Show(row);
        });
    });

    QDialogButtonBox* buttons = OkCancelButtons(*this);
    SetContent(Column{Row{Column{Grow(FList), Row{add, remove}}, Grow(Column{FHolder, Stretch()}, 2)}, buttons});
    OnClick(buttons->button(QDialogButtonBox::Ok), [this] { Apply(); });
    // Choosing row 0 raises currentRowChanged, connected above, which shows the first style.
    // Without styles no such signal comes, so Show is called directly.
    if (!FStyles.empty())
        FList->setCurrentRow(0);
    else
        Show(-1);
}

void TStyleEditorForm::AddStyle()
{
    // First, so that a name just typed counts in the search for a free one.
    Keep();
    TStyle style;
    // Takes the lowest free number: beside Style1 and Style3 the new one is Style2.
    for (int number = 1;; ++number) {
        style.Name = tr("Style%1").arg(number);
        if (std::ranges::none_of(FStyles, [&style](const TStyle& each) { return each.Name == style.Name; }))
            break;
    }
    FStyles.push_back(style);
    FList->addItem(style.Name);
    // The fields have been kept already. With -1, the Keep that setCurrentRow sets off does
    // nothing, and Show then builds the fields of the new style.
    FShown = -1;
    FList->setCurrentRow(FList->count() - 1);
}

void TStyleEditorForm::DeleteStyle()
{
    const int row = FList->currentRow();
    if (row < 0)
        return;
    // Cleared before anything is removed: takeItem can change the current row, and Keep would then
    // write the deleted style's fields over the style that moved up into its place.
    FShown = -1;
    FStyles.erase(FStyles.begin() + row);
    delete FList->takeItem(row);
    // Shown once more now that list and FStyles agree again. After the last style is deleted the
    // row is -1 and the fields stay away.
    Show(FList->currentRow());
}

void TStyleEditorForm::Keep()
{
    if (FShown < 0 || FShown >= int(FStyles.size()) || !FLook)
        return;
    TStyle& style = FStyles[size_t(FShown)];
    style.SetProperties(FLook->Values());
    // The list gets the trimmed name. An empty or repeated one is let through here and refused
    // only on OK.
    style.Name = style.Name.trimmed();
    FList->item(FShown)->setText(style.Name);
}

void TStyleEditorForm::Show(int row)
{
    // The old fields go first, and the null pointer tells Keep that there is nothing to read when
    // the row is out of range.
    delete FLook;
    FLook = nullptr;
    FShown = row;
    if (row < 0 || row >= int(FStyles.size()))
        return;
    FLook = new TPropertyFields(FContext, TStyle().Kind(), FStyles[size_t(row)].Properties(),
                                {{"Name", tr("Name")},
                                 {"Font.Name", tr("Font")},
                                 {"Font.Size", tr("Size")},
                                 {"Font.Color", tr("Font color")},
                                 {"Font.Bold", tr("Bold")},
                                 {"Font.Italic", tr("Italic")},
                                 {"Frame.Left", tr("Left line")},
                                 {"Frame.Top", tr("Top line")},
                                 {"Frame.Right", tr("Right line")},
                                 {"Frame.Bottom", tr("Bottom line")},
                                 {"Frame.Color", tr("Frame color")},
                                 {"Fill.Kind", tr("Fill")},
                                 {"Fill.Color", tr("Fill color")}});
    FHolder->layout()->addWidget(FLook);
    FLook->show();
}

void TStyleEditorForm::Apply()
{
    // The style on view has not been kept yet, as that happens only when the row changes or a
    // style is added.
    Keep();
    // Throws when a name is empty or used twice; accept is then not reached.
    FChanged = SetReportStyles(FContext.Document, FStyles);
    accept();
}

} // namespace harbane::reports
