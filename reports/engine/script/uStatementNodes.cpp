/*
 * Runs the statement nodes of a script's tree. Each Execute evaluates its expressions through the
 * machine, hands its blocks back to it, and returns a TFlow that says how the statement ended. The
 * three loops share RunRound, which absorbs Break and Continue and lets Exit travel on to the
 * enclosing statements.
 */
#include "reports/engine/script/uStatementNodes.h"

#include "reports/engine/script/uExpressionNodes.h"
#include "reports/engine/script/uMachine.h"

namespace harbane::reports::syntax {
namespace {

/// Runs a loop's body once. Gives how the loop ends, if it does. An empty body is a step too.
std::optional<TFlow> RunRound(TMachine& machine, const TStatement& loop, const TBlock& body)
{
    if (body.empty())
        machine.Reach(loop.Position, false);
    const TFlow flow = machine.Execute(body);
    machine.ReturnTo(loop.Position);
    if (flow == TFlow::Next || flow == TFlow::Continue)
        return std::nullopt;
    // Break ends only this loop, so to the statements around it the loop has finished normally.
    return flow == TFlow::Exit ? TFlow::Exit : TFlow::Next;
}

} // namespace

TFlow TAssignment::Execute(TMachine& machine) const
{
    // The value is complete before Assign starts, so an error in it leaves the target unassigned.
    Target->Assign(machine, Value->Evaluate(machine));
    return TFlow::Next;
}

TFlow TCallStatement::Execute(TMachine& machine) const
{
    Call->Evaluate(machine);
    return TFlow::Next;
}

TFlow TIfStatement::Execute(TMachine& machine) const
{
    for (const TBranch& branch : Branches) {
        if (&branch != &Branches.front())
            machine.Reach(branch.Position, branch.IsFirstOnLine);
        if (branch.Condition->Evaluate(machine).ToBoolean())
            return machine.Execute(branch.Body);
    }
    return machine.Execute(Otherwise);
}

TFlow TCaseStatement::Execute(TMachine& machine) const
{
    // The selector is evaluated once, when the lambda is made. Branches are tried in order, so the
    // first match wins.
    const auto chosen = std::ranges::find_if(Branches, [&, value = Selector->Evaluate(machine)](const TBranch& branch) {
        return IsInRanges(machine, value, branch.Labels);
    });
    return machine.Execute(chosen != Branches.end() ? chosen->Body : Otherwise);
}

TFlow TWhileLoop::Execute(TMachine& machine) const
{
    while (Condition->Evaluate(machine).ToBoolean()) {
        if (const auto end = RunRound(machine, *this, Body))
            return *end;
    }
    return TFlow::Next;
}

TFlow TRepeatLoop::Execute(TMachine& machine) const
{
    do {
        // Continue gives no end here, so the condition is still tested after it.
        if (const auto end = RunRound(machine, *this, Body))
            return *end;
        machine.ReturnTo(ConditionPosition);
    } while (!Condition->Evaluate(machine).ToBoolean());
    return TFlow::Next;
}

TFlow TForLoop::Execute(TMachine& machine) const
{
    // Both limits are read once, before the first round; changing their variables in the body does
    // not alter the number of rounds.
    const qint64 from = From->Evaluate(machine).ToInteger();
    const qint64 to = To->Evaluate(machine).ToInteger();
    if (CountsDown ? from < to : from > to)
        return TFlow::Next;
    for (qint64 count = from;; count += CountsDown ? -1 : 1) {
        Counter->Assign(machine, count);
        if (const auto end = RunRound(machine, *this, Body))
            return *end;
        // Compared before counting on, so a limit at the edge of qint64 cannot overflow. From 1 to
        // 3 the body runs with 1, 2 and 3.
        if (count == to)
            return TFlow::Next;
    }
}

} // namespace harbane::reports::syntax
