#pragma once

#include "common/data/VXData.h"
#include "tests/support/Test.h"

namespace harbane::test {

enum class TBackEnd { SQLite, MariaDB };

/// Whether the SQLite databases of the tests lack our indexes, unique keys and collations, as a church's older
/// database may. The variable HARBANE_PLAIN_SCHEMA turns it on.
bool PlainSchema();

/// A new database with every table and the reference rows, and nobody in it. It goes with this object.
class TTestDatabase
{
    Q_DISABLE_COPY_MOVE(TTestDatabase)

public:
    explicit TTestDatabase(TBackEnd backEnd);
    ~TTestDatabase();

    const TTOLMDBSettings& Settings() const { return FSettings; }

    /// Names the database in tolmdb.ini, where the programs look for it.
    void SaveAsStationDatabase() const;

private:
    TTOLMDBSettings FSettings;
};

/// A test that runs on SQLite and on MariaDB, with `Data` connected to a new database:
///
///     class Rooms : public TDatabaseTest {};
///     ON_BOTH_BACK_ENDS(Rooms);
///     TEST_P(Rooms, FullRoomIsPassedOver) { ... }
class TDatabaseTest : public testing::TestWithParam<TBackEnd>
{
protected:
    TDatabaseTest() { Data.Connect(Database.Settings()); }

    /// The number of rows of "table", or of "table where condition".
    int Count(const QString& from, const TParams& params = {});

    TTestDatabase Database{GetParam()};
    TVXData Data;
};

std::string BackEndName(const testing::TestParamInfo<TBackEnd>& info);

#define ON_BOTH_BACK_ENDS(Fixture)                                                                                     \
    INSTANTIATE_TEST_SUITE_P(, Fixture,                                                                                \
                             testing::Values(harbane::test::TBackEnd::SQLite, harbane::test::TBackEnd::MariaDB),       \
                             harbane::test::BackEndName)

/// Fails the `n`th statement from now, counting from 1; the start and the commit of a transaction count too.
class TStatementFault
{
    Q_DISABLE_COPY_MOVE(TStatementFault)

public:
    TStatementFault(TVXData& data, int n, TDatabaseFailure kind = TDatabaseFailure::Statement);
    /// Fails the first statement that holds the text.
    TStatementFault(TVXData& data, const QString& sqlPart, TDatabaseFailure kind = TDatabaseFailure::Statement);
    ~TStatementFault();

    /// False when there were fewer statements, which ends a loop over every `n`.
    bool Struck() const { return FStruck; }

private:
    void StrikeWhen(std::function<bool(const QString& sql)> due, TDatabaseFailure kind);

    TVXData& FData;
    bool FStruck = false;
};

} // namespace harbane::test
