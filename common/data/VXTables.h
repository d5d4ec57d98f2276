#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace harbane {

class TVXData;

// Tables that a program makes for its own work. Names and field lists are SQL, and never come from outside.

/// "tmp_" and a number that no other station gets.
QString GetNextTempTableName(TVXData& data);

/// Returns the table's name, which is the next temporary one when none is given; nothing when it could not be made.
/// The connection's policy says whether the table ends with the connection.
std::optional<QString> CreateTable(TVXData& data, QString tableName, const QString& fields);

/// A table of families and their members, family_id and ind_id, that stays until it is dropped.
[[nodiscard]] bool CreateGroupsTempTable(TVXData& data, const QString& tableName);

/// Drops the table when there is one; whatever fails is only logged.
void DropTable(TVXData& data, const QString& tableName);

/// The table ends with the connection.
[[nodiscard]] bool CreateTemporaryTable(TVXData& data, const QString& tableName, const QString& fields);

/// Runs statements as they stand, which ";" separates: -1 when one failed, and else an invalid value, which an empty
/// text also gives.
QVariant RunSQL(TVXData& data, const QString& sql);

/// Runs the statements, which ";" separates, in one transaction. False, and logged, when it was rolled back.
[[nodiscard]] bool RunUpdateScript(TVXData& data, const QString& script);

} // namespace harbane
