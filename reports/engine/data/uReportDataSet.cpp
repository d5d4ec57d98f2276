/*
 * Keeps the attached data sets in a list with one entry per name, searched in order.
 */
#include "reports/engine/data/uReportDataSet.h"

#include "common/text/VXStrings.h"

namespace harbane::reports {

void TDataSetList::Add(std::shared_ptr<const TReportDataSet> dataSet, std::optional<TMasterLink> link)
{
    const TReportDataSet* earlier = Find(dataSet->Name());
    // With no earlier entry the pointer is null and nothing is erased; a replacement goes to the
    // end.
    std::erase_if(FEntries, [earlier](const TEntry& entry) { return entry.DataSet.get() == earlier; });
    FEntries.push_back({std::move(dataSet), std::move(link)});
}

const TReportDataSet* TDataSetList::Find(QStringView name) const
{
    for (const TEntry& entry : FEntries)
        if (SameText(entry.DataSet->Name(), name))
            return entry.DataSet.get();
    return nullptr;
}

} // namespace harbane::reports
