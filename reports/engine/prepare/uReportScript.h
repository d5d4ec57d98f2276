#pragma once

#include "reports/engine/pages/uLimits.h"
#include "reports/engine/script/uScript.h"
#include "reports/engine/script/uScriptReference.h"
#include "reports/engine/template/uReportTemplate.h"

namespace harbane::reports {

// A template's script as the report writer sees it.

/// Runs nothing. Throws EScriptError, also for a name that the report lacks, and EError for another language.
TScript CompileScript(const TReportTemplate& report, const TLimits& limits = {});
TScriptLimits ScriptLimitsOf(const TLimits& limits);

/// "Date", "Time", "Page" and so on.
QStringList SystemVariables();

/// The classes of everything that a script can reach.
QList<TClassInfo> ScriptClasses();
/// "TMemo" for the kind "Memo".
QString ScriptClassName(const TKind& kind);
/// The class of `Report`, `Engine`, `Outline` or an object of the report; empty for any other name.
QString ScriptClassOf(const TReportTemplate& report, const QString& name);

} // namespace harbane::reports
