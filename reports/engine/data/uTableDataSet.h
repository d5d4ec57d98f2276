#pragma once

#include "common/data/VXVirtualTable.h"
#include "reports/engine/data/uReportDataSet.h"
#include "reports/engine/pages/uLimits.h"

namespace harbane::reports {

/// Offers a table in memory to templates.
class TTableDataSet : public TReportDataSet
{
public:
    TTableDataSet(QString name, THBVirtualTable table, QString description = {});

    /// Its rows may be changed between two preparations.
    THBVirtualTable& Table() { return FTable; }

    QString Name() const override { return FName; }
    QString Description() const override { return FDescription.isEmpty() ? FName : FDescription; }
    std::vector<TReportField> Fields() const override;
    int RowCount() const override { return int(FTable.RecordCount()); }
    QVariant Value(int row, int field) const override;

private:
    QString FName;
    THBVirtualTable FTable;
    QString FDescription;
};

/// `dataSets.Add(DataSetOf("Rooms", rooms))`
std::shared_ptr<TTableDataSet> DataSetOf(const QString& name, THBVirtualTable table);

// A table's fields and rows from XML, as docs/reports/templates.md describes it. Throw EFormatError or EFileError.
THBVirtualTable TableFromXml(const QByteArray& bytes, const TLimits& limits = {});
THBVirtualTable LoadTable(const QString& fileName, const TLimits& limits = {});

} // namespace harbane::reports
