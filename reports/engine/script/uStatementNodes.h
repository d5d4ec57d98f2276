/*
 * Declares the statement nodes that make up a routine's body. Each node owns its nested blocks,
 * shares its expression nodes, and reports through a TFlow how it ended. A jump does nothing but
 * return its flow, which the enclosing loop interprets.
 */
#pragma once

#include "reports/engine/script/uSyntax.h"

namespace harbane::reports::syntax {

struct TAssignment final : TStatement
{
    TFlow Execute(TMachine& machine) const override;

    TNodePtr Target;
    TNodePtr Value;
};

struct TCallStatement final : TStatement
{
    TFlow Execute(TMachine& machine) const override;

    TNodePtr Call;
};

/// Break, Continue and Exit.
struct TJump final : TStatement
{
    explicit TJump(TFlow flow) : Flow(flow) {}
    TFlow Execute(TMachine& /*machine*/) const override { return Flow; }

    TFlow Flow;
};

/// With all its "else if", so that a long ladder makes no deep tree.
struct TIfStatement final : TStatement
{
    struct TBranch
    {
        // Reached separately for each branch after the first, before its condition is evaluated.
        TSourcePosition Position;
        bool IsFirstOnLine = false;
        TNodePtr Condition;
        TBlock Body;
    };

    TFlow Execute(TMachine& machine) const override;

    std::vector<TBranch> Branches;
    TBlock Otherwise;
};

struct TCaseStatement final : TStatement
{
    struct TBranch
    {
        std::vector<TRange> Labels;
        TBlock Body;
    };

    TFlow Execute(TMachine& machine) const override;

    TNodePtr Selector;
    // Where labels overlap, the earlier branch is taken.
    std::vector<TBranch> Branches;
    TBlock Otherwise;
};

struct TWhileLoop final : TStatement
{
    TFlow Execute(TMachine& machine) const override;

    TNodePtr Condition;
    TBlock Body;
};

struct TRepeatLoop final : TStatement
{
    TFlow Execute(TMachine& machine) const override;

    TBlock Body;
    // The machine returns here before each test, since the condition comes after the body and may
    // be on another line.
    TSourcePosition ConditionPosition;
    TNodePtr Condition;
};

struct TForLoop final : TStatement
{
    TFlow Execute(TMachine& machine) const override;

    // Assigned at the start of each round from a count that the loop keeps itself, so writing to
    // it in the body does not change the rounds.
    TNodePtr Counter;
    TNodePtr From;
    TNodePtr To;
    bool CountsDown = false;
    TBlock Body;
};

} // namespace harbane::reports::syntax
