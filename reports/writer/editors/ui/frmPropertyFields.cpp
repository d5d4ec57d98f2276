/*
 * Builds input boxes from a list of property names, fills them with start values and reads them
 * back, as a widget inside an editor or in a modal dialog. The constructor gets a box from
 * MakeEditor by property type and records it in FEntries. Show writes a value into a box and
 * ValueOf reads it out, both choosing their way by the widget class, so a new sort of box needs a
 * branch in all three. Changed compares ValueOf with the start values, and RunPropertyForm passes
 * that difference to a callback that writes it to the document.
 */
#include "reports/writer/editors/ui/frmPropertyFields.h"

#include "common/ui/VXActions.h"
#include "common/ui/VXLayout.h"
#include "common/ui/forms/VXForm.h"
#include "reports/engine/template/uBands.h"
#include "reports/writer/editors/uPropertyEdits.h"
#include "reports/writer/editors/ui/frmExpressionEditor.h"
#include "reports/writer/editors/ui/uEditorButtons.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace harbane::reports {

namespace {

/// A swatch that opens the colour dialog; its menu also offers no colour at all.
class TColorBox : public QToolButton
{
public:
    TColorBox()
    {
        setPopupMode(QToolButton::MenuButtonPopup);
        setMinimumWidth(96);
        auto* menu = new QMenu(this);
        menu->addAction(TPropertyFields::tr("No Color"), this, [this] { SetColor({}); });
        setMenu(menu);
        connect(this, &QToolButton::clicked, this, [this] {
            // A cancelled dialog returns an invalid colour. Without the check below, Cancel would
            // clear the colour just as "No Color" does. When no colour is set, the dialog starts
            // from white.
            const QColor chosen = QColorDialog::getColor(FColor.isValid() ? FColor : Qt::white, this);
            if (chosen.isValid())
                SetColor(chosen);
        });
        SetColor({});
    }

    QColor Color() const { return FColor; }
    // Keeps the colour, where an invalid one means none, and emits triggered, which serves here as
    // the change signal that MakeEditor ties to Edited. It goes out as well when code sets the
    // colour, not just when the user picks one.
    void SetColor(const QColor& color)
    {
        FColor = color;
        QPixmap swatch(40, 14);
        swatch.fill(color.isValid() ? color : QColor(Qt::transparent));
        QPainter painter(&swatch);
        painter.setPen(Qt::gray);
        // An outline one pixel wide reaches one pixel past the width and height of its rectangle.
        // The 40 by 14 swatch is therefore outlined with 39 by 13, which keeps the right and
        // bottom edges inside the pixmap.
        painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
        if (!color.isValid())
            painter.drawLine(0, swatch.height() - 1, swatch.width() - 1, 0);
        painter.end();
        setIcon(swatch);
        setIconSize(swatch.size());
        setToolTip(color.isValid() ? color.name() : TPropertyFields::tr("No Color"));
        setAccessibleDescription(toolTip());
        emit triggered(nullptr);
    }

private:
    QColor FColor;
};

/// The bands, or the report pages, that a property may name; the empty choice first.
QStringList NamesIn(const TReportTemplate& report, bool pages)
{
    // The leading empty name also keeps the list from being empty when the report has nothing that
    // matches; MakeEditor would otherwise fall through to a plain text box.
    QStringList names{QString()};
    for (const TComponent* component : report.Descendants())
        if (pages ? dynamic_cast<const TReportPage*>(component) != nullptr : component->Kind().Family == TFamily::Band)
            names.append(component->Name);
    return names;
}

QComboBox* ChoiceBox(const QStringList& choices, bool editable)
{
    auto* box = new QComboBox;
    box->addItems(choices);
    box->setEditable(editable);
    return box;
}

} // namespace

// The entries point into the properties of the kind, and context and kind are held by reference,
// so all of these must outlive the widget.
TPropertyFields::TPropertyFields(TEditorContext& context, const TKind& kind, const QVariantMap& start,
                                 const std::vector<TField>& fields, QWidget* parent)
    : QWidget(parent), FContext(context), FKind(kind)
{
    auto* form = new QFormLayout(this);
    form->setContentsMargins({});
    for (const TField& field : fields) {
        // A field whose property the kind lacks is left out without a message, and Editor then
        // returns null for it.
        const TProperty* property = kind.Find(field.Property);
        if (!property)
            continue;
        QWidget* editor = MakeEditor(*property, field.Caption);
        editor->setObjectName(property->Name);
        editor->setAccessibleName(field.Caption);
        if (property->Type == TPropertyType::Boolean) {
            // The check box shows the caption itself, so its row gets no label.
            form->addRow(editor);
        } else {
            const bool length = property->Type == TPropertyType::Length;
            form->addRow(length ? tr("%1 (%2):").arg(field.Caption, UnitName(context.Units)) : field.Caption + u':',
                         editor);
        }
        // A property missing from the start values is recorded with an invalid QVariant, which
        // Changed still passes through Checked before comparing.
        FEntries.push_back({property, editor, start.value(property->Name)});
    }
    // The entries are taken by reference because Show stores Shown and ShownText in them. Nobody
    // can be connected to Edited yet, so the signals set off by this filling go unheard.
    for (TEntry& entry : FEntries)
        Show(entry, entry.Start);
    // A field belongs to the data set chosen beside it.
    if (auto* dataSet = qobject_cast<QComboBox*>(Editor(QStringLiteral("DataSet")))) {
        // The first fill is called by hand because the connection is made after it; from then on,
        // choosing another data set refills the field names.
        FillFields(dataSet->currentText());
        if (auto* field = qobject_cast<QComboBox*>(Editor(QStringLiteral("DataField"))))
            field->setEditText(start.value(QStringLiteral("DataField")).toString());
        connect(dataSet, &QComboBox::currentTextChanged, this, &TPropertyFields::FillFields);
    }
}

// Creates the box for a property and connects its change signal to Edited. The box is still empty
// or on its first choice; Show gives it the value later.
QWidget* TPropertyFields::MakeEditor(const TProperty& property, const QString& caption)
{
    const TReportTemplate& report = FContext.Document.Report();
    const auto edited = [this] { emit Edited(); };
    switch (property.Type) {
    case TPropertyType::Boolean: {
        auto* box = new QCheckBox(caption);
        connect(box, &QCheckBox::toggled, this, edited);
        return box;
    }
    case TPropertyType::Color: {
        auto* box = new TColorBox;
        connect(box, &QToolButton::triggered, this, edited);
        return box;
    }
    case TPropertyType::FontName: {
        auto* box = new QFontComboBox;
        connect(box, &QComboBox::currentTextChanged, this, edited);
        return box;
    }
    case TPropertyType::LongText: {
        auto* box = new QPlainTextEdit;
        box->setTabChangesFocus(true);
        box->setMinimumHeight(80);
        connect(box, &QPlainTextEdit::textChanged, this, edited);
        return box;
    }
    // This box is a holder with a text line and a button, not a line edit itself. Show and ValueOf
    // reach the line through findChild, and callers of Editor get the holder.
    case TPropertyType::Expression: {
        auto* holder = new QWidget;
        auto* line = Named<QLineEdit>(QStringLiteral("Text"));
        auto* more = Named<QToolButton>(QStringLiteral("Build"));
        more->setText(QStringLiteral("…"));
        more->setToolTip(tr("Build Expression"));
        SetContent(holder, Row{Grow(line), more}.Margins(0));
        connect(line, &QLineEdit::textChanged, this, edited);
        OnClick(more, [this, line] {
            // No result means the expression was not accepted, and the line keeps its text.
            const auto built = EditExpression(FContext, line->text(), {}, this);
            if (built)
                line->setText(*built);
        });
        // Lets focus given to the holder, for example through its form label, land in the text
        // line.
        holder->setFocusProxy(line);
        return holder;
    }
    default:
        break;
    }

    QStringList choices = property.Choices;
    bool editable = false;
    if (property.Type == TPropertyType::StyleName) {
        choices = {QString()};
        for (const TStyle& style : report.Styles)
            choices.append(style.Name);
    } else if (property.Type == TPropertyType::DataSetName) {
        choices = {QString()};
        for (const TDataSetUse& use : report.DataSets)
            choices.append(use.Name);
    } else if (property.Type == TPropertyType::FieldName) {
        editable = true;
    } else if (property.Type == TPropertyType::BandName) {
        choices = NamesIn(report, false);
    } else if (property.Type == TPropertyType::PageName) {
        choices = NamesIn(report, true);
    }
    // A field name gets a combo box even with no choices, because FillFields adds them later and a
    // name may be typed freely.
    if (!choices.isEmpty() || property.Type == TPropertyType::FieldName) {
        auto* box = ChoiceBox(choices, editable);
        connect(box, &QComboBox::currentTextChanged, this, edited);
        return box;
    }
    auto* line = new QLineEdit;
    connect(line, &QLineEdit::textChanged, this, edited);
    return line;
}

// Clearing the box also clears its edit text, so the typed name is saved first and put back at the
// end, even if the new data set has no such field. An unknown data set leaves just the empty
// choice.
void TPropertyFields::FillFields(const QString& dataSet)
{
    auto* field = qobject_cast<QComboBox*>(Editor(QStringLiteral("DataField")));
    if (!field)
        return;
    const QString typed = field->currentText();
    field->clear();
    field->addItem(QString());
    if (const TReportDataSet* found = FContext.DataSets.Find(dataSet))
        for (const TReportField& each : found->Fields())
            field->addItem(each.Name);
    field->setEditText(typed);
}

// The order of the tests matters: an editable combo box contains a line edit of its own, so combo
// boxes must be recognised before the findChild test meant for the expression holder. TColorBox
// has no Q_OBJECT, which is why it is found with dynamic_cast.
void TPropertyFields::Show(TEntry& entry, const QVariant& value)
{
    QWidget* editor = entry.Editor;
    const TProperty& property = *entry.Property;
    if (auto* box = qobject_cast<QCheckBox*>(editor))
        box->setChecked(value.toBool());
    else if (auto* color = dynamic_cast<TColorBox*>(editor))
        color->SetColor(value.value<QColor>());
    else if (auto* text = qobject_cast<QPlainTextEdit*>(editor))
        text->setPlainText(value.toString());
    else if (auto* choice = qobject_cast<QComboBox*>(editor)) {
        const QString shown = property.ToText(value);
        const int index = choice->findText(shown);
        // A value that is not among the choices leaves a fixed list with nothing selected, while
        // an editable box shows it as typed text.
        if (index >= 0 || !choice->isEditable())
            choice->setCurrentIndex(index >= 0 ? index : -1);
        if (choice->isEditable())
            choice->setEditText(shown);
    } else if (auto* line = editor->findChild<QLineEdit*>(); line && !qobject_cast<QLineEdit*>(editor))
        line->setText(value.toString());
    else if (auto* plain = qobject_cast<QLineEdit*>(editor)) {
        plain->setText(property.Type == TPropertyType::Length ? LengthText(FContext, value.toReal())
                                                              : property.ToText(value));
        entry.Shown = value;
        entry.ShownText = plain->text();
    }
}

QVariant TPropertyFields::ValueOf(const TEntry& entry) const
{
    QWidget* editor = entry.Editor;
    if (auto* box = qobject_cast<QCheckBox*>(editor))
        return box->isChecked();
    if (auto* color = dynamic_cast<TColorBox*>(editor))
        return color->Color();
    if (auto* text = qobject_cast<QPlainTextEdit*>(editor))
        return text->toPlainText();
    if (auto* choice = qobject_cast<QComboBox*>(editor))
        return choice->currentText();
    // An untouched text gives back the exact value that was shown. If a length of 28.3465 were
    // displayed as 28.35, reading the text would give 28.35 and Changed would report an edit
    // nobody made.
    if (auto* plain = qobject_cast<QLineEdit*>(editor); plain && plain->text() == entry.ShownText)
        return entry.Shown;
    if (auto* plain = qobject_cast<QLineEdit*>(editor))
        return entry.Property->Type == TPropertyType::Length ? QVariant(LengthFromText(FContext, plain->text()))
                                                             : QVariant(plain->text());
    if (auto* line = editor->findChild<QLineEdit*>())
        return line->text();
    return {};
}

// Both sides go through Checked, so a text from a box and a start value of another type are
// compared in the same form. The map receives the value as the box gave it, whereas Values returns
// the checked one.
QVariantMap TPropertyFields::Changed() const
{
    QVariantMap changed;
    for (const TEntry& entry : FEntries) {
        const QVariant value = ValueOf(entry);
        const QVariant start = entry.Property->Checked(entry.Start);
        if (entry.Property->Checked(value) != start)
            changed.insert(entry.Property->Name, value);
    }
    return changed;
}

QVariantMap TPropertyFields::Values() const
{
    QVariantMap values;
    for (const TEntry& entry : FEntries)
        values.insert(entry.Property->Name, entry.Property->Checked(ValueOf(entry)));
    return values;
}

// Leaves Start as it was, so Changed reports a value set here: with a start of 10 and 12 set, the
// box yields 12, which differs from 10. The name is matched without regard to case, and an unknown
// one does nothing.
void TPropertyFields::SetValue(const QString& property, const QVariant& value)
{
    for (TEntry& entry : FEntries)
        if (entry.Property->Name.compare(property, Qt::CaseInsensitive) == 0)
            Show(entry, value);
}

QWidget* TPropertyFields::Editor(const QString& property) const
{
    for (const TEntry& entry : FEntries)
        if (entry.Property->Name.compare(property, Qt::CaseInsensitive) == 0)
            return entry.Editor;
    return nullptr;
}

namespace {

// The boxes start from the first object alone, and apply gets just the properties that differ from
// it; the callback of EditProperties then writes those to all its components, whose other
// properties stay as they are.
bool RunPropertyForm(TEditorContext& context, const TComponent& first, const QString& title,
                     std::vector<TPropertyFields::TField> fields, QWidget* owner, const QString& objectName,
                     const std::function<bool(const QVariantMap&)>& apply)
{
    TVXForm form(owner);
    form.setObjectName(objectName);
    form.setWindowTitle(title);
    // Wide enough for an expression; as high as the boxes need.
    form.SetDefaultSize({440, 0});
    auto* values = new TPropertyFields(context, first.Kind(), first.Properties(), fields);
    QDialogButtonBox* buttons = OkCancelButtons(form);
    form.SetContent(Column{values, Stretch(), buttons});
    bool changed = false;
    OnClick(buttons->button(QDialogButtonBox::Ok), [&] {
        // An exception from Changed or apply skips accept, so the dialog is not closed. Capturing
        // locals by reference is fine because ShowModal returns before they go out of scope.
        changed = apply(values->Changed());
        form.accept();
    });
    form.ShowModal();
    return changed;
}

} // namespace

bool EditProperties(TEditorContext& context, const std::vector<TComponent*>& components, const QString& title,
                    std::vector<TPropertyFields::TField> fields, QWidget* owner, const QString& objectName)
{
    // The first component supplies the kind and the start values, so there must be one.
    if (components.empty())
        return false;
    return RunPropertyForm(
        context, *components.front(), title, std::move(fields), owner, objectName,
        [&](const QVariantMap& changed) { return ApplyProperties(context.Document, components, changed); });
}

// The report itself plays the part of the first component, and the result is written through
// ApplyReportProperties.
bool EditReportProperties(TEditorContext& context, const QString& title, std::vector<TPropertyFields::TField> fields,
                          QWidget* owner, const QString& objectName)
{
    return RunPropertyForm(
        context, context.Document.Report(), title, std::move(fields), owner, objectName,
        [&](const QVariantMap& changed) { return ApplyReportProperties(context.Document, changed); });
}

} // namespace harbane::reports
