#pragma once

#include "reports/engine/script/uOperators.h"
#include "reports/engine/script/uSyntax.h"

namespace harbane::reports {
struct TBuiltIn;
}

namespace harbane::reports::syntax {

struct TLiteralNode final : TNode
{
    explicit TLiteralNode(TValue value) : Value(std::move(value)) {}
    TValue Evaluate(TMachine& /*machine*/) const override { return Value; }

    TValue Value;
};

struct TFieldNode final : TNode
{
    TValue Evaluate(TMachine& machine) const override;

    TFieldReference Field;
};

/// `<Name>`
struct TVariableNode final : TNode
{
    TValue Evaluate(TMachine& machine) const override;

    TScriptName Name;
    /// How else a whole expression such as `Paid in full` can be read, should there be no such variable.
    TNodePtr Otherwise;
};

struct TAggregateNode final : TNode
{
    TValue Evaluate(TMachine& machine) const override;

    std::shared_ptr<const TAggregateCall> Call;
};

/// A name that the script had declared where it stands.
struct TSlotNode final : TNode
{
    TValue Evaluate(TMachine& machine) const override;
    TPlace Place(TMachine& machine) const override;
    bool IsAssignable() const override { return !IsConstant; }

    int Slot = 0;
    bool IsGlobal = false;
    bool IsConstant = false;
};

/// Any other bare name. What it means is looked up when it is reached, since expressions are compiled on their own.
struct TNameNode final : TNode
{
    TValue Evaluate(TMachine& machine) const override;
    TPlace Place(TMachine& machine) const override;

    TScriptName Name;
    /// Settles it when the host has both an object and a variable of the name.
    bool PrefersObject = false;
    /// What the language itself means by the name, if anything: a function without parameters or a colour.
    TNodePtr Otherwise;
};

/// A routine of the script, or else the built-in one.
struct TCallNode final : TNode
{
    TValue Evaluate(TMachine& machine) const override;

    TScriptName Name;
    const TBuiltIn* BuiltIn = nullptr;
    TNodes Arguments;
};

/// `Object.Name` and `Object.Name(Arguments)`
struct TMemberNode final : TNode
{
    TValue Evaluate(TMachine& machine) const override;
    bool IsAssignable() const override { return !IsCall; }
    void Assign(TMachine& machine, const TValue& value) const override;

    TNodePtr Object;
    TScriptName Name;
    bool IsCall = false;
    TNodes Arguments;
};

/// An item of an array or of an object, or a character of a text.
struct TIndexNode final : TNode
{
    TValue Evaluate(TMachine& machine) const override;
    TPlace Place(TMachine& machine) const override;
    bool IsAssignable() const override { return true; }
    void Assign(TMachine& machine, const TValue& value) const override;

    TNodePtr Target;
    TNodes Subscripts;
};

struct TNotNode final : TNode
{
    TValue Evaluate(TMachine& machine) const override;

    TNodePtr Operand;
};

/// Operands joined from left to right. It is flat so that a long sum makes no deep tree.
struct TChainNode final : TNode
{
    struct TLink
    {
        TOperator Operator;
        TNodePtr Operand;
    };

    TValue Evaluate(TMachine& machine) const override;

    TNodePtr First;
    std::vector<TLink> Links;
};

/// `Operand in [1, 3..5]`
struct TInNode final : TNode
{
    TValue Evaluate(TMachine& machine) const override;

    TNodePtr Operand;
    std::vector<TRange> Ranges;
};

bool IsInRanges(TMachine& machine, const TValue& value, const std::vector<TRange>& ranges);

} // namespace harbane::reports::syntax
