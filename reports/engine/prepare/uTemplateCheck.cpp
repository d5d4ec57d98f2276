/*
 * Tries out the references in a template before any page is laid out. CheckTemplate walks the
 * report and its descendants. For each, the checker compiles expressions and looks up data sets,
 * fields, bands, pages and script procedures, and relies on those calls to throw when something is
 * missing. Their results are dropped, and what is thrown becomes an entry of the error list.
 */
#include "reports/engine/prepare/uTemplateCheck.h"

#include "reports/engine/pages/uRichText.h"
#include "reports/engine/template/uTextViews.h"

namespace harbane::reports {

namespace {

class TTemplateCheck
{
    Q_DECLARE_TR_FUNCTIONS(TTemplateCheck)

public:
    explicit TTemplateCheck(TRunContext& run) : FRun(run) {}

    void Check(const TComponent& component)
    {
        CheckProperties(component);
        if (const auto* text = dynamic_cast<const TCustomTextView*>(&component))
            for (const THighlight& highlight : text->Highlights)
                CheckProperties(highlight);

        if (const auto* text = dynamic_cast<const TTextView*>(&component)) {
            if (text->AllowExpressions && text->DataField.isEmpty())
                Check(FRun.Compiled(text->Text, text->Delimiters).References());
        } else if (const auto* rich = dynamic_cast<const TRichTextView*>(&component); rich && rich->AllowExpressions) {
            // Expressions are looked for in the plain text, as RTF codes can stand between their
            // characters.
            Check(FRun.Compiled(PlainTextOf(rich->RtfBytes()), rich->Delimiters).References());
        }
    }

private:
    void CheckProperties(const TPersistent& object)
    {
        // Relies on the order of TPropertyType: the types from Expression on can hold something to
        // look up, and a type placed before it is not checked.
        for (const TProperty& property : object.Kind().Properties)
            if (property.Type >= TPropertyType::Expression)
                if (const QString value = property.Read(object).toString(); !value.isEmpty())
                    CheckValue(object, property.Type, value);
    }

    void CheckValue(const TPersistent& object, TPropertyType type, const QString& value)
    {
        switch (type) {
        case TPropertyType::Expression:
            Check(FRun.Compiled(value).References());
            break;
        case TPropertyType::DataSetName:
            FRun.Cursors.Named(value);
            break;
        case TPropertyType::FieldName:
            // A field is looked up in the data set that the same object names in its DataSet
            // property.
            FRun.Cursors.Named(object.Property("DataSet").toString()).FieldIndex(value);
            break;
        case TPropertyType::BandName:
            FRun.Named<TBand>(value);
            break;
        case TPropertyType::PageName:
            FRun.Named<TReportPage>(value);
            break;
        case TPropertyType::Handler:
            if (!FRun.Script().HasRoutine(value))
                throw EError(tr("The script has no procedure \"%1\".").arg(value));
            break;
        default:
            break;
        }
    }

    /// Variables are left to the run: the script may yet set them.
    void Check(const TReferences& references)
    {
        for (const TFieldReference& field : references.Fields)
            FRun.Cursors.Named(field.DataSet.Text).FieldIndex(field.Field.Text);
    }

    TRunContext& FRun;
};

} // namespace

std::vector<TReportError> CheckTemplate(TRunContext& run)
{
    std::vector<TComponent*> components = run.Report.Descendants();
    // The report has handlers and properties of its own, so it is checked like its components.
    components.push_back(&run.Report);

    std::vector<TReportError> errors;
    for (const TComponent* component : components) {
        // The try stands inside the loop, so one bad component does not hide the next. A component
        // stops at its first error: two misspelt fields in one memo give one entry.
        try {
            TTemplateCheck(run).Check(*component);
        } catch (const EError& error) {
            errors.push_back({.Message = error.Message(), .ObjectName = component->Name});
        }
    }
    return errors;
}

} // namespace harbane::reports
