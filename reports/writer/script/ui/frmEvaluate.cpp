/*
 * Shows a dialog that evaluates an expression and puts the value, or the error's message, in the
 * same read-only field. While the session is paused the expression is evaluated where the script
 * waits, otherwise alone, without a report. The dialog stays open for further expressions until
 * the user closes it.
 */
#include "reports/writer/script/ui/frmEvaluate.h"

#include "common/ui/VXActions.h"
#include "common/ui/VXLayout.h"
#include "reports/writer/script/uScriptSession.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace harbane::reports {

TEvaluateForm::TEvaluateForm(TScriptSession& session, const QString& expression, QWidget* owner)
    : TVXForm(owner),
      FSession(session),
      FExpression(Named<QLineEdit>("Expression", expression)),
      FResult(Named<QPlainTextEdit>("Result"))
{
    setObjectName(QStringLiteral("Evaluate"));
    setWindowTitle(tr("Evaluate"));
    SetDefaultSize({460, 260});
    FResult->setReadOnly(true);
    FResult->setAccessibleName(tr("Result"));
    auto* evaluate = Named<QPushButton>("EvaluateButton", tr("Evaluate"));
    evaluate->setDefault(true);
    auto* close = Named<QPushButton>("Close", tr("Close"));
    // The label is chosen once, when the form is built, whereas Evaluate asks the session for its
    // state on each call.
    SetContent(Column{
        FormRows{{tr("Expression"), FExpression}},
        PlainLabel(session.PausedAt() ? tr("Where the script waits:")
                                      : tr("No script is paused: fields and variables have no values.")),
        Grow(FResult),
        Buttons{evaluate, close},
    });
    OnClick(evaluate, [this] { Evaluate(); });
    connect(FExpression, &QLineEdit::returnPressed, this, [this] { RunAction(this, [this] { Evaluate(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    if (!expression.isEmpty())
        Evaluate();
}

void TEvaluateForm::Open(TScriptSession& session, const QString& expression, QWidget* owner)
{
    TEvaluateForm form(session, expression, owner);
    form.ShowModal();
}

void TEvaluateForm::Evaluate()
{
    const QString expression = FExpression->text().trimmed();
    // An empty expression leaves the earlier result in place.
    if (expression.isEmpty())
        return;
    try {
        // Outside a pause a field or variable raises an EError, whose message ends up in the
        // result.
        const TValue value = FSession.PausedAt() ? FSession.Evaluate(expression) : EvaluateAlone(expression);
        FResult->setPlainText(ShownValue(value));
    } catch (const EError& error) {
        // A wrong expression is an answer too, and the dialog stays for the next one.
        FResult->setPlainText(error.Message());
    }
    // Done after errors too, so that typing replaces the old expression.
    FExpression->selectAll();
}

} // namespace harbane::reports
