/*
 * Turns a driver's error into an EDatabaseError whose kind tells the caller whether to reconnect,
 * try again or give the statement up. FromSQLite and FromMySQL each read the native error code,
 * because the two databases number their errors differently, and a code that neither lists counts
 * as a refused statement. For MySQL the message is also cut where it might quote a stored or bound
 * value, since it ends up in the log.
 */
#include "common/data/VXDatabaseError.h"

#include <QRegularExpression>
#include <QSqlError>

namespace harbane {
namespace {

using enum TDatabaseFailure;

bool IsOneOf(int code, std::initializer_list<int> codes)
{
    return std::ranges::find(codes, code) != codes.end();
}

// Errors that arise in the driver itself may come without a text from the database.
QString ReasonOf(const QSqlError& error)
{
    return error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
}

namespace sqlite {
enum { Busy = 5, Locked = 6, IoError = 10, CannotOpen = 14, NotADatabase = 26 };
}

namespace mysql {
enum {
    NoAccessToDatabase = 1044,
    AccessDenied = 1045,
    ColumnCannotBeNull = 1048,
    UnknownDatabase = 1049,
    AmbiguousColumn = 1052,
    ServerShutdown = 1053,
    UnknownColumn = 1054,
    SyntaxError = 1064,
    CommandDenied = 1142,
    UnknownTable = 1146,
    LockWaitTimeout = 1205,
    Deadlock = 1213,
    ColumnHasNoDefault = 1364,
    DataTooLong = 1406,
    ConnectionKilled = 1927,
    CannotConnectLocally = 2002,
    CannotConnect = 2003,
    UnknownHost = 2005,
    ServerGone = 2006,
    ServerLost = 2013,
    TlsError = 2026,
    ServerLostAtSystemCall = 2055,
    IdleTimeout = 4031,
};

// For example, 1205 is Busy, 1045 is ConnectionLost, and 1062, which is in neither list, is
// Statement. A code added to the enum needs a place in a list here to count as anything but
// Statement.
TDatabaseFailure KindOf(int code)
{
    if (IsOneOf(code, {LockWaitTimeout, Deadlock}))
        return Busy;
    const bool lost = IsOneOf(code, {NoAccessToDatabase, AccessDenied, UnknownDatabase, ServerShutdown,
                                     ConnectionKilled, CannotConnectLocally, CannotConnect, UnknownHost, ServerGone,
                                     ServerLost, TlsError, ServerLostAtSystemCall, IdleTimeout});
    return lost ? ConnectionLost : Statement;
}

/// The other messages may quote a value, as "Duplicate entry '...'" does.
bool QuotesOnlyNames(int code)
{
    return KindOf(code) != Statement
           || IsOneOf(code, {ColumnCannotBeNull, AmbiguousColumn, UnknownColumn, SyntaxError, CommandDenied,
                             UnknownTable, ColumnHasNoDefault, DataTooLong});
}
} // namespace mysql

} // namespace

// The statement is put on one line and cut to 300 characters for the message; FReason keeps the
// text without it.
EDatabaseError::EDatabaseError(TDatabaseFailure kind, const QString& reason, const QString& sql)
    : EError(sql.isEmpty() ? reason : reason + " [" + sql.simplified().left(300) + ']'), FKind(kind), FReason(reason)
{
}

EDatabaseError EDatabaseError::FromSQLite(const QSqlError& error, const QString& sql)
{
    // SQLite's extended codes carry the primary code in their low byte: 261 & 0xFF is 5, Busy. An
    // error without a number reads as 0 and becomes Statement.
    const int primaryCode = error.nativeErrorCode().toInt() & 0xFF;
    if (IsOneOf(primaryCode, {sqlite::Busy, sqlite::Locked}))
        return {Busy, ReasonOf(error), sql};
    const bool lost = IsOneOf(primaryCode, {sqlite::IoError, sqlite::CannotOpen, sqlite::NotADatabase});
    return {lost ? ConnectionLost : Statement, ReasonOf(error), sql};
}

EDatabaseError EDatabaseError::FromMySQL(const QSqlError& error, const QString& sql)
{
    // Matches from the first apostrophe to the very end, line breaks included, so a value that
    // itself holds apostrophes or several lines cannot leave a remainder. "Duplicate entry 'Ann'
    // for key 'Name'" with code 1062 becomes "Duplicate entry (error 1062)".
    static const QRegularExpression quoted("'.*", QRegularExpression::DotMatchesEverythingOption);
    const int code = error.nativeErrorCode().toInt();
    QString reason = ReasonOf(error);
    if (!mysql::QuotesOnlyNames(code))
        reason.replace(quoted, QString("(error %1)").arg(code));
    return {mysql::KindOf(code), reason, sql};
}

} // namespace harbane
