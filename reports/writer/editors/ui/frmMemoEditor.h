#pragma once

#include "common/ui/forms/VXForm.h"
#include "reports/writer/editors/uEditorContext.h"

class QAction;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;

namespace harbane::reports {

class TPropertyFields;
class TTextView;

/// Edits a text object: what it prints on the Text page, how its values look on the Format page, and when it
/// changes its look on the Highlight page. OK writes it all as one step; Cancel leaves the object as it was.
class TMemoEditorForm : public TVXForm
{
    Q_OBJECT

public:
    TMemoEditorForm(TEditorContext& context, TTextView& text, QWidget* owner = nullptr);

    /// "Insert Data Fields": the whole text goes to the expression editor with the fields alone, and its field
    /// references come back between the object's delimiters.
    void InsertDataFields();
    /// "Insert Expression": an expression at the caret, between the delimiters.
    void InsertExpression();
    void InsertAggregate();
    /// Opens on the Highlight page, for the "Highlight" command.
    void ShowHighlightPage();

private:
    QWidget* MakeTextPage();
    QWidget* MakeFormatPage();
    QWidget* MakeHighlightPage();
    void ShowPatterns();
    void ShowHighlight(int row);
    void KeepHighlight();
    void Apply();

    TEditorContext& FContext;
    TTextView& FText;
    QTabWidget* FPages = nullptr;
    QPlainTextEdit* FEdit = nullptr;
    TPropertyFields* FField = nullptr;
    QAction* FWordWrap = nullptr;
    QComboBox* FFormatKind = nullptr;
    QComboBox* FPattern = nullptr;
    QListWidget* FHighlightList = nullptr;
    QWidget* FHighlightHolder = nullptr;
    TPropertyFields* FHighlight = nullptr;
    QVariantList FHighlights;
    int FHighlightRow = -1;
};

} // namespace harbane::reports
