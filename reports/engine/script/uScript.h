#pragma once

#include "reports/engine/script/uExpression.h"
#include "reports/engine/script/uScriptErrors.h"

#include <QStringList>

#include <functional>

namespace harbane::reports {

namespace syntax {
struct TProgram;
}

/// The name under which a template stores the one language.
inline const QString ScriptLanguage = QStringLiteral("PascalScript");
inline const QString EmptyScript = QStringLiteral("begin\n\nend.");

/// A procedure or function of the script.
struct TRoutineInfo
{
    QString Name;
    int ParameterCount = 0;
    TSourcePosition Position; ///< of its heading
    TSourcePosition Body;     ///< of its "begin"
};

/// A compiled script. It never changes and is cheap to copy; what changes while it runs is in a TInterpreter.
class TScript
{
public:
    /// Says whether the host has a global or a variable of that name.
    using TKnownName = std::function<bool(const TScriptName&)>;

    /// Does nothing.
    TScript();

    /// Runs nothing; throws EScriptError. Without `isKnown`, a misspelt name is found only when it is reached.
    static TScript Compile(const QString& source, const TKnownName& isKnown = {}, const TScriptLimits& limits = {});

    bool HasRoutine(const QString& name) const;
    std::vector<TRoutineInfo> Routines() const;
    /// Where the main block begins: a new handler goes before it.
    TSourcePosition MainBlock() const;
    /// Whether a statement starts on the line, so that a breakpoint can stop there.
    bool IsExecutableLine(int line) const;
    const TReferences& References() const;

    const syntax::TProgram& Program() const { return *FProgram; }

private:
    std::shared_ptr<const syntax::TProgram> FProgram;
};

} // namespace harbane::reports
