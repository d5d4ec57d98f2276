#include "checkin/people/profile/ui/ciIndividualProfileFrame.h"

#include "checkin/frame/ui/editors/ciValueEdits.h"
#include "checkin/people/ciMembershipSettings.h"
#include "checkin/people/fields/ui/ciFieldFrames.h"
#include "checkin/people/fields/ui/ciListControls.h"
#include "checkin/people/profile/ciProfileFields.h"
#include "checkin/people/profile/ui/ciProfilePage.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QScopedValueRollback>

namespace harbane::checkin {

TIndividualProfileFrame::TIndividualProfileFrame(const TProfileContext& context, QWidget* parent)
    : QScrollArea(parent), FContext(context)
{
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(NewProfilePage(context.ForFields(), context.Settings));
    // On a wide screen the fields would stretch far beyond anything that they hold.
    widget()->setMaximumWidth(fontMetrics().averageCharWidth() * 150);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (TFieldEditor* editor : FieldEditors(*this))
        FEditors.insert(editor->DBFieldID, dynamic_cast<QWidget*>(editor));
    FGraduation = findChild<QLabel*>("lblGraduation");
    FZipCodes.LoadZipCodeDataList(context.Data);

    ConnectNames();
    ConnectAddress();
    ConnectFlags();
    ConnectLabels();
}

void TIndividualProfileFrame::LoadData(const TRecord& row, const QString& indID)
{
    const QScopedValueRollback loading(FLoading, true);
    FOtherEmails = ReadEmailAddresses(row, TDataType::dtIndividual).sliced(1);
    FillExtendedControls(*this, FContext.ForFields(), row, "ind_", TDataType::dtIndividual, indID);
    MarkSaved();
    ShowComputedTexts();
}

void TIndividualProfileFrame::StartNewPerson(const QList<TFieldDefault>& defaults)
{
    FProfileEditMode = TEditMode::emNew;
    FOtherEmails = {{}, {}};
    ClearExtendedControls(*this);
    for (const auto& [fieldID, value, isItemText] : defaults) {
        TFieldEditor& editor = Editor(fieldID);
        if (isItemText)
            Editor<TComboEdit>(fieldID).SelectText(value);
        else
            editor.SetEditValue(value);
        if (!editor.EditValue().isEmpty())
            editor.MarkModified();
    }
    FStartValues = Values();
    ShowComputedTexts();
}

void TIndividualProfileFrame::FocusFirstField()
{
    Editor<QWidget>(FContext.Settings.StartsOnFirstName ? field::FirstName : field::Title).setFocus();
    ensureVisible(0, 0);
}

QString TIndividualProfileFrame::FirstName() const
{
    return Editor(field::FirstName).EditValue().trimmed();
}

QString TIndividualProfileFrame::LastName() const
{
    return Editor(field::LastName).EditValue().trimmed();
}

QStringList TIndividualProfileFrame::Emails() const
{
    return QStringList{Editor(field::Email).EditValue().trimmed()} + FOtherEmails;
}

QStringList TIndividualProfileFrame::Values() const
{
    QStringList values;
    for (const QWidget* control : FEditors)
        values.append(dynamic_cast<const TFieldEditor&>(*control).EditValue());
    return values;
}

bool TIndividualProfileFrame::Edited() const
{
    return Values() != FStartValues || std::ranges::any_of(findChildren<TComboEdit*>(), [](const TComboEdit* combo) {
               return combo->DBDataStyle == TDataStyle::cbxKey && !combo->NewText().isEmpty();
           });
}

bool TIndividualProfileFrame::CheckFields()
{
    // A field completes its text when it is left, and neither the ribbon nor a shortcut takes the focus.
    if (QWidget* current = window()->focusWidget(); current && isAncestorOf(current)) {
        current->clearFocus();
        current->setFocus();
    }
    const auto settled = [this](TComboEdit* combo) { return ComboAddNewValue(FContext.ForFields(), *combo); };
    return std::ranges::all_of(findChildren<TComboEdit*>(), settled) && CheckNameFields() && CheckDates();
}

bool TIndividualProfileFrame::CheckNameFields()
{
    if (!FirstName().isEmpty() && !LastName().isEmpty())
        return true;

    PointAt(Editor<QWidget>(FirstName().isEmpty() ? field::FirstName : field::LastName));
    InfoMessage(tr("Incomplete Name"),
                tr("You have not entered both the first and last name for this person.\n\n"
                   "Please make sure that neither of these fields is blank."),
                {}, {}, this);
    return false;
}

bool TIndividualProfileFrame::CheckDates()
{
    for (TDateEdit* date : findChildren<TDateEdit*>()) {
        if (date->EditModified() && !date->HasValidDate()) {
            PointAt(*date);
            date->ShowDateError(date->displayText());
            return false;
        }
    }
    return true;
}

void TIndividualProfileFrame::PointAt(QWidget& control)
{
    emit NeedsAttention();
    ensureWidgetVisible(&control);
    control.setFocus();
}

TProfileChanges TIndividualProfileFrame::Changes() const
{
    TProfileChanges changes;
    for (const TFieldEditor* editor : FieldEditors(*this)) {
        if (!editor->EditModified())
            continue;
        if (const auto* list = dynamic_cast<const TListEdit*>(editor)) {
            changes.Lists.append({list->DBFieldID, list->DBKeyColumn, list->SortedKeys()});
        } else {
            const bool isNew = FProfileEditMode == TEditMode::emNew;
            changes.Fields.append({editor->DBFieldID, isNew ? QString() : editor->CurrentValue, editor->EditValue()});
        }
    }
    return changes;
}

void TIndividualProfileFrame::MarkSaved()
{
    FProfileEditMode = TEditMode::emEditing;
    for (TFieldEditor* editor : FieldEditors(*this))
        editor->AcceptValue();
    FStartValues = Values();
}

} // namespace harbane::checkin
