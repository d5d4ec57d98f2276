/*
 * Builds the messages of the two script errors.
 */
#include "reports/engine/script/uScriptErrors.h"

#include <QObject>

namespace harbane::reports {

// The reason is filled in last, because a %1 inside it would be replaced by a later arg().
EScriptError::EScriptError(const QString& reason, TSourcePosition position)
    : EError(QObject::tr("Script line %1, column %2: %3").arg(position.Line).arg(position.Column).arg(reason)),
      FReason(reason),
      FPosition(position)
{
}

EScriptStopped::EScriptStopped() : EError(QObject::tr("The script was stopped.")) {}

} // namespace harbane::reports
