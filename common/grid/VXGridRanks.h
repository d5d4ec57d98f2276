#pragma once

#include <QVariant>

#include <functional>
#include <vector>

namespace harbane {

/// Where each record's value stands among those of its column. A column has far fewer values than records, so only
/// the distinct ones are ever compared, and sorting the records is mere counting.
class TRanks
{
public:
    /// Numbers and dates go by size, texts trimmed and in natural order, the empty text counting as "0".
    TRanks(int recordCount, const std::function<QVariant(int record)>& valueOf);

    /// The same order, in which two records are equal exactly when their texts are.
    TRanks ByText(const std::vector<QString>& texts) const;

    int Of(int record) const { return FRanks[record]; }

    /// Stable. Records without a value come last in either direction.
    void Sort(std::vector<int>& records, Qt::SortOrder order) const;

private:
    TRanks() = default;

    std::vector<int> FRanks;
    int FLast = 0; ///< the rank of NULL
};

} // namespace harbane
