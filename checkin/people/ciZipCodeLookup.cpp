/*
 * Answers zip code lookups from a hash that one query fills, so nothing is found before the first
 * load.
 */
#include "checkin/people/ciZipCodeLookup.h"

#include "common/data/VXData.h"

namespace harbane::checkin {

void TZipCodeLookup::LoadZipCodeDataList(TVXData& data)
{
    // The left joins keep a zip code whose city or state has no reference row.
    const THBQuery rows = data.Query("select z.zip_cd, c.descs as city, s.descs as state from cszip z"
                                     " left join csreftbl c on c.tbl_id = z.city_id"
                                     " left join csreftbl s on s.tbl_id = z.state_id");
    // Cleared only once the query has succeeded, so a failed reload keeps the old directory.
    FPlaces.clear();
    for (const TRecord& row : rows) {
        // The first row for a code wins; later places with the same code are passed over.
        if (const QString zip = row.FieldAsString("zip_cd"); !FPlaces.contains(zip))
            FPlaces.insert(zip, {row.FieldAsString("city"), row.FieldAsString("state")});
    }
}

std::optional<TZipCodeItem> TZipCodeLookup::hbcmsLookupCityStateFromZip(const QString& zip) const
{
    const auto found = FPlaces.find(zip);
    return found != FPlaces.end() ? std::optional(*found) : std::nullopt;
}

} // namespace harbane::checkin
