/*
 * Parses the statements of a script into blocks, taking the parts that are values from the
 * expression parser. ParseStatements reads a sequence and ParseStatement one member of it, which
 * ParseSingleStatement picks by its first word. FLoops counts the loops around the current place,
 * and FProgram collects the lines where statements start, so it must be set before a body is
 * parsed.
 */
#include "reports/engine/script/uParser.h"
#include "reports/engine/script/uStatementNodes.h"

#include <QScopedValueRollback>

namespace harbane::reports::syntax {

void TParser::ParseBody(TRoutine& routine)
{
    routine.Info.Body = FToken.Position;
    Expect(u"begin");
    ParseStatements(routine.Body);
    Expect(u"end");
}

void TParser::ParseStatements(TBlock& block)
{
    // Semicolons separate statements, and an empty statement is allowed, so "a; b;" and "a;;b"
    // both pass.
    do
        ParseStatement(block);
    while (Accept(u";"));
    // At the end of the text no semicolon is asked for; the caller's Expect then names the word
    // that is really missing.
    if (!FToken.Is(u"end") && !FToken.Is(u"until") && FToken.Kind != TTokenKind::End)
        FailExpected("\";\"");
}

void TParser::ParseStatement(TBlock& block)
{
    // An empty statement. The token stays for the caller, which knows whether it may stand there.
    if (FToken.Kind == TTokenKind::End || FToken.Is(u";") || FToken.Is(u"end") || FToken.Is(u"else")
        || FToken.Is(u"until"))
        return;

    const QScopedValueRollback depth(FDepth);
    Descend();
    // An inner begin and end leaves no node: its statements join the surrounding block. It still
    // costs a level of depth.
    if (Accept(u"begin")) {
        ParseStatements(block);
        Expect(u"end");
        return;
    }
    // Position and line are taken before parsing, because FToken moves on and nested statements on
    // the same line would mark it first.
    const TSourcePosition position = FToken.Position;
    const bool isFirstOnLine = MarkLine();
    std::unique_ptr<TStatement> statement = ParseSingleStatement();
    statement->Position = position;
    statement->IsFirstOnLine = isFirstOnLine;
    block.push_back(std::move(statement));
}

void TParser::ParseLoopBody(TBlock& block)
{
    Expect(u"do");
    const QScopedValueRollback inLoop(FLoops, FLoops + 1);
    ParseStatement(block);
}

/// Notes that a statement starts here, and says whether it is the first on its line.
bool TParser::MarkLine()
{
    // Has to be asked before the insert, which would make every line look taken.
    const bool isFirst = !FProgram->ExecutableLines.contains(FToken.Position.Line);
    FProgram->ExecutableLines.insert(FToken.Position.Line);
    return isFirst;
}

std::unique_ptr<TStatement> TParser::ParseSingleStatement()
{
    if (FToken.Is(u"if"))
        return ParseIf();
    if (Accept(u"case"))
        return ParseCase();
    if (Accept(u"while"))
        return ParseWhile();
    if (Accept(u"repeat"))
        return ParseRepeat();
    if (Accept(u"for"))
        return ParseFor();
    if (Accept(u"exit"))
        return std::make_unique<TJump>(TFlow::Exit);
    if (FToken.Is(u"break") || FToken.Is(u"continue")) {
        // Refused while parsing, so a TJump of these two kinds is built only inside a loop.
        if (FLoops == 0)
            throw EScriptError(QObject::tr("Break and Continue belong in a loop."), FToken.Position);
        return std::make_unique<TJump>(Take().Is(u"break") ? TFlow::Break : TFlow::Continue);
    }
    if (FToken.Kind != TTokenKind::Name)
        FailExpected(QObject::tr("A statement"));
    return ParseAssignmentOrCall();
}

std::unique_ptr<TStatement> TParser::ParseAssignmentOrCall()
{
    const TToken first = FToken;
    // Not ParseExpression, which would take "=" for a comparison and leave nothing for the check
    // below.
    TNodePtr target = ParsePostfix();
    if (FToken.Is(u"="))
        FailExpected("\":=\"");
    if (!Accept(u":=")) {
        auto call = std::make_unique<TCallStatement>();
        call->Call = std::move(target);
        return call;
    }

    if (!target->IsAssignable()) {
        throw EScriptError(QObject::tr("\"%1\" is no variable that can be given a value.").arg(first.Text),
                           first.Position);
    }
    auto assignment = std::make_unique<TAssignment>();
    assignment->Target = std::move(target);
    assignment->Value = ParseExpression();
    return assignment;
}

std::unique_ptr<TStatement> TParser::ParseIf()
{
    auto statement = std::make_unique<TIfStatement>();
    // An "else if" adds a branch to the same statement and does not nest, so a long chain costs no
    // depth. In "if a then if b then x else y" the inner if takes the else.
    while (FToken.Is(u"if")) {
        // ParseStatement has marked the line of the first if already, so the first branch gets
        // false here; the flag of the whole statement tells instead. An "else if" on a line of its
        // own gets true.
        TIfStatement::TBranch branch{FToken.Position, MarkLine()};
        Take();
        branch.Condition = ParseExpression();
        Expect(u"then");
        ParseStatement(branch.Body);
        statement->Branches.push_back(std::move(branch));
        if (!Accept(u"else"))
            return statement;
    }
    ParseStatement(statement->Otherwise);
    return statement;
}

std::unique_ptr<TStatement> TParser::ParseCase()
{
    auto statement = std::make_unique<TCaseStatement>();
    statement->Selector = ParseExpression();
    Expect(u"of");
    do {
        TCaseStatement::TBranch branch{ParseRanges()};
        Expect(u":");
        ParseStatement(branch.Body);
        statement->Branches.push_back(std::move(branch));
    } while (Accept(u";") && !FToken.Is(u"else") && !FToken.Is(u"end"));
    if (Accept(u"else"))
        ParseStatements(statement->Otherwise);
    Expect(u"end");
    return statement;
}

std::unique_ptr<TStatement> TParser::ParseWhile()
{
    auto loop = std::make_unique<TWhileLoop>();
    loop->Condition = ParseExpression();
    ParseLoopBody(loop->Body);
    return loop;
}

std::unique_ptr<TStatement> TParser::ParseRepeat()
{
    auto loop = std::make_unique<TRepeatLoop>();
    const QScopedValueRollback inLoop(FLoops, FLoops + 1);
    ParseStatements(loop->Body);
    // The position of the word "until", so it is read before Expect takes that word.
    loop->ConditionPosition = FToken.Position;
    Expect(u"until");
    loop->Condition = ParseExpression();
    return loop;
}

std::unique_ptr<TStatement> TParser::ParseFor()
{
    auto loop = std::make_unique<TForLoop>();
    const TToken name = ExpectName();
    // The counter has to be a slot of the script that can be assigned; a variable known only to
    // the host is refused.
    loop->Counter = FindSlot(name.Text);
    if (!loop->Counter || !loop->Counter->IsAssignable())
        throw EScriptError(QObject::tr("\"%1\" is not declared as a variable.").arg(name.Text), name.Position);
    Expect(u":=");
    loop->From = ParseExpression();
    loop->CountsDown = Accept(u"downto");
    if (!loop->CountsDown)
        Expect(u"to");
    loop->To = ParseExpression();
    ParseLoopBody(loop->Body);
    return loop;
}

} // namespace harbane::reports::syntax
