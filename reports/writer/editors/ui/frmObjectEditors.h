#pragma once

#include "common/ui/forms/VXForm.h"
#include "reports/writer/editors/uEditorContext.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace harbane::reports {

class TPictureView;
class TPropertyFields;
class TRichTextView;
class TSystemTextView;

/// Chooses what a system text prints: a system variable, an aggregate, or an expression typed in.
class TSystemTextEditorForm : public TVXForm
{
    Q_OBJECT

public:
    TSystemTextEditorForm(TEditorContext& context, TSystemTextView& text, QWidget* owner = nullptr);

private:
    TEditorContext& FContext;
    TSystemTextView& FText;
    QListWidget* FVariables;
    QLineEdit* FExpression;
};

/// A picture from a file, or from a field of a data set for each row.
class TPictureEditorForm : public TVXForm
{
    Q_OBJECT

public:
    TPictureEditorForm(TEditorContext& context, TPictureView& picture, QWidget* owner = nullptr);

    void LoadFile(const QString& fileName);

private:
    void ShowPicture();

    TEditorContext& FContext;
    TPictureView& FPicture;
    TPicture FImage;
    QLabel* FPreview;
    QLabel* FSize;
    TPropertyFields* FSource;
};

/// The RTF of a rich text, with the characters that it prints shown beside it.
class TRichTextEditorForm : public TVXForm
{
    Q_OBJECT

public:
    TRichTextEditorForm(TEditorContext& context, TRichTextView& text, QWidget* owner = nullptr);

private:
    TEditorContext& FContext;
    TRichTextView& FText;
    QPlainTextEdit* FRtf;
    QPlainTextEdit* FPrinted;
};

/// Whether the object has an editor, for "Edit..." and the double click.
bool HasEditor(const TComponent& object);
/// Opens the editor of the object, for a double click or "Edit...". Returns false for an object that may not be
/// changed or a kind that has none.
bool EditObject(TEditorContext& context, TComponent& object, QWidget* owner);

} // namespace harbane::reports
