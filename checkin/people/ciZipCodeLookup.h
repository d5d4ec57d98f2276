#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

struct TZipCodeItem
{
    QString city;
    QString state;

    bool operator==(const TZipCodeItem&) const = default;
};

/// The church's directory of zip codes, in memory.
class TZipCodeLookup
{
public:
    void LoadZipCodeDataList(TVXData& data);

    /// Of several places with this code, the first.
    std::optional<TZipCodeItem> hbcmsLookupCityStateFromZip(const QString& zip) const;

private:
    QHash<QString, TZipCodeItem> FPlaces;
};

} // namespace harbane::checkin
