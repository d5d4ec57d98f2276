/*
 * Opens the fitting editor for a report object and holds the dialogs for system text, pictures and
 * rich text. `EditObject` first asks `HasEditor`, then selects by the object's type: some types
 * get a form of their own, while barcodes, charts and bands get a plain list of properties. The
 * forms keep edits in their widgets or in a member and pass them to `ApplyProperties` on OK, so
 * Cancel has nothing to undo.
 */
#include "reports/writer/editors/ui/frmObjectEditors.h"

#include "common/system/VXErrors.h"
#include "common/text/VXRtf.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/VXLayout.h"
#include "common/ui/dialogs/VXFileDialogs.h"
#include "reports/engine/prepare/uReportScript.h"
#include "reports/engine/template/uBands.h"
#include "reports/engine/template/uTextViews.h"
#include "reports/writer/editors/uMemoFields.h"
#include "reports/writer/editors/uPropertyEdits.h"
#include "reports/writer/editors/ui/frmAggregateEditor.h"
#include "reports/writer/editors/ui/frmExpressionEditor.h"
#include "reports/writer/editors/ui/frmMemoEditor.h"
#include "reports/writer/editors/ui/frmPropertyFields.h"
#include "reports/writer/editors/ui/uEditorButtons.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextEdit>
#include <QToolBar>

namespace harbane::reports {

namespace {

} // namespace

// What the edit line holds is what gets written; the list, the aggregate and the expression
// builder are just ways to fill it.
TSystemTextEditorForm::TSystemTextEditorForm(TEditorContext& context, TSystemTextView& text, QWidget* owner)
    : TVXForm(owner),
      FContext(context),
      FText(text),
      FVariables(Named<QListWidget>(QStringLiteral("SystemVariables"))),
      FExpression(Named<QLineEdit>(QStringLiteral("Expression")))
{
    setObjectName(QStringLiteral("SystemTextEditor"));
    setWindowTitle(tr("System Text"));
    SetDefaultSize({420, 380});
    FVariables->setAccessibleName(tr("System variables"));
    FVariables->addItems(SystemVariables());
    FExpression->setAccessibleName(tr("Prints"));
    FExpression->setText(text.Expression);
    // `MatchFixedString` ignores case, so a variable written in another case is still found. The
    // selection is made before the connection below, which would otherwise replace the stored
    // spelling by the one in the list.
    if (const auto found = FVariables->findItems(text.Expression, Qt::MatchFixedString); !found.isEmpty())
        FVariables->setCurrentItem(found.front());
    // Picking a variable replaces the whole expression and does not add to it.
    connect(FVariables, &QListWidget::currentTextChanged, FExpression, &QLineEdit::setText);

    auto* aggregate = Named<QPushButton>(QStringLiteral("Aggregate"), tr("Aggregate..."));
    OnClick(aggregate, [this] {
        // The enclosing page and band are found from the object itself. Without a result the edit
        // line stays as it is.
        if (const auto built = EditAggregate(FContext, FText.Ancestor<TPage>(), FText.Ancestor<TBand>(), this))
            FExpression->setText(*built);
    });
    auto* build = Named<QPushButton>(QStringLiteral("Build"), tr("Expression..."));
    OnClick(build, [this] {
        // The builder starts from the present expression, so its result replaces the line instead
        // of being inserted.
        if (const auto built = EditExpression(FContext, FExpression->text(), {}, this))
            FExpression->setText(*built);
    });
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    SetContent(Column{PlainLabel(tr("System variable:")), Grow(FVariables), Row{aggregate, build, Stretch()},
                      FormRows{{tr("Prints"), FExpression}}, buttons});
    OnClick(buttons->button(QDialogButtonBox::Ok), [this] {
        ApplyProperties(FContext.Document, {&FText}, {{"Expression", FExpression->text().trimmed()}});
        accept();
    });
}

// `FImage` holds the picture chosen so far and is compared with the object's own on OK. Load and
// Clear change only this member and the preview.
TPictureEditorForm::TPictureEditorForm(TEditorContext& context, TPictureView& picture, QWidget* owner)
    : TVXForm(owner),
      FContext(context),
      FPicture(picture),
      FImage(picture.Image),
      FPreview(Named<QLabel>(QStringLiteral("Preview"))),
      FSize(PlainLabel())
{
    setObjectName(QStringLiteral("PictureEditor"));
    setWindowTitle(tr("Picture"));
    SetDefaultSize({520, 420});
    setSizeGripEnabled(true);
    FPreview->setAlignment(Qt::AlignCenter);
    FPreview->setMinimumSize(240, 180);
    FPreview->setFrameShape(QFrame::StyledPanel);
    FPreview->setAccessibleName(tr("Picture"));
    FSource = new TPropertyFields(
        context, picture.Kind(), picture.Properties(),
        {{"DataSet", tr("Data set")}, {"DataField", tr("Data field")}, {"KeepAspectRatio", tr("Keep aspect ratio")}});
    auto* load = Named<QPushButton>(QStringLiteral("Load"), tr("Load..."));
    auto* clear = Named<QPushButton>(QStringLiteral("Clear"), tr("Clear"));
    OnClick(load, [this] {
        if (const auto file =
                OpenFileDialog(tr("Load Picture"), tr("Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg)"), {}, this))
            LoadFile(*file);
    });
    OnClick(clear, [this] {
        FImage = {};
        ShowPicture();
    });
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    SetContent(Column{Grow(FPreview), Row{load, clear, Grow(FSize)},
                      PlainLabel(tr("A data field, when one is named, gives the picture of each row.")), FSource,
                      buttons});
    OnClick(buttons->button(QDialogButtonBox::Ok), [this] {
        QVariantMap values = FSource->Changed();
        // The image is written only when it differs from the object's, so a change to the data
        // field alone does not rewrite the picture.
        if (!(FImage == FPicture.Image))
            values.insert(QStringLiteral("Image"), QVariant::fromValue(FImage));
        ApplyProperties(FContext.Document, {&FPicture}, values);
        accept();
    });
    ShowPicture();
}

// Throws `EFileError` when the file cannot be opened. That happens before `FImage` is assigned, so
// the former picture stays in place.
void TPictureEditorForm::LoadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFileError(tr("The picture %1 could not be read: %2").arg(fileName, file.errorString()));
    FImage = TPicture::FromBytes(file.readAll());
    ShowPicture();
}

// Brings the preview and the size caption in line with `FImage`; to be called after every change
// to it.
void TPictureEditorForm::ShowPicture()
{
    if (FImage.IsEmpty()) {
        FPreview->setPixmap({});
        // A `QLabel` shows either a pixmap or a text, and setting one drops the other.
        FPreview->setText(tr("(no picture)"));
        FSize->clear();
        return;
    }
    const QPixmap pixmap = QPixmap::fromImage(FImage.Image());
    // The picture is fitted into the label's minimum size of 240 by 180, not its present size, so
    // the preview does not grow with the window. A picture of 1200 × 600 is shown as 240 × 120,
    // and a smaller one is enlarged. The caption gives the true size.
    FPreview->setPixmap(pixmap.scaled(FPreview->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    FSize->setText(tr("%1 × %2 pixels").arg(FImage.Size().width()).arg(FImage.Size().height()));
}

TRichTextEditorForm::TRichTextEditorForm(TEditorContext& context, TRichTextView& text, QWidget* owner)
    : TVXForm(owner), FContext(context), FText(text), FEdit(Named<QTextEdit>(QStringLiteral("RichText")))
{
    setObjectName(QStringLiteral("RichTextEditor"));
    setWindowTitle(tr("Rich Text"));
    SetDefaultSize({640, 460});
    SetFormSizeINI(context.FormSizeFile);
    SetSaveFormSize(true);
    setSizeGripEnabled(true);
    FEdit->setAccessibleName(tr("Rich text"));
    FEdit->setTabChangesFocus(true);
    // Pasted text comes in plain, so formatting stems from the loaded RTF or from the toolbar.
    FEdit->setAcceptRichText(false);
    ReadRtf(text.RtfBytes(), *FEdit->document());
    // Reading fills the document and can mark it as modified. Clearing the mark here lets OK tell
    // the user's changes from the loading.
    FEdit->document()->setModified(false);
    connect(FEdit, &QTextEdit::currentCharFormatChanged, this, &TRichTextEditorForm::FollowCursor);

    QDialogButtonBox* buttons = OkCancelButtons(*this);
    SetContent(Column{MakeTools(), Grow(FEdit),
                      PlainLabel(tr("Expressions stand between %1 and %2.")
                                     .arg(text.Delimiters.section(u',', 0, 0), text.Delimiters.section(u',', 1))),
                      buttons});
    // `fromLatin1` turns each byte of the RTF into one character, so the bytes survive being
    // stored as a string.
    OnClick(buttons->button(QDialogButtonBox::Ok), [this] {
        // Written back only when changed, so that OK alone leaves the RTF byte for byte as it was.
        if (FEdit->document()->isModified())
            ApplyProperties(FContext.Document, {&FText}, {{"Rtf", QString::fromLatin1(WriteRtf(*FEdit->document()))}});
        accept();
    });
    // The font, size and style controls are created by `MakeTools`, so they can be set only after
    // the content is built.
    FollowCursor();
}

// Builds the toolbar and sets the members that `FollowCursor` updates, so it has to run before the
// first call of that method.
QWidget* TRichTextEditorForm::MakeTools()
{
    auto* bar = Named<QToolBar>(QStringLiteral("RichTextTools"));
    QAction* load = bar->addAction(Icon("folder2-open"), tr("Load RTF..."));
    OnClick(load, [this] {
        if (const auto fileName = OpenFileDialog(tr("Load Rich Text"), tr("Rich text (*.rtf)"), {}, this))
            LoadFile(*fileName);
    });
    bar->addSeparator();
    FFont = Named<QFontComboBox>(QStringLiteral("Font"));
    FFont->setAccessibleName(tr("Font"));
    FFont->setMaximumWidth(180);
    bar->addWidget(FFont);
    FSize = Named<QComboBox>(QStringLiteral("FontSize"));
    FSize->setAccessibleName(tr("Font Size"));
    FSize->setEditable(true);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36})
        FSize->addItem(QString::number(size));
    bar->addWidget(FSize);
    // `textActivated` is raised by the user's choice only. `FollowCursor` can therefore set the
    // combo boxes without formatting the text.
    OnSignal(FFont, &QFontComboBox::textActivated, this, [this](const QString& family) {
        Format([&family](QTextCharFormat& format) { format.setFontFamilies({family}); });
    });
    OnSignal(FSize, &QComboBox::textActivated, this, [this](const QString& size) {
        // The size box is editable. "12.5" is applied, while text that is no number converts to 0
        // and is ignored, as are negative sizes.
        const qreal points = size.toDouble();
        if (points > 0)
            Format([points](QTextCharFormat& format) { format.setFontPointSize(points); });
    });
    // Makes a checkable action whose setter is moved into the click handler, since the handler
    // outlives this method.
    const auto toggle = [&](const QString& icon, const QString& caption,
                            std::function<void(QTextCharFormat&, bool)> set) {
        QAction* action = bar->addAction(Icon(icon), caption);
        action->setCheckable(true);
        OnClick(action, [this, action, set = std::move(set)] {
            Format([&](QTextCharFormat& format) { set(format, action->isChecked()); });
        });
        return action;
    };
    FBold = toggle("type-bold", tr("Bold"),
                   [](QTextCharFormat& f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
    FItalic = toggle("type-italic", tr("Italic"), [](QTextCharFormat& f, bool on) { f.setFontItalic(on); });
    FUnderline = toggle("type-underline", tr("Underline"), [](QTextCharFormat& f, bool on) { f.setFontUnderline(on); });
    QAction* color = bar->addAction(Icon("palette"), tr("Text Color"));
    OnClick(color, [this] {
        const QColor chosen = QColorDialog::getColor(FEdit->currentCharFormat().foreground().color(), this);
        // Cancelling the colour dialog returns an invalid colour, and the text keeps its own.
        if (chosen.isValid())
            Format([&chosen](QTextCharFormat& format) { format.setForeground(chosen); });
    });
    bar->addSeparator();
    for (const auto& [icon, caption, alignment] :
         std::initializer_list<std::tuple<const char*, QString, Qt::Alignment>>{
             {"text-left", tr("Align Left"), Qt::AlignLeft},
             {"text-center", tr("Center"), Qt::AlignHCenter},
             {"text-right", tr("Align Right"), Qt::AlignRight},
             {"justify", tr("Justify"), Qt::AlignJustify}}) {
        QAction* action = bar->addAction(Icon(icon), caption);
        // Alignment belongs to the paragraph and not to characters, so it does not go through
        // `Format`. The handler takes a copy of the value because the loop's list is gone by the
        // time of a click.
        OnClick(action, [this, alignment = alignment] { FEdit->setAlignment(alignment); });
    }
    bar->addSeparator();
    QAction* expression = bar->addAction(Icon("braces"), tr("Insert Expression"));
    OnClick(expression, [this] {
        // Without `Pages` the setup's own defaults decide which sources are offered. Cancel ends
        // as an empty expression, and an empty result inserts nothing.
        const auto built = EditExpression(FContext, {}, {.Caption = tr("Build Expression")}, this);
        if (const QString inserted = ExpressionToInsert(built.value_or(QString()), FText.Delimiters);
            !inserted.isEmpty())
            FEdit->insertPlainText(inserted);
        FEdit->setFocus();
    });
    return bar;
}

// Applies one change to the selection, or to the word under the cursor when nothing is selected.
// `change` runs before this returns, so callers may capture locals by reference.
void TRichTextEditorForm::Format(const std::function<void(QTextCharFormat&)>& change)
{
    // The format starts out blank and so carries only the property that `change` sets. Merging it
    // leaves the rest alone: making a selection of 10 and 14 point text bold keeps both sizes.
    QTextCharFormat format;
    change(format);
    // This cursor is a copy, so selecting the word does not alter the selection the user sees.
    QTextCursor cursor = FEdit->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    // Text typed next takes the new format too, even where there was no word to change.
    FEdit->mergeCurrentCharFormat(format);
    FEdit->setFocus();
}

// Makes the toolbar show the format at the cursor. It runs whenever the current character format
// changes and once when the form opens.
void TRichTextEditorForm::FollowCursor()
{
    const QTextCharFormat format = FEdit->currentCharFormat();
    const QFont font = format.font();
    FFont->setCurrentFont(font);
    // `pointSizeF` is -1 for a font sized in pixels; the box then shows 10.
    FSize->setEditText(QString::number(font.pointSizeF() > 0 ? font.pointSizeF() : 10));
    FBold->setChecked(font.bold());
    FItalic->setChecked(font.italic());
    FUnderline->setChecked(font.underline());
}

// A file that cannot be opened throws before the document is touched, so the present text remains.
void TRichTextEditorForm::LoadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFileError(tr("The file %1 could not be read: %2").arg(fileName, file.errorString()));
    ReadRtf(file.readAll(), *FEdit->document());
    // OK writes only a modified document, so the mark is set explicitly to make sure that a loaded
    // file is saved.
    FEdit->document()->setModified(true);
}

// Says whether `EditObject` has something to open: the kinds listed, bands with a data level above
// 0 and group headers. Other bands have no editor.
bool HasEditor(const TComponent& object)
{
    // A kind added here needs its own branch in `EditObject`, whose last branches take whatever is
    // left to be a `TBand` without checking.
    static const QStringList kinds{"Memo", "SystemText", "Picture", "Barcode", "RichText", "Chart"};
    if (kinds.contains(object.Kind().Name))
        return true;
    const auto* band = dynamic_cast<const TBand*>(&object);
    return band && (band->DataLevel() > 0 || band->Type() == TBandType::GroupHeader);
}

// Returns true once an editor has been shown, also when the user cancelled it, and false for an
// object that is locked against changes or has no editor. True therefore does not mean that the
// object changed.
bool EditObject(TEditorContext& context, TComponent& object, QWidget* owner)
{
    if (object.Restrictions.DontModify || !HasEditor(object))
        return false;
    // `EditProperties` takes a list of objects; here it holds just the one.
    const std::vector<TComponent*> one{&object};
    if (auto* text = dynamic_cast<TTextView*>(&object)) {
        TMemoEditorForm(context, *text, owner).ShowModal();
    } else if (auto* system = dynamic_cast<TSystemTextView*>(&object)) {
        TSystemTextEditorForm(context, *system, owner).ShowModal();
    } else if (auto* picture = dynamic_cast<TPictureView*>(&object)) {
        TPictureEditorForm(context, *picture, owner).ShowModal();
    } else if (auto* rich = dynamic_cast<TRichTextView*>(&object)) {
        TRichTextEditorForm(context, *rich, owner).ShowModal();
    } else if (dynamic_cast<TBarcodeView*>(&object)) {
        EditProperties(context, one, TComponent::tr("Barcode"),
                       {{"Symbology", TComponent::tr("Kind")},
                        {"Expression", TComponent::tr("Code")},
                        {"ShowText", TComponent::tr("Show the code as text")}},
                       owner, QStringLiteral("BarcodeEditor"));
    } else if (dynamic_cast<TChartView*>(&object)) {
        EditProperties(context, one, TComponent::tr("Chart"),
                       {{"Chart", TComponent::tr("Kind")},
                        {"Title", TComponent::tr("Title")},
                        {"ShowLegend", TComponent::tr("Show legend")},
                        {"DataSet", TComponent::tr("Data set")},
                        {"LabelExpression", TComponent::tr("Label of each point")},
                        {"ValueExpression", TComponent::tr("Value of each point")}},
                       owner, QStringLiteral("ChartEditor"));
    } else if (static_cast<TBand&>(object).Type() == TBandType::GroupHeader) {
        EditProperties(
            context, one, TComponent::tr("Group"),
            {{"Condition", TComponent::tr("Group by")}, {"StartNewPage", TComponent::tr("Start a new page")}}, owner,
            QStringLiteral("GroupEditor"));
    } else {
        // `HasEditor` has let through only bands with a data level above 0 or group headers, so
        // what arrives here is a data band.
        EditProperties(
            context, one, TComponent::tr("Data Band"),
            {{"DataSet", TComponent::tr("Data set")}, {"RowCount", TComponent::tr("Rows without a data set")}}, owner,
            QStringLiteral("DataBandEditor"));
    }
    return true;
}

} // namespace harbane::reports
