#pragma once

#include "reports/engine/script/uScript.h"
#include "reports/engine/script/uStorage.h"

#include <QHash>
#include <QSet>

namespace harbane::reports {
class TMachine;
}

// The tree that the parser builds and the machine runs. It is never deeper than the limit of depth.
namespace harbane::reports::syntax {

/// A part of an expression.
struct TNode
{
    virtual ~TNode() = default;

    virtual TValue Evaluate(TMachine& machine) const = 0;
    /// The script's variable, or the item of one, that the node stands for; otherwise nothing is evaluated.
    virtual TPlace Place(TMachine& /*machine*/) const { return {}; }
    virtual bool IsAssignable() const { return false; }
    virtual void Assign(TMachine& machine, const TValue& value) const;
};
using TNodePtr = std::shared_ptr<const TNode>;
using TNodes = std::vector<TNodePtr>;

/// How a statement ended.
enum class TFlow { Next, Break, Continue, Exit };

struct TStatement
{
    virtual ~TStatement() = default;
    virtual TFlow Execute(TMachine& machine) const = 0;

    TSourcePosition Position;
    /// A breakpoint stops once on its line, however many statements stand there.
    bool IsFirstOnLine = false;
};
/// Empty statements and "begin … end" leave no trace in it.
using TBlock = std::vector<std::unique_ptr<const TStatement>>;

/// `Low..High`, or a single value without `High`.
struct TRange
{
    TNodePtr Low;
    TNodePtr High;
};

/// A variable, a constant or a parameter.
struct TDeclaration
{
    TScriptName Name;
    TSourcePosition Position;
    TType Type = TType::Variant;
    bool IsArray = false;
    bool IsConstant = false;
    bool IsByReference = false;
    std::vector<TRange> Bounds; ///< none when SetLength gives the size
    TNodePtr Initial;
};

/// The names of a routine, or the global ones, in the order of their slots.
struct TScope
{
    std::vector<TDeclaration> Declarations;
    QHash<QString, int> Slots; ///< by folded name
};

/// A procedure, a function, or the main block with the global names.
struct TRoutine
{
    TRoutineInfo Info;
    TScope Scope; ///< the parameters come first, then a function's Result
    bool IsFunction = false;
    TBlock Body;
};

struct TProgram
{
    TRoutine Main;
    std::vector<TRoutine> Routines;
    QHash<QString, int> RoutineIndexes; ///< by folded name
    QSet<int> ExecutableLines;
    TReferences References;

    const TRoutine* FindRoutine(const TScriptName& name) const
    {
        const int index = RoutineIndexes.value(name.Key, -1);
        return index < 0 ? nullptr : &Routines[index];
    }
};

} // namespace harbane::reports::syntax
