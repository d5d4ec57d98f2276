#pragma once

#include "common/ui/forms/VXForm.h"
#include "reports/writer/editors/uEditorContext.h"

class QComboBox;
class QFontComboBox;
class QLabel;
class QTextCharFormat;
class QTextEdit;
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

/// A rich text as it prints: fonts, bold, italic, underline, colours and alignment, and expressions among them.
class TRichTextEditorForm : public TVXForm
{
    Q_OBJECT

public:
    TRichTextEditorForm(TEditorContext& context, TRichTextView& text, QWidget* owner = nullptr);

    void LoadFile(const QString& fileName);

private:
    QWidget* MakeTools();
    void Format(const std::function<void(QTextCharFormat&)>& change);
    void FollowCursor();

    TEditorContext& FContext;
    TRichTextView& FText;
    QTextEdit* FEdit;
    QAction* FBold = nullptr;
    QAction* FItalic = nullptr;
    QAction* FUnderline = nullptr;
    QFontComboBox* FFont = nullptr;
    QComboBox* FSize = nullptr;
};

/// Whether the object has an editor, for "Edit..." and the double click.
bool HasEditor(const TComponent& object);
/// Opens the editor of the object, for a double click or "Edit...". Returns false for an object that may not be
/// changed or a kind that has none.
bool EditObject(TEditorContext& context, TComponent& object, QWidget* owner);

} // namespace harbane::reports
