/*
 * Shows a text object's text in a modal box and, on OK, writes the result through the document.
 * EditObject is the way in: it admits only text objects that may be modified. The form holds
 * document and object by reference, so both must outlive it.
 */
#include "reports/writer/ui/frmTextEditor.h"

#include "common/ui/VXActions.h"
#include "common/ui/VXLayout.h"
#include "reports/engine/template/uTextViews.h"
#include "reports/writer/uDesignDocument.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace harbane::reports {

TTextEditorForm::TTextEditorForm(TDesignDocument& document, TTextView& text, QWidget* owner)
    : TVXForm(owner), FDocument(document), FText(text), FEdit(new QPlainTextEdit(text.Text))
{
    setObjectName(QStringLiteral("TextEditor"));
    setWindowTitle(tr("Text"));
    SetDefaultSize({520, 320});
    FEdit->setObjectName(QStringLiteral("Text"));
    FEdit->setAccessibleName(tr("Text"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Delimiters is one string split at its comma: "[,]" would show "[" and "]".
    SetContent(Column{PlainLabel(tr("Fields and expressions stand between %1 and %2.")
                                     .arg(text.Delimiters.section(',', 0, 0), text.Delimiters.section(',', 1, 1))),
                      Grow(FEdit), buttons});
    OnClick(buttons->button(QDialogButtonBox::Ok), [this] { Apply(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TTextEditorForm::Apply()
{
    // OK without a change skips the document altogether.
    if (FEdit->toPlainText() != FText.Text)
        FDocument.SetProperty({&FText}, QStringLiteral("Text"), FEdit->toPlainText());
    accept();
}

bool EditObject(TDesignDocument& document, TComponent& object, QWidget* owner)
{
    auto* text = dynamic_cast<TTextView*>(&object);
    if (!text || object.Restrictions.DontModify)
        return false;
    TTextEditorForm form(document, *text, owner);
    form.ShowModal();
    // True means that the editor was opened, even if the user cancelled it.
    return true;
}

} // namespace harbane::reports
