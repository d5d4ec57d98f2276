/*
 * Lets the user enter or edit one action code and stores it. Save checks that the entry is
 * complete, then that the code is not taken, and then writes it; when one of these steps fails, a
 * message appears and the dialog stays open with what was typed. FChanged records that the user
 * has touched a field, and CloseQuery asks about saving only then. The check for a taken code uses
 * the list in memory, so the caller must have loaded it.
 */
#include "checkin/people/actioncodes/ui/frmAddEditActionCode.h"

#include "checkin/frame/ui/ciControls.h"
#include "checkin/people/actioncodes/ui/ciActionCodeDialogs.h"
#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

namespace harbane::checkin {

TFormAddEditActionCode::TFormAddEditActionCode(TActionCodeSystem& codes, const TActionCode& code, QWidget* owner)
    : TCustomCheckInForm(owner),
      FCodes(codes),
      FID(code.ID),
      FCode(Named<QLineEdit>("edCodeID", code.ActionCode)),
      FDescription(Named<QPlainTextEdit>("edCodeDesc", code.CodeDesc)),
      FCounter(Named<QLabel>("lbCounter")),
      FActive(Named<QCheckBox>("cbActive", tr("Active")))
{
    // Id 0 stands for a code that is not stored yet.
    setWindowTitle(FID == 0 ? tr("Add") : tr("Edit"));
    SetDefaultSize({460, 300});
    SetSaveFormSize(true);

    FCode->setMaxLength(TActionCodeSystem::MaxCodeLength);
    // The pattern also matches an empty text, which Save turns away. The field owns the validator.
    FCode->setValidator(new QRegularExpressionValidator(QRegularExpression("[A-Za-z0-9]*"), FCode));
    // Room for three of the widest letters, and no more: the box says how short a code is.
    FCode->setFixedWidth(FCode->fontMetrics().horizontalAdvance("WWW") + 24);
    // Otherwise Tab would put a tab character into the description instead of moving on.
    FDescription->setTabChangesFocus(true);
    FDescription->setAccessibleName(tr("Description"));
    FActive->setChecked(code.Active);

    auto* save = Named<QPushButton>("btnSave", tr("Save"));
    auto* cancel = Named<QPushButton>("btnCancel", tr("Cancel"));
    save->setDefault(true);
    SetContent(Column{
        BoldLabel(tr("Enter the action code.")),
        FormRows{{tr("Action Code"),
                  Row{FCode, PlainLabel(tr("Enter up to 3 letters and/or numbers for the code.")), Stretch()}},
                 {tr("Description"), FDescription}},
        Row{FActive, Stretch(), FCounter},
        Buttons{save, cancel},
    });
    SetShowSizeGrip(true);
    // Run once by hand, because the signals are not connected yet: it fits the loaded text and
    // shows its length.
    DescriptionChanged();
    FChanged = false;

    // Connected after the fields are filled, so that loading a code does not count as a change.
    OnSignal(FCode, &QLineEdit::textEdited, this, [this] { FChanged = true; });
    OnSignal(FDescription, &QPlainTextEdit::textChanged, this, [this] {
        DescriptionChanged();
        FChanged = true;
    });
    OnClick(FActive, [this] { FChanged = true; });
    OnClick(save, [this] { Save(); });
    OnClick(cancel, [this] { reject(); });
    SetCloseQuery([this] { return CloseQuery(); });
}

/// The description is one line of at most 200 characters, however it was typed or pasted.
void TFormAddEditActionCode::DescriptionChanged()
{
    // Line breaks in a row become one space, and then the text is cut: "Nut\n\nallergy" becomes
    // "Nut allergy", counted as 11/200.
    QString text = FDescription->toPlainText();
    QString fitting = text;
    fitting.replace(QRegularExpression("[\r\n]+"), " ");
    fitting.truncate(TActionCodeSystem::MaxDescriptionLength);
    // Text that fits is left alone, since setting it again would move the caret and drop the undo
    // history on each key press.
    if (fitting != text) {
        // Without this, setPlainText would emit textChanged and call this method again from within
        // itself.
        const QSignalBlocker quiet(FDescription);
        FDescription->setPlainText(fitting);
        FDescription->moveCursor(QTextCursor::End);
    }
    FCounter->setText(tr("%1/%2").arg(fitting.size()).arg(TActionCodeSystem::MaxDescriptionLength));
}

void TFormAddEditActionCode::Save()
{
    // Not trimmed for storing, as the validator lets no spaces be typed.
    const QString code = FCode->text();
    const QString description = FDescription->toPlainText().trimmed();
    if (code.trimmed().isEmpty() || description.isEmpty()) {
        InfoMessage(tr("Incomplete Action Code"),
                    tr("The action code is not complete.\n\nYou must enter an action code and a description of the "
                       "action code."),
                    {}, {}, this);
        return;
    }
    // One text on a badge must not mean two things.
    if (FCodes.IsActionCodeUsed(code, FID)) {
        InfoMessage(tr("Action Code In Use"),
                    tr("The action code \"%1\" is already in use.\n\nEnter a new action code.").arg(code), {}, {},
                    this);
        return;
    }
    // On failure the dialog stays open, so that the user can try again or cancel.
    if (!FCodes.InsertUpdateActionCode({FID, code, description, FActive->isChecked()})) {
        InfoMessage(tr("Action Codes"), tr("The action codes could not be saved. Nothing was changed."), {}, {}, this);
        return;
    }
    // Set before the dialog closes, so that CloseQuery does not ask about changes that are already
    // stored.
    FSaving = true;
    accept();
}

bool TFormAddEditActionCode::CloseQuery()
{
    if (!FChanged || FSaving)
        return true;
    const int answer = ConfirmYesNo(tr("Save Changes"), tr("Do you want to save the changes to this Action Code?"), {},
                                    this, tr("Yes, save the changes"), tr("No, do not save the changes"));
    // A question closed from its frame keeps the dialog and what was typed.
    if (answer == SecondButton)
        return true;
    // Save closes the dialog itself when it succeeds. The close that led here is refused either
    // way, so after a failed save the dialog is still there.
    if (answer == FirstButton)
        Save();
    return false;
}

bool AddActionCode(TActionCodeSystem& codes, QWidget* owner)
{
    // The id stays 0, so the code is inserted, and a new code starts out active.
    return TFormAddEditActionCode(codes, {.Active = true}, owner).ShowModal() == mrOk;
}

bool EditActionCode(TActionCodeSystem& codes, const TActionCode& code, QWidget* owner)
{
    return TFormAddEditActionCode(codes, code, owner).ShowModal() == mrOk;
}

} // namespace harbane::checkin
