#pragma once

#include <QString>

#include <optional>

namespace harbane {

class TVXData;

// Tables that a program makes for its own work. Names and field lists are SQL, and never come from outside.

/// "tmp_" and a number that no other station gets.
QString GetNextTempTableName(TVXData& data);

/// Returns the table's name, which is the next temporary one when none is given; nothing when it could not be made.
std::optional<QString> CreateTable(TVXData& data, QString tableName, const QString& fields);

/// The table ends with the connection.
[[nodiscard]] bool CreateTemporaryTable(TVXData& data, const QString& tableName, const QString& fields);

/// Runs the statements, which ";" separates, in one transaction. False, and logged, when it was rolled back.
[[nodiscard]] bool RunUpdateScript(TVXData& data, const QString& script);

} // namespace harbane
