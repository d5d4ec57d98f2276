#pragma once

#include "common/data/VXData.h"

namespace harbane::sample {

/// Inserts many rows into one table, a batch to a statement, which saves a server most of its round trips.
class TRowWriter
{
public:
    /// `columns` is SQL: their names, separated by commas.
    TRowWriter(TVXData& data, const QString& table, const QString& columns);

    void Add(const QVariantList& values);
    /// Writes the rows that are still waiting. Without this they are lost.
    void Finish();

private:
    TVXData& FData;
    const QString FInsert;
    TParams FWaiting;
};

} // namespace harbane::sample
