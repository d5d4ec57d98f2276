#pragma once

#include "common/ui/forms/VXForm.h"
#include "reports/writer/snippets/uReportWriterCodeSnippetsData.h"

class QButtonGroup;
class QLineEdit;
class QPlainTextEdit;

namespace harbane::reports {

/// "Code Snippet Editor": a snippet's module, title, description and code. "Save" writes it to the snippet file and
/// closes only when that worked, so that nothing typed is lost.
class TFormAddEditCodeSnippet : public TVXForm
{
    Q_OBJECT

public:
    TFormAddEditCodeSnippet(TRWCodeSnippets& store, const TCodeSnippet& snippet, QWidget* owner = nullptr);

private:
    void Save();

    TRWCodeSnippets& FStore;
    TCodeSnippet FSnippet;
    QButtonGroup* FModule;
    QLineEdit* FTitle;
    QPlainTextEdit* FDescription;
    QPlainTextEdit* FCode;
};

/// Adds a snippet for an id of -1, else edits the loaded one of that id; an id that matches none does nothing.
/// True when the user saved and the file was written.
bool AddEditCodeSnippet(TRWCodeSnippets& store, int id, const QString& formSizeFile, QWidget* owner);

} // namespace harbane::reports
