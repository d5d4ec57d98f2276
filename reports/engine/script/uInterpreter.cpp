/*
 * Passes every call of the host on to one machine, which holds the variables, the step count and
 * the memory count, so these carry over from one call to the next until the interpreter is
 * destroyed.
 */
#include "reports/engine/script/uInterpreter.h"

#include "reports/engine/script/uExpressionNodes.h"
#include "reports/engine/script/uMachine.h"

namespace harbane::reports {

TInterpreter::TInterpreter(TScriptHost& host, TScript script, const TScriptLimits& limits)
    : FMachine(std::make_unique<TMachine>(host, std::move(script), limits))
{
}

// Defined here because the header only declares TMachine, and the unique_ptr needs the complete
// type to delete it.
TInterpreter::~TInterpreter() = default;

void TInterpreter::RunMain()
{
    FMachine->RunMain();
}

TValue TInterpreter::Call(const QString& routine, std::span<const TValue> arguments)
{
    const syntax::TRoutine* found = FMachine->Program().FindRoutine(routine);
    if (!found)
        throw EError(QObject::tr("The script has no procedure \"%1\".").arg(routine));

    // The machine takes arguments as nodes, so each value is wrapped in a literal. Surplus values
    // are cut off, but too few still fail its count check.
    syntax::TNodes nodes;
    for (const TValue& value : arguments.first(std::min<size_t>(arguments.size(), found->Info.ParameterCount)))
        nodes.push_back(std::make_shared<syntax::TLiteralNode>(value));
    return FMachine->Call(*found, nodes);
}

TValue TInterpreter::Evaluate(const TExpression& expression)
{
    return FMachine->Evaluate(expression);
}

void TInterpreter::Step()
{
    FMachine->Step();
}

void TInterpreter::ResetSteps()
{
    FMachine->ResetSteps();
}

void TInterpreter::CheckTextSize(qint64 characters) const
{
    FMachine->Memory().Check(characters, sizeof(QChar));
}

void TInterpreter::Retain(qint64 bytes)
{
    FMachine->Memory().Change(bytes);
}

void TInterpreter::SetDebugger(TDebugger* debugger)
{
    FMachine->SetDebugger(debugger);
}

} // namespace harbane::reports
