/*
 * Queries a database through its command line program, with the SQL on standard input, so that
 * results can be checked apart from the program's own data code.
 */
#include "tests/support/TestDatabaseClient.h"

#include "tests/support/TestProcess.h"

namespace harbane::test {

QStringList ClientRows(const TTOLMDBSettings& database, const QString& sql)
{
    const QByteArray output =
        database.RDBMS
            ? ToolOutput("mariadb",
                         {"--no-defaults", "--batch", "--skip-column-names", "--default-character-set=utf8mb4",
                          "--host=" + database.DBServer, "--port=" + QString::number(database.DBPort),
                          "--user=" + database.DBUsername, "--password=" + database.DBPassword, database.DBDatabase},
                         sql.toUtf8())
            : ToolOutput("sqlite3", {"-nullvalue", "NULL", database.DBDatabase}, sql.toUtf8());
    // A mariadb row "1<tab>Ann" becomes "1|Ann", as sqlite3 prints it; empty lines are dropped.
    return QString::fromUtf8(output).replace('\t', '|').split('\n', Qt::SkipEmptyParts);
}

} // namespace harbane::test
