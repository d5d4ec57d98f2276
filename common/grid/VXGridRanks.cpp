/*
 * Turns the values of a column into small whole numbers that sort the same way. The constructor
 * gives each distinct value a serial number, sorts only the distinct values and replaces serials
 * by ranks. Numbers and dates come before texts, and missing values share the last rank, FLast.
 * Sort then orders any list of records by counting ranks, and ByText derives ranks that follow the
 * displayed text.
 */
#include "common/grid/VXGridRanks.h"

#include "common/grid/VXNaturalOrder.h"

#include <QDateTime>
#include <QHash>

#include <numeric>

namespace harbane {

namespace {

constexpr int NoValue = -1;

std::optional<double> Magnitude(const QVariant& value)
{
    constexpr double MillisecondsPerDay = 86'400'000;
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return std::nullopt;
    case QMetaType::QDate:
        return double(value.toDate().toJulianDay()) * MillisecondsPerDay;
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        return double(moment.date().toJulianDay()) * MillisecondsPerDay + moment.time().msecsSinceStartOfDay();
    }
    default:
        return value.toDouble();
    }
}

bool IsMissing(const QVariant& value)
{
    // An invalid date inside a variant need not make isNull() true, so dates are tested by
    // themselves.
    return value.isNull() || (value.typeId() == QMetaType::QDate && !value.toDate().isValid())
           || (value.typeId() == QMetaType::QDateTime && !value.toDateTime().date().isValid());
}

/// The distinct values of one type, each with a serial number that is unique among all types.
template <class TValue>
struct TDistinct
{
    int SerialOf(const TValue& value, int& serialCount)
    {
        // A new key starts at 0 in the hash, so serials are stored one higher and 0 means not seen
        // yet. The first value is stored as 1 and returned as 0.
        int& known = Serials[value];
        if (known == 0)
            known = ++serialCount;
        return known - 1;
    }

    /// Hands out ranks from `next` on.
    void Rank(std::vector<int>& rankOfSerial, int& next, auto keyOf, auto less) const
    {
        std::vector<std::pair<decltype(keyOf(TValue())), int>> keys;
        keys.reserve(Serials.size());
        for (auto entry = Serials.begin(); entry != Serials.end(); ++entry)
            keys.emplace_back(keyOf(entry.key()), entry.value() - 1);
        std::ranges::sort(keys, [&](const auto& a, const auto& b) { return less(a.first, b.first); });
        for (size_t index = 0; index < keys.size(); ++index) {
            rankOfSerial[keys[index].second] = next;
            // The rank moves on only where the next key is really greater, so equal keys share
            // one. With NaturalLess, "Ann", "ann" and "Bob" get 0, 0 and 1 when counting starts at
            // 0, and `next` ends at 2.
            if (index + 1 == keys.size() || less(keys[index].first, keys[index + 1].first))
                ++next;
        }
    }

    QHash<TValue, int> Serials;
};

QStringView SortText(const QString& text)
{
    const QStringView trimmed = QStringView(text).trimmed();
    return trimmed.isEmpty() ? u"0" : trimmed;
}

} // namespace

TRanks::TRanks(int recordCount, const std::function<QVariant(int)>& valueOf) : FRanks(recordCount, NoValue)
{
    TDistinct<double> numbers;
    TDistinct<QString> texts;
    int serialCount = 0;
    for (int record = 0; record < recordCount; ++record) {
        const QVariant value = valueOf(record);
        if (IsMissing(value))
            continue;
        const auto magnitude = Magnitude(value);
        // Until the last loop FRanks holds serials, not ranks.
        FRanks[record] =
            magnitude ? numbers.SerialOf(*magnitude, serialCount) : texts.SerialOf(value.toString(), serialCount);
    }

    std::vector<int> rankOfSerial(serialCount);
    const auto itself = [](double number) { return number; };
    // FLast is the running counter for both calls, which puts every text after every number. It
    // ends one above the highest rank given, and that becomes the rank of the missing values.
    numbers.Rank(rankOfSerial, FLast, itself, std::less());
    texts.Rank(rankOfSerial, FLast, SortText, NaturalLess);
    for (int& rank : FRanks)
        rank = rank == NoValue ? FLast : rankOfSerial[rank];
}

TRanks TRanks::ByText(const std::vector<QString>& texts) const
{
    std::vector<int> records(FRanks.size());
    std::iota(records.begin(), records.end(), 0);
    Sort(records, Qt::AscendingOrder);

    TRanks result;
    result.FRanks.resize(FRanks.size(), NoValue);
    TDistinct<QString> distinct;
    // Going through the records in rank order, each text gets its number where it first turns up.
    // Ranks 2, 0, 1 with the texts "b", "a", "b" become 1, 0, 1. Empty texts are passed over here
    // and share the last rank.
    for (const int record : records)
        if (!texts[record].isEmpty())
            result.FRanks[record] = distinct.SerialOf(texts[record], result.FLast);
    std::ranges::replace(result.FRanks, NoValue, result.FLast);
    return result;
}

void TRanks::Sort(std::vector<int>& records, Qt::SortOrder order) const
{
    const auto bucketOf = [&](int record) {
        const int rank = FRanks[record];
        // Descending order mirrors the ranks below FLast and leaves FLast alone. If it is 3, the
        // ranks 0, 1, 2 become 2, 1, 0 and 3 stays last.
        return order == Qt::AscendingOrder || rank == FLast ? rank : FLast - 1 - rank;
    };
    std::vector<int> starts(FLast + 1);
    for (const int record : records)
        ++starts[bucketOf(record)];
    // Turns the counts into the position where each bucket begins: 2, 0, 1 becomes 0, 2, 2.
    std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), 0);

    std::vector<int> sorted(records.size());
    // Taking the records in their given order and moving the bucket's start along keeps equal ones
    // in that order. Grouping by several levels depends on it.
    for (const int record : records)
        sorted[starts[bucketOf(record)]++] = record;
    records = std::move(sorted);
}

} // namespace harbane
