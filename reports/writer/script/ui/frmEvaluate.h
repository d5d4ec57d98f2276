#pragma once

#include "common/ui/forms/VXForm.h"

class QLineEdit;
class QPlainTextEdit;

namespace harbane::reports {

class TScriptSession;

/// "Evaluate": the value of an expression where the script waits, with the routine's variables in sight. While no
/// script is paused it evaluates what needs no running report, such as a calculation or a built-in function.
class TEvaluateForm : public TVXForm
{
    Q_OBJECT

public:
    TEvaluateForm(TScriptSession& session, const QString& expression, QWidget* owner = nullptr);

    /// Opens the dialog, with the expression filled in, and returns when it is closed.
    static void Open(TScriptSession& session, const QString& expression, QWidget* owner);

private:
    void Evaluate();

    TScriptSession& FSession;
    QLineEdit* FExpression;
    QPlainTextEdit* FResult;
};

} // namespace harbane::reports
