/*
 * Shows a modal dialog that edits a copy of one snippet and writes it through the store.
 * AddEditCodeSnippet picks a blank snippet or a loaded one, and the constructor spreads its values
 * over the input widgets. Save collects them again and accepts the dialog only after the store
 * reports success. The store's list is not refreshed here, so after a true result the caller has
 * to load it again.
 */
#include "reports/writer/snippets/ui/frmAddEditCodeSnippet.h"

#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>

namespace harbane::reports {

namespace {

QPlainTextEdit* TextBox(const QString& name, const QString& text)
{
    auto* box = Named<QPlainTextEdit>(name, text);
    // Long script lines keep their shape and scroll sideways. Tab moves on to the next control
    // instead of typing a tab character, in the code box too.
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setTabChangesFocus(true);
    return box;
}

} // namespace

// The snippet is copied, so its id and module stay valid even if the store's list is reloaded. The
// store is held by reference and must outlive the dialog.
TFormAddEditCodeSnippet::TFormAddEditCodeSnippet(TRWCodeSnippets& store, const TCodeSnippet& snippet, QWidget* owner)
    : TVXForm(owner),
      FStore(store),
      FSnippet(snippet),
      FModule(new QButtonGroup(this)),
      FTitle(Named<QLineEdit>("edTitle", snippet.Title)),
      FDescription(TextBox("memDescription", snippet.Description)),
      FCode(TextBox("memCode", snippet.Code))
{
    setWindowTitle(tr("Code Snippet Editor"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    FCode->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* modules = new QWidget;
    auto* row = new QHBoxLayout(modules);
    row->setContentsMargins({});
    for (const auto& [text, number] :
         {std::pair{tr("Common"), CommonSnippets}, std::pair{tr("Membership"), MembershipSnippets},
          std::pair{tr("Contribution"), ContributionSnippets}}) {
        auto* choice = Named<QRadioButton>("rb" + text, text);
        // The module number serves as the button's id, so Save reads it back without a table.
        FModule->addButton(choice, number);
        row->addWidget(choice);
        // A module that none of the buttons stands for stays unchosen, and is kept on saving.
        choice->setChecked(number == snippet.Module);
    }
    row->addStretch();

    auto* upper = new QWidget;
    harbane::SetContent(upper,
                        Column{
                            FormRows{{tr("Module"), modules}, {tr("Title"), FTitle}},
                            PlainLabel(tr("Description")),
                            Grow(FDescription),
                        }
                            .Margins(0));
    FDescription->setAccessibleName(tr("Description"));
    auto* lower = new QWidget;
    harbane::SetContent(lower, Column{PlainLabel(tr("Code Snippet")), Grow(FCode)}.Margins(0));
    FCode->setAccessibleName(tr("Code Snippet"));
    auto* splitter = Named<QSplitter>("splitterSnippet", Qt::Vertical);
    splitter->addWidget(upper);
    splitter->addWidget(lower);
    splitter->setHandleWidth(5);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({325, 300});
    // Index 1 is the code pane, which takes the extra height when the dialog grows.
    splitter->setStretchFactor(1, 1);

    auto* save = Named<QPushButton>("btnSave", tr("Save"));
    auto* cancel = Named<QPushButton>("btnCancel", tr("Cancel"));
    save->setMinimumHeight(37);
    cancel->setMinimumHeight(33);
    SetContent(Column{Grow(splitter), save, cancel});
    SetDefaultSize({505, 689});
    OnClick(save, [this] { Save(); });
    OnClick(cancel, [this] { reject(); });
}

void TFormAddEditCodeSnippet::Save()
{
    // Qt gives -1 when no button is checked. A snippet of module 3 opens that way and is saved as
    // 3 again, while a new one starts with Common checked, as its module is 0.
    const int chosen = FModule->checkedId();
    const int module = chosen >= 0 ? chosen : FSnippet.Module;
    if (!FStore.InsertCodeSnippet(FSnippet.ID, module, FTitle->text(), FDescription->toPlainText(),
                                  FCode->toPlainText())) {
        InfoMessage(windowTitle(), tr("The code snippet could not be changed."), {}, {}, this);
        return;
    }
    accept();
}

bool AddEditCodeSnippet(TRWCodeSnippets& store, int id, const QString& formSizeFile, QWidget* owner)
{
    // The default ID of -1 stays for a new snippet and makes the store insert a row.
    TCodeSnippet snippet;
    if (id != -1) {
        const TCodeSnippet* loaded = store.GetCodeSnippet(id);
        if (!loaded)
            return false;
        snippet = *loaded;
    }
    TFormAddEditCodeSnippet dialog(store, snippet, owner);
    dialog.SetFormSizeINI(formSizeFile);
    // Without a file name there is nowhere to keep the size, so saving it is switched off.
    dialog.SetSaveFormSize(!formSizeFile.isEmpty());
    return dialog.ShowModal() == mrOk;
}

} // namespace harbane::reports
