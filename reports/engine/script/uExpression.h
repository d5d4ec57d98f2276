#pragma once

#include "reports/engine/script/uScriptHost.h"

#include <vector>

namespace harbane::reports {

namespace syntax {
struct TNode;
}

/// How much a script and its expressions may do. A caller can lower each.
struct TScriptLimits
{
    qint64 Steps = 10'000'000; ///< between two calls of `TInterpreter::ResetSteps`
    int Depth = 200;
    qint64 ValueBytes = 256 * 1024 * 1024;
};

/// What compiled code asks of its host, each time that it is written.
struct TReferences
{
    std::vector<std::shared_ptr<const TAggregateCall>> Aggregates;
    std::vector<TFieldReference> Fields;
    /// Whatever may be a variable: `<Name>`, `Get('Name')` and the bare names that are not the script's own.
    std::vector<TScriptName> Variables;

    bool UsesVariable(QStringView name) const;
    void Add(const TReferences& other);
};

/// A compiled expression. It depends on no script and no host, never changes, and is cheap to copy.
class TExpression
{
public:
    /// Empty; gives null.
    TExpression() = default;
    TExpression(QString source, std::shared_ptr<const syntax::TNode> root, TReferences references);

    /// A field or a variable that stands alone needs no angle brackets. A blank source gives the empty expression.
    /// Throws an EError that quotes the source and names the column.
    static TExpression Compile(const QString& source, const TScriptLimits& limits = {});

    bool IsEmpty() const { return !FRoot; }
    const QString& Source() const { return FSource; }
    const TReferences& References() const;
    const syntax::TNode* Root() const { return FRoot.get(); }

private:
    QString FSource;
    std::shared_ptr<const syntax::TNode> FRoot;
    std::shared_ptr<const TReferences> FReferences;
};

enum class TAggregateKind { Count, Sum, Min, Max, Avg };

/// `Count`, `Count(Band)`, or `Sum(Argument)` and `Sum(Argument, Band)` and likewise `Min`, `Max` and `Avg`.
/// The host evaluates the argument for each row; where the call stands decides which rows count.
struct TAggregateCall
{
    TAggregateKind Kind = TAggregateKind::Count;
    TExpression Argument; ///< empty for Count; holds no aggregate
    QString Band;         ///< the data band whose rows count; empty when the host is to choose
};

/// The running result of one aggregate. Count counts every row; the others pass over null and empty texts.
class TAccumulator
{
public:
    explicit TAccumulator(TAggregateKind kind = TAggregateKind::Count) : FKind(kind) {}

    /// Throws EConvertError when a sum meets a value that is no number.
    void Add(const TValue& value);
    void Reset() { *this = TAccumulator(FKind); }
    /// Over no rows, Count and Sum are 0 and the others null.
    TValue Result() const;

private:
    TAggregateKind FKind;
    qint64 FCount = 0;
    TValue FValue;
};

} // namespace harbane::reports
