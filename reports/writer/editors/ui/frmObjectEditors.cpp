#include "reports/writer/editors/ui/frmObjectEditors.h"

#include "common/system/VXErrors.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXLayout.h"
#include "common/ui/dialogs/VXFileDialogs.h"
#include "reports/engine/pages/uRichText.h"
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

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>

namespace harbane::reports {

namespace {

} // namespace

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
    if (const auto found = FVariables->findItems(text.Expression, Qt::MatchFixedString); !found.isEmpty())
        FVariables->setCurrentItem(found.front());
    connect(FVariables, &QListWidget::currentTextChanged, FExpression, &QLineEdit::setText);

    auto* aggregate = Named<QPushButton>(QStringLiteral("Aggregate"), tr("Aggregate..."));
    OnClick(aggregate, [this] {
        if (const auto built = EditAggregate(FContext, FText.Ancestor<TPage>(), FText.Ancestor<TBand>(), this))
            FExpression->setText(*built);
    });
    auto* build = Named<QPushButton>(QStringLiteral("Build"), tr("Expression..."));
    OnClick(build, [this] {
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
        if (!(FImage == FPicture.Image))
            values.insert(QStringLiteral("Image"), QVariant::fromValue(FImage));
        ApplyProperties(FContext.Document, {&FPicture}, values);
        accept();
    });
    ShowPicture();
}

void TPictureEditorForm::LoadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFileError(tr("The picture %1 could not be read: %2").arg(fileName, file.errorString()));
    FImage = TPicture::FromBytes(file.readAll());
    ShowPicture();
}

void TPictureEditorForm::ShowPicture()
{
    if (FImage.IsEmpty()) {
        FPreview->setPixmap({});
        FPreview->setText(tr("(no picture)"));
        FSize->clear();
        return;
    }
    const QPixmap pixmap = QPixmap::fromImage(FImage.Image());
    FPreview->setPixmap(pixmap.scaled(FPreview->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    FSize->setText(tr("%1 × %2 pixels").arg(FImage.Size().width()).arg(FImage.Size().height()));
}

TRichTextEditorForm::TRichTextEditorForm(TEditorContext& context, TRichTextView& text, QWidget* owner)
    : TVXForm(owner),
      FContext(context),
      FText(text),
      FRtf(Named<QPlainTextEdit>(QStringLiteral("Rtf"))),
      FPrinted(Named<QPlainTextEdit>(QStringLiteral("Printed")))
{
    setObjectName(QStringLiteral("RichTextEditor"));
    setWindowTitle(tr("Rich Text"));
    SetDefaultSize({720, 460});
    SetFormSizeINI(context.FormSizeFile);
    SetSaveFormSize(true);
    setSizeGripEnabled(true);
    FRtf->setAccessibleName(tr("RTF"));
    FRtf->setPlainText(text.Rtf);
    FRtf->setTabChangesFocus(true);
    FRtf->setFont(QFont(QStringLiteral("Courier New"), 10));
    FPrinted->setAccessibleName(tr("Printed text"));
    FPrinted->setReadOnly(true);
    const auto follow = [this] { FPrinted->setPlainText(PlainTextOf(FRtf->toPlainText().toUtf8())); };
    connect(FRtf, &QPlainTextEdit::textChanged, this, follow);
    follow();

    auto* load = Named<QPushButton>(QStringLiteral("Load"), tr("Load RTF..."));
    OnClick(load, [this] {
        const auto fileName = OpenFileDialog(tr("Load Rich Text"), tr("Rich text (*.rtf)"), {}, this);
        if (!fileName)
            return;
        QFile file(*fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw EFileError(tr("The file %1 could not be read: %2").arg(*fileName, file.errorString()));
        FRtf->setPlainText(QString::fromUtf8(file.readAll()));
    });
    auto* expression = Named<QPushButton>(QStringLiteral("InsertExpression"), tr("Insert Expression..."));
    OnClick(expression, [this] {
        const auto built = EditExpression(FContext, {}, {.Caption = tr("Build Expression")}, this);
        FRtf->insertPlainText(ExpressionToInsert(built.value_or(QString()), FText.Delimiters));
    });
    auto* splitter = new QSplitter;
    auto* printed = new QWidget;
    harbane::SetContent(printed, Column{PlainLabel(tr("Printed text:")), Grow(FPrinted)}.Margins(0));
    auto* source = new QWidget;
    harbane::SetContent(source, Column{PlainLabel(tr("RTF:")), Grow(FRtf)}.Margins(0));
    splitter->addWidget(source);
    splitter->addWidget(printed);
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    SetContent(Column{Row{load, expression, Stretch()}, Grow(splitter), buttons});
    OnClick(buttons->button(QDialogButtonBox::Ok), [this] {
        ApplyProperties(FContext.Document, {&FText}, {{"Rtf", FRtf->toPlainText()}});
        accept();
    });
}

bool HasEditor(const TComponent& object)
{
    static const QStringList kinds{"Memo", "SystemText", "Picture", "Barcode", "RichText", "Chart"};
    if (kinds.contains(object.Kind().Name))
        return true;
    const auto* band = dynamic_cast<const TBand*>(&object);
    return band && (band->DataLevel() > 0 || band->Type() == TBandType::GroupHeader);
}

bool EditObject(TEditorContext& context, TComponent& object, QWidget* owner)
{
    if (object.Restrictions.DontModify || !HasEditor(object))
        return false;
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
        EditProperties(
            context, one, TComponent::tr("Data Band"),
            {{"DataSet", TComponent::tr("Data set")}, {"RowCount", TComponent::tr("Rows without a data set")}}, owner,
            QStringLiteral("DataBandEditor"));
    }
    return true;
}

} // namespace harbane::reports
