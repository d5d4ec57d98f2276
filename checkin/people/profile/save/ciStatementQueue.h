#pragma once

#include "common/data/VXData.h"

#include <vector>

namespace harbane::checkin {

/// The membership records' own location, which is the only one that Check-In knows.
inline const QString OwnLocation = QStringLiteral("000");

struct THistoryRow
{
    QString Action; ///< "Insert" or "Update"
    QString TargetID;
    QString Table;
    QString FieldID;
    QString OldValue;
    QString NewValue;
    QString Description;
};

/// The writes of one save, in their order and under one stamp. It holds the write lock for as long as it lives, so
/// what is read while they are gathered is still true when they run.
class TStatementQueue
{
public:
    TStatementQueue(TVXData& data, const QString& userID);

    /// For reading.
    TVXData& Data() const { return FData; }

    // The names of the parameters are those of the columns.

    void Insert(const QString& table, TParams values);
    void Update(const QString& table, const TParams& where, TParams values);
    void Delete(const QString& table, TParams where);
    bool Exists(const QString& table, const TParams& where) const;
    void AddHistoryRow(const THistoryRow& row);

    /// `values`, and who made or changed the row when.
    TParams Created(TParams values = {}) const;
    TParams Updated(TParams values = {}) const;

    /// Runs the statements and commits.
    void Run();
    /// The statement that is being run, or that failed: "Idx:3 sql: update ...".
    QString Position() const;

private:
    struct TStatement
    {
        QString Sql;
        TParams Params;
    };

    TVXData& FData;
    TWriteTransaction FTransaction;
    const QString FUserID;
    const QDateTime FSaveStamp;
    std::vector<TStatement> FStatements;
    size_t FIndex = 0;
};

} // namespace harbane::checkin
