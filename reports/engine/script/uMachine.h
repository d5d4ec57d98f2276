#pragma once

#include "reports/engine/script/uSyntax.h"

#include <QVarLengthArray>

#include <forward_list>

namespace harbane::reports {

class TDebugger;

QString UnknownNameMessage(const TScriptName& name);
QString DepthMessage(int limit);
QString ArgumentCountMessage(const QString& routine, qsizetype fewest, qsizetype most);

/// The state of a run, as the nodes see it: the variables, the calls under way and what is left of each limit.
class TMachine
{
public:
    TMachine(TScriptHost& host, TScript script, const TScriptLimits& limits);

    TScriptHost& Host() const { return FHost; }
    const syntax::TProgram& Program() const { return FScript.Program(); }
    TMemory& Memory() { return FMemory; }
    void SetDebugger(TDebugger* debugger) { FDebugger = debugger; }

    void RunMain();
    TValue Call(const syntax::TRoutine& routine, const syntax::TNodes& arguments);
    TValue Evaluate(const TExpression& expression);
    /// Evaluates in the routine that is running.
    TValue Watch(const QString& expression);
    syntax::TFlow Execute(const syntax::TBlock& block);

    TPlace Slot(int slot, bool isGlobal) const { return (isGlobal ? FGlobals : *FFrame).Places[slot]; }
    /// The host's variable. Throws an EError when there is none.
    TValue Variable(const TScriptName& name);

    /// The script arrives at a statement: that is a step, and the debugger may pause.
    void Reach(TSourcePosition position, bool isFirstOnLine);
    /// Whatever fails from now on is reported there.
    void ReturnTo(TSourcePosition position) { FFrame->Position = position; }
    void Step(qint64 count = 1);
    void ResetSteps() { FSteps = 0; }
    /// Going through much memory counts as steps, or a loop over huge texts would run for days within the limit.
    void Work(qint64 bytes) { Step(bytes / 4096); }
    /// Books a value that the host is to keep under `key`, in place of the one that it kept there.
    void HandOver(const void* owner, const QString& key, const TValue& value);

private:
    struct TFrame
    {
        const syntax::TRoutine* Routine = nullptr;
        std::vector<TPlace> Places;
        std::forward_list<TVariable> Variables;
        TSourcePosition Position;
    };
    class TDepthGuard;

    TPlace NewVariable(TFrame& frame, const syntax::TDeclaration& declaration);
    TPlace Pass(TFrame& frame, const syntax::TDeclaration& parameter, const syntax::TNode& argument);
    void Initialize(const syntax::TDeclaration& declaration, TVariable& variable);
    void Run(TFrame& frame);

    TScriptHost& FHost;
    TScript FScript;
    TScriptLimits FLimits;
    TDebugger* FDebugger = nullptr;

    TMemory FMemory;
    QHash<std::pair<const void*, QString>, qint64> FHandedOver;
    TFrame FGlobals;
    TFrame* FFrame = &FGlobals;

    qint64 FSteps = 0;
    qint64 FStepsSincePoll = 0;
    int FDepth = 0;
    quintptr FStackBase = 0;
};

/// The values of a list of arguments, evaluated in their order and booked while they are held.
class TArguments
{
public:
    TArguments(TMachine& machine, const syntax::TNodes& nodes);

    std::span<const TValue> Values() const { return {FValues.data(), size_t(FValues.size())}; }
    const TValue& operator[](qsizetype index) const { return FValues[index]; }
    bool Has(qsizetype index) const { return index < FValues.size(); }
    TMachine& Machine() const { return FMachine; }

private:
    TMachine& FMachine;
    TBooking FBooking;
    QVarLengthArray<TValue, 4> FValues;
};

} // namespace harbane::reports
