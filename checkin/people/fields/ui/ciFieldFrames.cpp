/*
 * Connects the controls of a form to database columns through the data dictionary. Each control
 * carries a field id; the dictionary gives its caption and column, and a prefix chooses the
 * family's or the person's version of that column in a joined row. TFiller does the filling,
 * collects failures along the way, and reports after the last control, so one bad value does not
 * stop the rest.
 */
#include "checkin/people/fields/ui/ciFieldFrames.h"

#include "checkin/frame/ciDataDictionary.h"
#include "checkin/frame/ui/editors/ciFieldLabels.h"
#include "checkin/frame/ui/editors/ciListEdits.h"
#include "checkin/frame/ui/editors/ciValueEdits.h"
#include "checkin/people/ciValueTexts.h"
#include "common/data/VXData.h"
#include "common/text/VXStrings.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

namespace harbane::checkin {
namespace {

constexpr int CreatedField = 58;
constexpr int UpdatedField = 59;
constexpr int AgeField = 65;
constexpr int AddressField = 70;
constexpr int YearsMarriedField = 131;
constexpr int FullNameField = 447;

// Every type other than family reads the person's columns.
QString PrefixOf(TDataType dataType)
{
    return dataType == TDataType::dtFamily ? "fam_" : "ind_";
}

/// Fills controls from one row, and goes on past those that fail, so that none keeps the previous person's data.
class TFiller
{
public:
    // Keeps references only, so the context and the row must outlive the filler.
    TFiller(const TFieldContext& context, const TRecord& row) : FContext(context), FRow(row) {}

    // A field that the dictionary does not know gets nothing from the row. A failed load clears
    // the editor, or it would still show the previous person's value.
    void Fill(TFieldEditor& editor, const QString& prefix, const QString& personID)
    {
        const TFieldInfo* field = FContext.Dictionary.GetData(editor.DBFieldID);
        if (!field) {
            editor.AcceptValue();
            return;
        }
        const bool filled = Try([&] {
            // A list has many values per person, which the row cannot hold, so they are loaded by
            // the person's id. The other editors do not use that id.
            if (auto* list = dynamic_cast<TListEdit*>(&editor)) {
                list->LoadItems(TValueList(FContext, list->Keys, list->DBKeyColumn).LoadForPerson(personID));
                return;
            }
            // A column named by the editor itself goes before the dictionary's.
            const QString value =
                FRow.FieldAsString(prefix + (editor.DBFieldName.isEmpty() ? field->dbfieldname : editor.DBFieldName));
            // Addresses are stored with a pipe between lines: "12 Elm St|Apt 4" is shown as two
            // lines. Trimming removes the breaks that empty lines leave at the ends.
            editor.LoadValue(editor.DBFieldID == AddressField ? PipesToLineBreaks(value).trimmed() : value);
        });
        if (!filled)
            editor.ClearValue();
    }

    void Fill(TValueLabel& label, const QString& prefix)
    {
        const TFieldInfo* field = FContext.Dictionary.GetData(label.DBFieldID);
        if (field && !Try([&] { label.ShowValue(TextFor(label, prefix, prefix + field->dbfieldname)); }))
            label.clear();
    }

    void Fill(TImageEdit& image)
    {
        // Emptied first, so that a failure below leaves no earlier picture. The control is hidden
        // when there is nothing to show.
        image.LoadValue({});
        Try([&] { image.LoadValue(FRow.FieldAsBlob(PrefixOf(image.DBDataType) + "pict")); });
        image.setVisible(!image.Picture().isNull());
    }

    void Report(QWidget& owner) const
    {
        if (!FFailure)
            return;
        // Rethrowing the kept exception recovers its real type. A lost connection goes on to the
        // caller; any other error is shown in a message and ends here.
        try {
            std::rethrow_exception(FFailure);
        } catch (const EError& error) {
            const auto* database = dynamic_cast<const EDatabaseError*>(&error);
            if (database && database->Kind() == TDatabaseFailure::ConnectionLost)
                throw;
            ShowPlainMessage(ClassNameOf(error) + ' ' + error.what(), &owner);
        }
    }

private:
    bool Try(const std::function<void()>& fill)
    {
        try {
            fill();
            return true;
        } catch (const EError&) {
            // Keeps the first failure only, as one cause may fail many controls and the user
            // should get a single message.
            if (!FFailure)
                FFailure = std::current_exception();
            return false;
        }
    }

    QString TextFor(const TValueLabel& label, const QString& prefix, const QString& column) const
    {
        // The column holds a key, so the label shows the description looked up for it.
        if (label.DBDataStyle == TDataStyle::cbxKey)
            return LookupReferenceDescription(FContext.Data, label.DBKeyColumn, FRow.FieldAsString(column));

        switch (label.DBFieldID) {
        case CreatedField:
        case UpdatedField:
            return QLocale().toString(FRow.FieldAsDate(column), QLocale::ShortFormat);
        case AgeField:
        case YearsMarriedField:
            // Both are whole years since a date. Months are not asked for, so less than a year
            // shows as empty.
            return AgeTextFromYYYYMMDD(FRow.FieldAsString(column), false);
        case FullNameField:
            // Joined from two other columns; the column passed in is not read.
            return FRow.FieldAsString(prefix + "first_name") + ' ' + FRow.FieldAsString(prefix + "last_name");
        default:
            return FRow.FieldAsString(column);
        }
    }

    const TFieldContext& FContext;
    const TRecord& FRow;
    std::exception_ptr FFailure;
};

// Qt may take a tooltip for rich text by its look. Escaped and wrapped explicitly, a caption with
// angle brackets appears as typed.
QString PlainHint(const QString& text)
{
    return "<qt>" + text.toHtmlEscaped() + "</qt>";
}

// Qt takes a single ampersand as a shortcut mark; doubled, it is displayed as one.
QString WithoutShortcut(QString caption)
{
    return caption.replace('&', "&&");
}

} // namespace

QList<TFieldEditor*> FieldEditors(const QWidget& frame)
{
    QList<TFieldEditor*> editors;
    // Tests each child widget at any depth, so editors built on different widget classes come back
    // in one list.
    for (QWidget* control : frame.findChildren<QWidget*>()) {
        if (auto* editor = dynamic_cast<TFieldEditor*>(control))
            editors.append(editor);
    }
    return editors;
}

void LabelFieldControls(const QWidget& frame, const TDataDictionary& dictionary)
{
    for (TFieldLabel* label : frame.findChildren<TFieldLabel*>()) {
        const TFieldInfo* field = dictionary.GetData(label->DBFieldID);
        if (!field)
            continue;
        // A label treats an ampersand as a shortcut only when it has a buddy. Without one, a
        // doubled ampersand would show as two.
        label->setText(label->buddy() ? WithoutShortcut(field->userdesc) : field->userdesc);
        label->setToolTip(PlainHint(field->userdesc));
        label->DefaultCaption = field->descs;
        // Gives the control itself the caption as its name for screen readers.
        if (label->buddy())
            label->buddy()->setAccessibleName(field->userdesc);
    }
    for (TCheckEdit* box : frame.findChildren<TCheckEdit*>()) {
        // A linked field, when set, supplies the caption in place of the box's own field.
        const TFieldInfo* field = dictionary.GetData(box->DBLinkedID != 0 ? box->DBLinkedID : box->DBFieldID);
        if (!field || !box->DictionaryCaption)
            continue;
        const QString caption = JoinStringArray(" ", {box->CaptionPrefix, field->userdesc});
        box->setText(WithoutShortcut(caption));
        box->setToolTip(PlainHint(caption));
        box->DefaultCaption = field->descs;
    }
}

// Fills only the controls of the given data type, so a form that mixes family and personal fields
// needs a call for each. The caller supplies the prefix, whereas FillProfileLabels derives it for
// each control.
void FillExtendedControls(QWidget& frame, const TFieldContext& context, const TRecord& row, const QString& prefix,
                          TDataType dataType, const QString& personID)
{
    TFiller filler(context, row);
    for (TFieldEditor* editor : FieldEditors(frame)) {
        if (editor->DBDataType == dataType)
            filler.Fill(*editor, prefix, personID);
    }
    for (TValueLabel* label : frame.findChildren<TValueLabel*>()) {
        if (label->DBDataType == dataType)
            filler.Fill(*label, prefix);
    }
    filler.Report(frame);
}

void FillProfileLabels(QWidget& panel, const TFieldContext& context, const TRecord& row)
{
    TFiller filler(context, row);
    for (TValueLabel* label : panel.findChildren<TValueLabel*>())
        filler.Fill(*label, PrefixOf(label->DBDataType));
    // Check boxes read their value from the row, so no person's id is needed.
    for (TCheckEdit* box : panel.findChildren<TCheckEdit*>())
        filler.Fill(*box, PrefixOf(box->DBDataType), {});
    for (TImageEdit* image : panel.findChildren<TImageEdit*>())
        filler.Fill(*image);
    filler.Report(panel);
}

// Clears the editors of all data types; value labels keep their text.
void ClearExtendedControls(const QWidget& frame)
{
    for (TFieldEditor* editor : FieldEditors(frame))
        editor->ClearValue();
}

QStringList ReadEmailAddresses(const TRecord& row, TDataType dataType)
{
    QStringList addresses;
    // Families have two address columns and people three. Blank ones stay in the list, so the
    // address from column n is always at position n - 1.
    for (int n = 1; n <= (dataType == TDataType::dtFamily ? 2 : 3); ++n)
        addresses.append(Trim(row.FieldAsString(PrefixOf(dataType) + "email" + SafeIntToStr(n))));
    return addresses;
}

} // namespace harbane::checkin
