/*
 * Holds the frame of the parser: the entry points, the token helpers and the declarations.
 * ParseProgram reads declarations and routines in turn, then the main body, and checks the free
 * names last; ParseWholeExpression reads a single expression against a given scope. FToken is one
 * token of lookahead, which Take replaces from the lexer. FRoutine and FLocals name the routine
 * being parsed and are empty in the main part, which is how Declare and FindSlot tell local from
 * global.
 */
#include "reports/engine/script/uParser.h"

#include "reports/engine/script/uBuiltIns.h"
#include "reports/engine/script/uMachine.h"

#include <QScopedValueRollback>

namespace harbane::reports::syntax {
namespace {

std::optional<TType> TypeNamed(const QString& name)
{
    static const QHash<QString, TType> types = {
        {"variant", TType::Variant},    {"boolean", TType::Boolean}, {"integer", TType::Integer},
        {"int64", TType::Integer},      {"longint", TType::Integer}, {"cardinal", TType::Integer},
        {"word", TType::Integer},       {"byte", TType::Integer},    {"tcolor", TType::Integer},
        {"real", TType::Real},          {"double", TType::Real},     {"extended", TType::Real},
        {"single", TType::Real},        {"currency", TType::Real},   {"string", TType::Text},
        {"char", TType::Text},          {"tdate", TType::DateTime},  {"ttime", TType::DateTime},
        {"tdatetime", TType::DateTime},
    };
    // The table goes first, or TDateTime and TColor would pass for classes below. Case does not
    // matter for it.
    if (const auto found = types.find(name.toCaseFolded()); found != types.end())
        return *found;
    // The classes are the host's, and their members are found when they are used.
    return name.startsWith('T', Qt::CaseInsensitive) && name.size() > 1 && name[1].isUpper()
               ? std::optional(TType::Object)
               : std::nullopt;
}

[[noreturn]] void FailTaken(const QString& name, TSourcePosition position)
{
    throw EScriptError(QObject::tr("The name \"%1\" is already in use.").arg(name), position);
}

} // namespace

// Members are initialised in the order the class declares them, so FLexer has to be declared
// before FToken, which reads the first token from it.
TParser::TParser(const QString& source, int depthLimit) : FLexer(source), FToken(FLexer.Next()), FDepthLimit(depthLimit)
{
}

std::shared_ptr<const TProgram> TParser::ParseProgram(const TScript::TKnownName& isKnown)
{
    const auto program = std::make_shared<TProgram>();
    FProgram = program.get();
    FReferences = &program->References;
    // An empty script is a valid program without routines or statements.
    if (FToken.Kind == TTokenKind::End)
        return program;

    if (Accept(u"program")) {
        ExpectName();
        Expect(u";");
    }
    ParseDeclarations(program->Main.Scope);
    // Globals may also stand between and after the routines. A routine above such a global finds
    // no slot for it and leaves a free name.
    while (FToken.Is(u"procedure") || FToken.Is(u"function")) {
        ParseRoutine();
        ParseDeclarations(program->Main.Scope);
    }
    ParseBody(program->Main);
    Expect(u".");
    if (FToken.Kind != TTokenKind::End)
        FailExpected(QObject::tr("The end of the script"));

    // Only now are all routines and globals known, so a routine may call itself or one declared
    // below it.
    for (const TFreeName& use : FFreeNames)
        CheckFreeName(use, isKnown);
    return program;
}

TNodePtr TParser::ParseWholeExpression(const TScope* scope, TReferences& references)
{
    // The scope may be null, in which case no local names are found.
    FLocals = scope;
    FReferences = &references;
    TNodePtr root = ParseExpression();
    // The whole text has to be used up: in "a b" the b is left over and reported.
    if (FToken.Kind != TTokenKind::End)
        FailExpected(QObject::tr("An operator"));
    return root;
}

TToken TParser::Take()
{
    // The next token is read before the old one is given back, so FToken is already the one after
    // it when the caller goes on.
    return std::exchange(FToken, FLexer.Next());
}

bool TParser::Accept(QStringView text)
{
    if (!FToken.Is(text))
        return false;
    Take();
    return true;
}

void TParser::Expect(QStringView text)
{
    if (!Accept(text))
        FailExpected('"' + text.toString() + '"');
}

TToken TParser::ExpectName()
{
    if (FToken.Kind != TTokenKind::Name)
        FailExpected(QObject::tr("A name"));
    return Take();
}

void TParser::FailExpected(const QString& what) const
{
    throw EScriptError(QObject::tr("%1 is expected.").arg(what), FToken.Position);
}

void TParser::Descend()
{
    // With a limit of 100, the 101st level throws. The count is raised even then, so callers save
    // FDepth in a rollback first.
    if (++FDepth > FDepthLimit)
        throw EScriptError(DepthMessage(FDepthLimit), FToken.Position);
    // Unlike FDepth, this does not sink when a level is left; ParsePostfix needs the deepest point
    // of what it has just read.
    FDeepest = std::max(FDeepest, FDepth);
}

void TParser::ParseDeclarations(TScope& scope)
{
    while (FToken.Is(u"const") || FToken.Is(u"var")) {
        const bool areConstants = Take().Is(u"const");
        do {
            if (areConstants)
                ParseConstant(scope);
            else
                ParseVariables(scope, {}, false);
            // One keyword covers several declarations: "const a = 1; b = 2;" goes on until a token
            // that is no name.
            Expect(u";");
        } while (FToken.Kind == TTokenKind::Name);
    }
}

void TParser::ParseConstant(TScope& scope)
{
    const TToken name = ExpectName();
    TDeclaration constant{.Name = name.Text, .Position = name.Position, .IsConstant = true};
    if (Accept(u":"))
        ParseType(constant);
    Expect(u"=");
    // Parsed before the constant is declared, so its own name in the value does not find the new
    // slot.
    constant.Initial = ParseExpression();
    Declare(scope, std::move(constant));
}

/// `a, b: Type`, and for variables `= value`.
void TParser::ParseVariables(TScope& scope, TDeclaration pattern, bool areParameters)
{
    std::vector<TToken> names;
    do
        names.push_back(ExpectName());
    while (Accept(u","));
    Expect(u":");
    ParseType(pattern);
    if (!areParameters && Accept(u"="))
        pattern.Initial = ParseExpression();

    // Names declared together share one pattern: "a, b: Integer = 5" gives both the same node as
    // first value.
    for (const TToken& name : names) {
        pattern.Name = name.Text;
        pattern.Position = name.Position;
        Declare(scope, pattern);
    }
}

void TParser::ParseType(TDeclaration& declaration)
{
    if (Accept(u"array")) {
        declaration.IsArray = true;
        if (Accept(u"[")) {
            declaration.Bounds = ParseRanges();
            // Each bound needs both ends: "array[1..3, 0..1]" has two dimensions, while "array[3]"
            // is refused. Without brackets Bounds stays empty.
            if (!std::ranges::all_of(declaration.Bounds, [](const TRange& range) { return bool(range.High); }))
                FailExpected("\"..\"");
            Expect(u"]");
        }
        Expect(u"of");
    }
    const std::optional<TType> type = FToken.Kind == TTokenKind::Name ? TypeNamed(FToken.Text) : std::nullopt;
    if (!type)
        FailExpected(QObject::tr("A type"));
    declaration.Type = *type;
    Take();
}

void TParser::ParseRoutine()
{
    TRoutine routine{.Info = {.Position = FToken.Position}, .IsFunction = FToken.Is(u"function")};
    Take();
    const TToken nameToken = ExpectName();
    const TScriptName name = nameToken.Text;
    // Names of aggregates are refused because ParseName takes such a name before a parenthesis for
    // the aggregate, so the routine could not be called.
    if (FProgram->FindRoutine(name) || FProgram->Main.Scope.Slots.contains(name.Key) || AggregateNamed(name))
        FailTaken(name.Text, nameToken.Position);
    routine.Info.Name = name.Text;

    // Both point to the local routine and are restored at the end of this method, before it is
    // destroyed, even after an error.
    const QScopedValueRollback<const TRoutine*> inRoutine(FRoutine, &routine);
    const QScopedValueRollback<const TScope*> inScope(FLocals, &routine.Scope);
    if (Accept(u"(") && !Accept(u")")) {
        do {
            const bool isByReference = Accept(u"var");
            const bool isConstant = !isByReference && Accept(u"const");
            ParseVariables(routine.Scope, {.IsConstant = isConstant, .IsByReference = isByReference}, true);
        } while (Accept(u";"));
        Expect(u")");
    }
    // Counted before Result and the local variables join the same scope. With two parameters in
    // slots 0 and 1, the count is 2 and Result gets slot 2.
    routine.Info.ParameterCount = int(routine.Scope.Declarations.size());
    if (routine.IsFunction) {
        Expect(u":");
        TDeclaration result{.Name = QString("Result"), .Position = FToken.Position};
        ParseType(result);
        if (result.IsArray)
            throw EScriptError(QObject::tr("A function cannot give an array."), result.Position);
        Declare(routine.Scope, std::move(result));
    }
    Expect(u";");
    ParseDeclarations(routine.Scope);
    ParseBody(routine);
    Expect(u";");

    // The index is the size before the push, so this line has to come first.
    FProgram->RoutineIndexes.insert(name.Key, int(FProgram->Routines.size()));
    FProgram->Routines.push_back(std::move(routine));
}

void TParser::Declare(TScope& scope, TDeclaration declaration) const
{
    const TScriptName& name = declaration.Name;
    // Within a routine, a local may bear the name of a routine; a global may not.
    if (scope.Slots.contains(name.Key) || (!FRoutine && FProgram->FindRoutine(name)))
        FailTaken(name.Text, declaration.Position);
    if (declaration.IsArray && declaration.Initial)
        throw EScriptError(QObject::tr("An array cannot be given a first value."), declaration.Position);
    // A slot is the index into Declarations, so entries must not be removed or reordered. The
    // insert precedes the move, since name refers into the declaration.
    scope.Slots.insert(name.Key, int(scope.Declarations.size()));
    scope.Declarations.push_back(std::move(declaration));
}

void TParser::CheckFreeName(const TFreeName& use, const TScript::TKnownName& isKnown) const
{
    const TScriptName& name = use.Name;
    const auto checkCount = [&](int fewest, int most) {
        if (use.ArgumentCount < fewest || use.ArgumentCount > most)
            throw EScriptError(ArgumentCountMessage(name.Text, fewest, most), use.Position);
    };

    // Routines of the script come before built-ins of the same name, and their parameters have no
    // optional ones: the count must match exactly.
    if (const TRoutine* routine = FProgram->FindRoutine(name))
        return checkCount(routine->Info.ParameterCount, routine->Info.ParameterCount);
    // Without isKnown, bare names pass unchecked and only calls are tested further. The look at
    // the globals covers those declared below the routine that uses them.
    if (!use.IsCall && (!isKnown || FProgram->Main.Scope.Slots.contains(name.Key) || isKnown(name)))
        return;
    if (const TBuiltIn* builtIn = FindBuiltIn(name))
        return checkCount(builtIn->FewestArguments, builtIn->MostArguments);
    throw EScriptError(UnknownNameMessage(name), use.Position);
}

} // namespace harbane::reports::syntax
