/*
 * Lets the user replace a field's caption or go back to the default one. Save and Reset differ
 * only in the text they pass to one common step, which stores it, remembers it in FNewText and
 * accepts the dialog. When storing fails, the dialog stays open for another try.
 * ShowChangeFieldLabel runs it modally and returns the new text only after mrOk.
 */
#include "checkin/people/profile/ui/frmChangeFieldLabel.h"

#include "checkin/frame/ciDataDictionary.h"
#include "checkin/frame/ui/ciListView.h"
#include "checkin/frame/ui/ciMessages.h"
#include "checkin/people/fields/ui/frmEditSingleListItems.h"

#include <QLineEdit>
#include <QPushButton>

namespace harbane::checkin {

TFormChangeFieldLabel::TFormChangeFieldLabel(const TFieldContext& context, int fieldID, const QString& currentText,
                                             const QString& defaultText, QWidget* owner)
    : TCheckInBaseForm(owner)
{
    setWindowTitle(tr("Edit Field Name"));
    QLabel* defaultName = PlainLabel(defaultText);
    defaultName->setFont(Bold(font()));
    auto* name = Named<QLineEdit>("edFieldName", currentText);
    name->setAccessibleName(tr("Enter the new field name:"));
    name->setMaxLength(60);
    name->selectAll();
    auto* save = Named<QPushButton>("btnSave", tr("&Save"));
    save->setDefault(true);
    auto* reset = Named<QPushButton>("btnReset", tr("&Reset"));
    // Without a default, Reset would store an empty caption.
    reset->setEnabled(!defaultText.isEmpty());
    auto* cancel = Named<QPushButton>("btnCancel", tr("&Cancel"));
    SetContent(Column{tr("Default Field Name"), defaultName, Space(6), name->accessibleName(), name, Stretch(),
                      Buttons{save, reset, cancel}});
    SetShowSizeGrip(true);
    PlaceNearMouse(*this, {50, 50});

    // The context is captured by value because the handlers run after the constructor has
    // returned. They in turn hold copies of this lambda, which is itself a local.
    const auto store = [this, context, fieldID](const QString& text) {
        if (RunAction(
                this, [&] { SaveFieldLabel(context, fieldID, text); }, DataErrorMessage(this))) {
            FNewText = text;
            accept();
        }
    };
    // Blanks around the name are not stored: "  Grade " becomes "Grade".
    OnClick(save, [=] { store(name->text().trimmed()); });
    OnClick(reset, [=] { store(defaultName->text()); });
    OnClick(cancel, [this] { reject(); });
    // A field without a caption could not be clicked to give it one again.
    connect(name, &QLineEdit::textChanged, save,
            [save](const QString& text) { save->setDisabled(text.trimmed().isEmpty()); });
}

std::optional<QString> ShowChangeFieldLabel(const TFieldContext& context, int fieldID, const QString& currentText,
                                            const QString& defaultText, QWidget* owner)
{
    TFormChangeFieldLabel form(context, fieldID, currentText, defaultText, owner);
    if (form.ShowModal() != mrOk)
        return {};
    return form.NewText();
}

} // namespace harbane::checkin
