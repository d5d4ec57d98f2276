#pragma once

#include "common/settings/TOLMDB.h"
#include "tests/support/TestProcess.h"

#include <QTemporaryDir>

#include <optional>

namespace harbane::test {

/// A real MariaDB server on loopback, in a temporary folder.
class TMariaDB
{
public:
    TMariaDB();
    ~TMariaDB();

    /// The one that the tests of this program share; it starts when it is first wanted.
    static TMariaDB& Shared();

    /// The settings that lead to `database`, with an account that may do everything.
    TTOLMDBSettings SettingsFor(const QString& database) const;

    /// Makes an empty database, of a name that was not used before.
    TTOLMDBSettings CreateDatabase();
    void DropDatabase(const TTOLMDBSettings& settings);

    /// Cuts the server off in mid-work, and brings it back with what it had committed.
    void Kill() { FServer->Kill(); }
    void Start();

private:
    QTemporaryDir FFolder;
    quint16 FPort = FreePort();
    int FDatabaseCount = 0;
    std::optional<TChildProcess> FServer;
};

} // namespace harbane::test
