#pragma once

#include "common/ui/forms/VXForm.h"

class QPlainTextEdit;

namespace harbane::reports {

class TComponent;
class TDesignDocument;
class TTextView;

/// Edits what a text object prints. OK writes it as one step; Cancel leaves the object as it was.
class TTextEditorForm : public TVXForm
{
    Q_OBJECT

public:
    TTextEditorForm(TDesignDocument& document, TTextView& text, QWidget* owner = nullptr);

private:
    void Apply();

    TDesignDocument& FDocument;
    TTextView& FText;
    QPlainTextEdit* FEdit;
};

/// Opens the editor of the object, for a double click or "Edit...". Returns false for a kind that has none yet.
bool EditObject(TDesignDocument& document, TComponent& object, QWidget* owner);

} // namespace harbane::reports
