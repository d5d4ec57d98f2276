/*
 * Keeps a compiled script as a shared pointer to a constant program, so copies of a TScript share
 * one tree. Compile has the parser build that tree, and the queries read what was recorded in it.
 */
#include "reports/engine/script/uScript.h"

#include "reports/engine/script/uParser.h"

namespace harbane::reports {

// Holds an empty program, not a null pointer, because the queries below dereference FProgram
// without a test.
TScript::TScript() : FProgram(std::make_shared<syntax::TProgram>()) {}

TScript TScript::Compile(const QString& source, const TKnownName& isKnown, const TScriptLimits& limits)
{
    TScript script;
    script.FProgram = syntax::TParser(source, limits.Depth).ParseProgram(isKnown);
    return script;
}

bool TScript::HasRoutine(const QString& name) const
{
    return FProgram->FindRoutine(name) != nullptr;
}

std::vector<TRoutineInfo> TScript::Routines() const
{
    std::vector<TRoutineInfo> routines;
    std::ranges::transform(FProgram->Routines, std::back_inserter(routines), &syntax::TRoutine::Info);
    return routines;
}

TSourcePosition TScript::MainBlock() const
{
    return FProgram->Main.Info.Body;
}

bool TScript::IsExecutableLine(int line) const
{
    return FProgram->ExecutableLines.contains(line);
}

const TReferences& TScript::References() const
{
    return FProgram->References;
}

} // namespace harbane::reports
