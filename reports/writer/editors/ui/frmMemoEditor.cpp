/*
 * Lets the user edit a text object on three pages while the object itself stays untouched until
 * `Apply` writes everything in one call. Text and format live in their widgets, and the highlights
 * in a list of property maps of which one at a time is open in `FHighlight`. Whoever switches
 * highlights has to call `KeepHighlight` before `ShowHighlight`, because showing another row
 * deletes the fields of the former one. The insert commands open further dialogs and put their
 * result into the text box, so these too take effect in the object only on OK.
 */
#include "reports/writer/editors/ui/frmMemoEditor.h"

#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/VXLayout.h"
#include "reports/engine/template/uBands.h"
#include "reports/engine/template/uTextViews.h"
#include "reports/writer/editors/uMemoFields.h"
#include "reports/writer/editors/uPropertyEdits.h"
#include "reports/writer/editors/ui/frmAggregateEditor.h"
#include "reports/writer/editors/ui/frmExpressionEditor.h"
#include "reports/writer/editors/ui/frmPropertyFields.h"
#include "reports/writer/editors/ui/uEditorButtons.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

namespace harbane::reports {

namespace {

/// Patterns offered for each kind of format, in the order of TFormatKind.
QStringList PatternsOf(int kind)
{
    switch (kind) {
    case 1:
        return {"0", "0.00", ",0.00", "$,0.00", "0%", "0.0;(0.0);none"};
    case 2:
        return {"mm/dd/yyyy", "dd.mm.yyyy", "mmmm d, yyyy", "dddd", "hh:nn", "mm/dd/yyyy hh:nn am/pm"};
    case 3:
        return {"No,Yes", "False,True", "0,1", ",X"};
    // Kind 0 means no format and has no patterns.
    default:
        return {};
    }
}

} // namespace

TMemoEditorForm::TMemoEditorForm(TEditorContext& context, TTextView& text, QWidget* owner)
    : TVXForm(owner), FContext(context), FText(text)
{
    setObjectName(QStringLiteral("TextEditor"));
    setWindowTitle(tr("Text"));
    SetDefaultSize({560, 420});
    SetFormSizeINI(context.FormSizeFile);
    SetSaveFormSize(true);
    setSizeGripEnabled(true);

    FPages = Named<QTabWidget>(QStringLiteral("Pages"));
    FPages->addTab(MakeTextPage(), tr("Text"));
    FPages->addTab(MakeFormatPage(), tr("Format"));
    FPages->addTab(MakeHighlightPage(), tr("Highlight"));
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    SetContent(Column{Grow(FPages), buttons}.Margins(8));
    OnClick(buttons->button(QDialogButtonBox::Ok), [this] { Apply(); });
    // The text box is disabled when the object names a data field, and then it should not take the
    // focus.
    connect(this, &TVXForm::FirstShown, FEdit, [this] {
        if (FEdit->isEnabled())
            FEdit->setFocus();
    });
}

QWidget* TMemoEditorForm::MakeTextPage()
{
    auto* bar = Named<QToolBar>(QStringLiteral("TextTools"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* fields = bar->addAction(Icon("table"), tr("Insert Data Fields"));
    fields->setToolTip(tr("Insert Data Fields"));
    OnClick(fields, [this] { InsertDataFields(); });
    QAction* expression = bar->addAction(Icon("braces"), tr("Insert Expression"));
    OnClick(expression, [this] { InsertExpression(); });
    QAction* aggregate = bar->addAction(Icon("calculator"), tr("Aggregate"));
    aggregate->setToolTip(tr("Insert Aggregate"));
    OnClick(aggregate, [this] { InsertAggregate(); });
    FWordWrap = bar->addAction(Icon("text-wrap"), tr("Word Wrap"));
    FWordWrap->setCheckable(true);
    FWordWrap->setChecked(FText.WordWrap);

    FEdit = Named<QPlainTextEdit>(QStringLiteral("Text"));
    FEdit->setAccessibleName(tr("Text"));
    FEdit->setPlainText(FText.Text);
    FEdit->setTabChangesFocus(true);
    const TFont& own = FText.EffectiveFont();
    // This font only serves the text box; `Apply` does not write it back.
    FEdit->setFont(FContext.UseObjectFont ? QFont(own.Name, int(own.Size)) : FContext.MemoFont);
    FEdit->setLineWrapMode(FText.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // Wrapping changes in the text box at once, but reaches the object only through `Apply`.
    connect(FWordWrap, &QAction::toggled, FEdit,
            [this](bool wrap) { FEdit->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap); });

    // A text that names a data field prints the field, whatever the text says.
    FField = new TPropertyFields(FContext, FText.Kind(), FText.Properties(),
                                 {{"DataSet", tr("Data set")}, {"DataField", tr("Prints the field")}});
    FField->setObjectName(QStringLiteral("Field"));
    const auto followField = [this] { FEdit->setEnabled(FField->Values().value("DataField").toString().isEmpty()); };
    connect(FField, &TPropertyFields::Edited, this, followField);
    // `Edited` reports later changes only, so the state for the stored field is set here once.
    followField();

    auto* page = new QWidget;
    // The delimiters are one string split at its first comma: "[,]" gives "[" on the left and "]"
    // on the right.
    const QString left = FText.Delimiters.section(u',', 0, 0);
    const QString right = FText.Delimiters.section(u',', 1);
    harbane::SetContent(page, Column{bar, Grow(FEdit),
                                     PlainLabel(tr("Fields and expressions stand between %1 and %2.").arg(left, right)),
                                     FField}
                                  .Margins(4));
    return page;
}

QWidget* TMemoEditorForm::MakeFormatPage()
{
    FFormatKind = Named<QComboBox>(QStringLiteral("FormatKind"));
    FFormatKind->addItems({tr("Text (no format)"), tr("Number"), tr("Date and Time"), tr("Boolean")});
    FFormatKind->setCurrentIndex(int(FText.Format.Kind));
    FPattern = Named<QComboBox>(QStringLiteral("FormatPattern"));
    FPattern->setEditable(true);
    ShowPatterns();
    // Filling the editable list puts its first pattern in the edit line, so the stored pattern has
    // to be set after `ShowPatterns`. The connection below comes later still, so that opening the
    // dialog does not replace a stored pattern.
    FPattern->setEditText(FText.Format.Pattern);
    connect(FFormatKind, &QComboBox::currentIndexChanged, this, [this] {
        ShowPatterns();
        // Another category starts with its first pattern: Number gives "0", Date and Time
        // "mm/dd/yyyy". For no format the list is empty and `value(0)` yields an empty string.
        FPattern->setEditText(PatternsOf(FFormatKind->currentIndex()).value(0));
    });
    auto* page = new QWidget;
    harbane::SetContent(page, Column{FormRows{{tr("Category"), FFormatKind}, {tr("Format"), FPattern}},
                                     PlainLabel(tr("\"0\" is a digit, \"#\" a digit if needed, \",\" groups "
                                                   "thousands.\nDates: d, dd, mmm, mmmm, yy, yyyy, hh, nn, ss.")),
                                     Stretch()}
                                  .Margins(8));
    return page;
}

// Refills the patterns for the category chosen and leaves the first one in the edit line; callers
// that want another text set it afterwards.
void TMemoEditorForm::ShowPatterns()
{
    FPattern->clear();
    FPattern->addItems(PatternsOf(FFormatKind->currentIndex()));
    FPattern->setEnabled(FFormatKind->currentIndex() != 0);
}

QWidget* TMemoEditorForm::MakeHighlightPage()
{
    // The highlights are edited as property maps. Row n of the list widget always stands for entry
    // n here, so both must be added to and removed from together.
    for (const THighlight& highlight : FText.Highlights)
        FHighlights.append(highlight.Properties());
    FHighlightList = Named<QListWidget>(QStringLiteral("Highlights"));
    FHighlightList->setAccessibleName(tr("Highlights"));
    for (const QVariant& each : std::as_const(FHighlights))
        FHighlightList->addItem(each.toMap().value("Condition").toString());
    auto* add = Named<QPushButton>(QStringLiteral("AddHighlight"), tr("Add"));
    auto* remove = Named<QPushButton>(QStringLiteral("DeleteHighlight"), tr("Delete"));
    FHighlightHolder = new QWidget;
    auto* none = PlainLabel(tr("No highlight yet. \"Add\" gives the text another look while a condition holds, "
                               "such as red when an allergy is recorded."));
    none->setObjectName(QStringLiteral("NoHighlight"));
    none->setWordWrap(true);
    harbane::SetContent(FHighlightHolder, Column{none, Stretch()}.Margins(0));

    OnClick(add, [this] {
        KeepHighlight();
        THighlight fresh;
        fresh.Condition = QStringLiteral("Value = 0");
        fresh.Font.Color = Qt::red;
        FHighlights.append(fresh.Properties());
        FHighlightList->addItem(fresh.Condition);
        // Selecting the new row runs the `currentRowChanged` handler below, which opens its
        // fields.
        FHighlightList->setCurrentRow(FHighlightList->count() - 1);
    });
    OnClick(remove, [this] {
        const int row = FHighlightList->currentRow();
        if (row < 0)
            return;
        // Taking the item away can raise `currentRowChanged`, whose handler calls `KeepHighlight`.
        // With the old row still set, deleting B from A, B, C would write B's values over C, which
        // has moved to row 1.
        FHighlightRow = -1;
        FHighlights.removeAt(row);
        delete FHighlightList->takeItem(row);
        // The signal raised during the removal may carry a row number from before it, so the
        // fields are shown again for the final row.
        ShowHighlight(FHighlightList->currentRow());
    });
    connect(FHighlightList, &QListWidget::currentRowChanged, this, [this](int row) {
        // The fields still hold the former row's edits here, and `FHighlightRow` still points at
        // it.
        KeepHighlight();
        ShowHighlight(row);
    });
    auto* page = new QWidget;
    harbane::SetContent(page,
                        Row{Column{Grow(FHighlightList), Row{add, remove}}, Grow(FHighlightHolder, 2)}.Margins(8));
    // This relies on the connection and the holder's layout made above: selecting row 0 shows its
    // fields through the handler. An empty list raises no signal, so the note is shown directly.
    if (!FHighlights.isEmpty())
        FHighlightList->setCurrentRow(0);
    else
        ShowHighlight(-1);
    return page;
}

// Replaces the property fields by those of the given row, or by the note when the row is out of
// range, as -1 is. Unsaved edits in the old fields are lost, hence `KeepHighlight` beforehand.
void TMemoEditorForm::ShowHighlight(int row)
{
    delete FHighlight;
    FHighlight = nullptr;
    FHighlightRow = row;
    const bool shown = row >= 0 && row < FHighlights.size();
    FHighlightHolder->findChild<QLabel*>(QStringLiteral("NoHighlight"))->setVisible(!shown);
    if (!shown)
        return;
    FHighlight = new TPropertyFields(FContext, THighlight().Kind(), FHighlights[row].toMap(),
                                     {{"Condition", tr("Condition")},
                                      {"Font.Color", tr("Font Color")},
                                      {"Font.Bold", tr("Bold")},
                                      {"Font.Italic", tr("Italic")},
                                      {"Font.Underline", tr("Underline")},
                                      {"Fill.Kind", tr("Fill")},
                                      {"Fill.Color", tr("Fill Color")}});
    FHighlight->setObjectName(QStringLiteral("Highlight"));
    // Position 1 lies between the note and the stretch. The cast relies on the holder having been
    // filled with a `Column`.
    static_cast<QBoxLayout*>(FHighlightHolder->layout())->insertWidget(1, FHighlight);
    FHighlight->show();
    connect(FHighlight, &TPropertyFields::Edited, this, [this] {
        // The list shows each highlight by its condition, so the caption follows the edit.
        if (FHighlightRow >= 0)
            FHighlightList->item(FHighlightRow)->setText(FHighlight->Values().value("Condition").toString());
    });
}

// Merges the open fields into the stored map instead of replacing it, so that properties not
// offered in the fields keep their values. Does nothing when no highlight is open.
void TMemoEditorForm::KeepHighlight()
{
    if (!FHighlight || FHighlightRow < 0 || FHighlightRow >= FHighlights.size())
        return;
    QVariantMap values = FHighlights[FHighlightRow].toMap();
    const QVariantMap edited = FHighlight->Values();
    for (auto it = edited.begin(); it != edited.end(); ++it)
        values.insert(it.key(), it.value());
    FHighlights[FHighlightRow] = values;
}

void TMemoEditorForm::InsertDataFields()
{
    const auto result = EditExpression(FContext, FEdit->toPlainText(),
                                       {.Caption = tr("Insert Data Fields"),
                                        .Label = tr("Inserted Fields"),
                                        .Pages = {true, false, false, false, false}},
                                       this);
    const auto text = InsertedDataFields(FEdit->toPlainText(), result.value_or(QString()), FText.Delimiters);
    // `setPlainText` replaces the whole text and clears its undo history, so it runs only when
    // there is a result.
    if (text)
        FEdit->setPlainText(*text);
}

void TMemoEditorForm::InsertExpression()
{
    const auto result = EditExpression(
        FContext, {},
        {.Caption = tr("Build Expression"), .Label = tr("Expression"), .Pages = {true, true, true, false, false}},
        this);
    // Cancel counts as an empty expression, and an empty result inserts nothing. A selection in
    // the text box is replaced by what is inserted.
    if (const QString inserted = ExpressionToInsert(result.value_or(QString()), FText.Delimiters); !inserted.isEmpty())
        FEdit->insertPlainText(inserted);
    FEdit->setFocus();
}

void TMemoEditorForm::InsertAggregate()
{
    // The band and page around the text are passed on as the setting of the aggregate; Cancel
    // leaves the text alone.
    const auto* band = FText.Ancestor<TBand>();
    const auto* page = FText.Ancestor<TPage>();
    if (const auto built = EditAggregate(FContext, page, band, this))
        FEdit->insertPlainText(ExpressionToInsert(*built, FText.Delimiters));
    FEdit->setFocus();
}

void TMemoEditorForm::ShowHighlightPage()
{
    // The number follows the order in which the constructor adds the pages: Text 0, Format 1,
    // Highlight 2.
    FPages->setCurrentIndex(2);
}

void TMemoEditorForm::Apply()
{
    // Edits of the highlight now open exist only in its fields until they are kept here.
    KeepHighlight();
    // The kind is written by name, looked up by the index of the category, so the categories must
    // stay in the order of `TFormatKind`. With no format chosen, the pattern the object had is
    // written back unchanged.
    QVariantMap values{
        {"Text", FEdit->toPlainText()},
        {"WordWrap", FWordWrap->isChecked()},
        {"Format.Kind", QString::fromLatin1(NamesOf(TFormatKind{}).at(size_t(FFormatKind->currentIndex())))},
        {"Format.Pattern", FFormatKind->currentIndex() == 0 ? FText.Format.Pattern : FPattern->currentText()},
        {"Highlights", FHighlights},
    };
    values.insert(FField->Changed());
    ApplyProperties(FContext.Document, {&FText}, values);
    accept();
}

} // namespace harbane::reports
