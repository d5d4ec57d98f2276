#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace harbane::reports {

enum class TReportFieldType { Number, Text, Boolean, DateTime, Binary };

struct TReportField
{
    QString Name;
    TReportFieldType Type = TReportFieldType::Text;
    int DisplayWidth = 0; ///< in characters
};

/// Rows that a template can print. Nothing may change them while a report is being prepared.
class TReportDataSet
{
public:
    virtual ~TReportDataSet() = default;

    virtual QString Name() const = 0;
    virtual QString Description() const { return Name(); }
    virtual std::vector<TReportField> Fields() const = 0;
    virtual int RowCount() const = 0;
    /// Null, or a value of the field's type. Both numbers count from 0.
    virtual QVariant Value(int row, int field) const = 0;
};

/// Makes a data set the detail of another: it shows the rows whose `DetailField` equals the master's `MasterField`.
struct TMasterLink
{
    QString Master;
    QString MasterField;
    QString DetailField;
};

/// The data sets that are attached to a report. Their names ignore case.
class TDataSetList
{
public:
    struct TEntry
    {
        std::shared_ptr<const TReportDataSet> DataSet;
        std::optional<TMasterLink> Link;
    };

    /// Takes the place of a data set of the same name. A detail may be added before its master.
    void Add(std::shared_ptr<const TReportDataSet> dataSet, std::optional<TMasterLink> link = {});
    void Clear() { FEntries.clear(); }

    const TReportDataSet* Find(QStringView name) const;
    const std::vector<TEntry>& Entries() const { return FEntries; }

private:
    std::vector<TEntry> FEntries;
};

} // namespace harbane::reports
