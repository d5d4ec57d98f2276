#pragma once

#include "reports/engine/script/uScript.h"

namespace harbane::reports {

class TDebugger;
class TMachine;

/// One run of a script, and of the expressions that may use its variables and functions.
/// What fails under a statement of the script is an EScriptError; what fails in an expression is a plain EError.
class TInterpreter
{
public:
    explicit TInterpreter(TScriptHost& host, TScript script = {}, const TScriptLimits& limits = {});
    ~TInterpreter();
    Q_DISABLE_COPY_MOVE(TInterpreter)

    /// Gives the script's constants and variables their first values and runs its main block.
    void RunMain();
    /// Calls a handler or any other routine. Arguments beyond those that it declares are dropped.
    TValue Call(const QString& routine, std::span<const TValue> arguments = {});
    /// May be called from within the host, as for a variable whose value is an expression; the depth is watched here.
    TValue Evaluate(const TExpression& expression);

    /// Counts a step of the host's own, such as the repetition of a band. Throws an EError at the limit.
    void Step();
    /// Starts the count of steps anew: a page is finished.
    void ResetSteps();
    /// Throws an EError unless a text of this many characters fits into what is left for values.
    void CheckTextSize(qint64 characters) const;
    /// Counts memory that the host keeps for the script until the run ends, such as the entries of the outline.
    void Retain(qint64 bytes);

    /// The debugger must outlive the interpreter.
    void SetDebugger(TDebugger* debugger);

private:
    std::unique_ptr<TMachine> FMachine;
};

} // namespace harbane::reports
