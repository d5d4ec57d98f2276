#pragma once

#include "common/system/VXErrors.h"

class QSqlError;

namespace harbane {

enum class TDatabaseFailure {
    ConnectionLost, ///< or never made; nothing works until the program connects again
    Statement,      ///< the database refused this statement; the connection is fine
    Busy            ///< another station held the database for too long; trying again may work
};

/// Its message names the statement, but never a parameter's value: it ends up in the log.
class EDatabaseError : public EError
{
public:
    EDatabaseError(TDatabaseFailure kind, const QString& reason, const QString& sql = {});

    static EDatabaseError FromSQLite(const QSqlError& error, const QString& sql);
    static EDatabaseError FromMySQL(const QSqlError& error, const QString& sql);

    TDatabaseFailure Kind() const { return FKind; }
    /// The message without the statement.
    QString Reason() const { return FReason; }

private:
    TDatabaseFailure FKind;
    QString FReason;
};

} // namespace harbane
