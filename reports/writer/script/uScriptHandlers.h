#pragma once

#include "reports/engine/script/uScriptErrors.h"

#include <QString>

namespace harbane::reports {

class TComponent;
struct TProperty;

/// The name that a new handler of the event gets: "Memo1OnBeforePrint".
QString HandlerName(const TComponent& component, const TProperty& event);

/// What the script needs so that a handler of that name exists: the text to insert before the main block, unless it
/// is there already, and where its body is then.
struct THandlerEdit
{
    qsizetype InsertAt = -1; ///< -1 when the script has the handler already
    QString Text;
    TSourcePosition Body; ///< in the script as it is after the insertion
};

/// Throws EScriptError when the script does not compile: where its main block begins is not known then.
THandlerEdit HandlerEdit(const QString& script, const QString& name);

} // namespace harbane::reports
