/*
 * Queues rows and sends each full batch as one multi-row insert; a last, shorter batch goes out
 * only when Finish is called.
 */
#include "database/sample/RowWriter.h"

namespace harbane::sample {
namespace {

constexpr size_t RowsPerStatement = 32;

} // namespace

TRowWriter::TRowWriter(TVXData& data, const QString& table, const QString& columns)
    : FData(data), FInsert(QString("insert into %1 (%2) values ").arg(table, columns))
{
}

void TRowWriter::Add(const QVariantList& values)
{
    // The numbering restarts at row0 after each batch, so names are unique within a statement.
    FWaiting.push_back({"row" + QString::number(FWaiting.size()), values});
    if (FWaiting.size() == RowsPerStatement)
        Finish();
}

void TRowWriter::Finish()
{
    if (FWaiting.empty())
        return;
    QStringList rows;
    for (const TParam& row : FWaiting)
        rows << "(:" + row.Name + ')';
    FData.Execute(FInsert + rows.join(','), FWaiting);
    FWaiting.clear();
}

} // namespace harbane::sample
