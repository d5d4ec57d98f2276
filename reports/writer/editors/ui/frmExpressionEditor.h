#pragma once

#include "common/ui/forms/VXForm.h"
#include "reports/writer/editors/uEditorContext.h"

class QPlainTextEdit;

namespace harbane::reports {

class TDataTreeForm;

/// Builds an expression from the fields, variables and functions of the report. What it says and which pages it
/// offers are its caller's, and hold for this one opening.
class TExpressionEditorForm : public TVXForm
{
    Q_OBJECT

public:
    TExpressionEditorForm(TEditorContext& context, const QString& text, const TExpressionEditorSetup& setup,
                          QWidget* owner = nullptr);

    QString Text() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Insert(const QString& text);

    TDataTreeForm* FSources;
    QPlainTextEdit* FExpression;
};

/// The writer's data tree for an editor, with the pages asked for, filled from the document's report. A double click
/// or a drag gives what the chosen item inserts.
TDataTreeForm* EditorDataTree(TEditorContext& context, const TDataTreePages& pages);

/// The expression on OK, nothing on Cancel.
std::optional<QString> EditExpression(TEditorContext& context, const QString& text, const TExpressionEditorSetup& setup,
                                      QWidget* owner);

} // namespace harbane::reports
