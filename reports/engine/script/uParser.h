#pragma once

#include "reports/engine/script/uLexer.h"
#include "reports/engine/script/uOperators.h"
#include "reports/engine/script/uSyntax.h"

namespace harbane::reports::syntax {

/// `TExpression::Compile`, with the names of a routine in sight when `scope` is given.
TExpression CompileExpression(const QString& source, const TScriptLimits& limits, const TScope* scope = nullptr);

/// `Set."Field"`, if that is all the text is.
std::optional<TFieldReference> ReadFieldReference(const QString& text);

/// Reads a script or an expression by recursive descent. Throws EScriptError.
class TParser
{
public:
    TParser(const QString& source, int depthLimit);

    std::shared_ptr<const TProgram> ParseProgram(const TScript::TKnownName& isKnown);
    TNodePtr ParseWholeExpression(const TScope* scope, TReferences& references);

private:
    /// A name that was not declared where it stands. It is checked at the end, when all routines are known.
    struct TFreeName
    {
        TScriptName Name;
        TSourcePosition Position;
        qsizetype ArgumentCount = 0;
        bool IsCall = false;
    };

    // Tokens: uParser.cpp
    TToken Take();
    bool Accept(QStringView text);
    void Expect(QStringView text);
    TToken ExpectName();
    [[noreturn]] void FailExpected(const QString& what) const;
    /// Goes one level deeper. Whoever calls this puts FDepth back.
    void Descend();

    // Declarations: uParser.cpp
    void ParseDeclarations(TScope& scope);
    void ParseConstant(TScope& scope);
    void ParseVariables(TScope& scope, TDeclaration pattern, bool areParameters);
    void ParseType(TDeclaration& declaration);
    void ParseRoutine();
    void Declare(TScope& scope, TDeclaration declaration) const;
    void CheckFreeName(const TFreeName& use, const TScript::TKnownName& isKnown) const;

    // Statements: uParseStatements.cpp
    void ParseBody(TRoutine& routine);
    void ParseStatements(TBlock& block);
    void ParseStatement(TBlock& block);
    void ParseLoopBody(TBlock& block);
    bool MarkLine();
    std::unique_ptr<TStatement> ParseSingleStatement();
    std::unique_ptr<TStatement> ParseAssignmentOrCall();
    std::unique_ptr<TStatement> ParseIf();
    std::unique_ptr<TStatement> ParseCase();
    std::unique_ptr<TStatement> ParseWhile();
    std::unique_ptr<TStatement> ParseRepeat();
    std::unique_ptr<TStatement> ParseFor();

    // Expressions: uParseExpressions.cpp
    enum class TLevel { Or, And, Not, Comparison, Sum, Product, Sign };
    TNodePtr ParseExpression();
    TNodePtr ParseLevel(TLevel level);
    TNodePtr ParseOperand(TLevel level);
    std::optional<TOperator> AcceptOperator(TLevel level);
    TNodePtr ParsePostfix();
    TNodePtr ParsePrimary();
    TNodePtr ParseLiteral();
    TNodePtr ParseReference();
    TNodePtr ParseName();
    TNodePtr ParseCall(const TToken& name);
    TNodePtr ParseAggregate(TAggregateKind kind);
    TNodePtr NewAggregate(TAggregateCall call);
    TNodePtr FindSlot(const TScriptName& name) const;
    TNodePtr BuiltInMeaning(const TScriptName& name);
    TNodes ParseList(QStringView closing);
    std::vector<TRange> ParseRanges();

    TLexer FLexer;
    TToken FToken;
    int FDepthLimit;
    int FDepth = 0;
    int FDeepest = 0; ///< the greatest depth within the operand that is being read
    int FLoops = 0;
    bool FInAggregate = false;

    TProgram* FProgram = nullptr; ///< none for an expression
    const TRoutine* FRoutine = nullptr;
    const TScope* FLocals = nullptr;
    TReferences* FReferences = nullptr;
    std::vector<TFreeName> FFreeNames;
};

} // namespace harbane::reports::syntax
