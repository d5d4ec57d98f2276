#pragma once

#include "common/data/VXStatement.h"
#include "common/data/VXVirtualTable.h"

#include <memory>

namespace harbane {

class TConnection;

/// A small SQLite file that a program keeps for itself beside the database, such as a store of code snippets. The
/// file is made, with its tables, the first time that it is connected.
///
/// Its statements throw EDatabaseError, as those of TVXData do.
class TVXSQLite
{
    Q_DISABLE_COPY_MOVE(TVXSQLite)

public:
    TVXSQLite();
    ~TVXSQLite();

    QString Database() const { return FDatabase; }
    /// Another file ends the connection to the one before.
    void SetDatabase(const QString& fileName);
    /// Statements separated by ";", run once when the file is new.
    QString CreateScript;

    /// False, and logged, when the file cannot be opened, made or given its tables; a new file that failed is
    /// removed again, so that the next attempt runs the script once more.
    bool Connect();
    void Disconnect();
    bool Connected() const;

    THBVirtualTable Query(const QString& sql, const TParams& params = {});
    /// Returns the number of rows that the statement matched.
    int Execute(const QString& sql, const TParams& params = {});

private:
    TConnection& Connection();

    QString FDatabase;
    std::unique_ptr<TConnection> FConnection;
};

} // namespace harbane
