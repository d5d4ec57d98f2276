#pragma once

#include "common/system/VXErrors.h"

namespace harbane::reports {

/// Both count from 1.
struct TSourcePosition
{
    int Line = 1;
    int Column = 1;

    bool operator==(const TSourcePosition&) const = default;
};

/// The script does not compile, or failed while it ran. The message names the line and the column.
/// (What goes wrong in an expression is a plain EError: only the caller knows which object it belongs to.)
class EScriptError : public EError
{
public:
    EScriptError(const QString& reason, TSourcePosition position);

    /// The message without the place.
    const QString& Reason() const { return FReason; }
    TSourcePosition Position() const { return FPosition; }

private:
    QString FReason;
    TSourcePosition FPosition;
};

/// The run was ended on purpose. The interpreter lets this pass as it is, whereas any other EError that a host throws
/// under a statement becomes an EScriptError; so a host that cancels throws this, or a class derived from it.
class EScriptStopped : public EError
{
public:
    using EError::EError;
    EScriptStopped();
};

} // namespace harbane::reports
