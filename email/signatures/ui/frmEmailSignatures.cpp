/*
 * Shows the signature editor in a dialog with Save and Cancel. The constructor loads the signature
 * into the editor's document, and Save writes that same document back; Cancel closes without
 * writing.
 */
#include "email/signatures/ui/frmEmailSignatures.h"

#include "common/system/VXFolders.h"
#include "common/ui/VXActions.h"
#include "email/signatures/ui/frmSignatureEditor.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace harbane::email {

TFormEmailSignatures::TFormEmailSignatures(TSignaturePaths paths, QWidget* owner)
    : TVXForm(owner), FPaths(std::move(paths)), FEditor(new TFormSignatureEditor)
{
    setObjectName("TFormEmailSignatures");
    setWindowTitle(tr("Signatures"));
    SetDefaultSize({640, 420});
    SetFormSizeINI(MembershipSettingsFolder() + "hb8PrintForms.ini");
    SetSaveFormSize(true);
    SetShowSizeGrip(true);

    auto* pages = Named<QTabWidget>("pcSignatures");
    // The editor was created without a parent; addTab puts it under the tab widget, which then
    // deletes it.
    pages->addTab(FEditor, tr("Email Signature"));
    auto* save = Named<QPushButton>("btnSave", tr("Save"));
    auto* cancel = Named<QPushButton>("btnCancel", tr("Cancel"));
    SetContent(Column{Grow(pages), Buttons{save, cancel}});
    OnClick(save, [this] { Save(); });
    OnClick(cancel, [this] { reject(); });

    LoadSignature(FPaths, FEditor->Document());
    FEditor->Editor().setFocus();
}

void TFormEmailSignatures::Save()
{
    // If this throws, accept is not reached, so the dialog stays open with the text still in it.
    SaveSignature(FPaths, FEditor->Document());
    accept();
}

void ShowSignatures(QWidget* owner)
{
    // The form is built inside the action because its constructor reads the file and can throw.
    RunAction(owner, [owner] { TFormEmailSignatures(SetSignaturePaths(), owner).ShowModal(); });
}

} // namespace harbane::email
