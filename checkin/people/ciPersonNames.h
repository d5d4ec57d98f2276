#pragma once

#include <QString>

namespace harbane {
class TRecord;
}

namespace harbane::checkin {

// Texts from a row that has the columns of csind.

struct TNameStyle
{
    /// The station's option: a preferred name stands in for the first name.
    bool UsePreferredName = false;
    bool WithSuffix = false;
    bool WithTitle = false;
};

QString GetFirstOrPreferredName(const TRecord& person, bool usePreferredName);

/// "Dr. Ann Lee Jr."
QString BuildIndividualDisplayName(const TRecord& person, TNameStyle style);
/// The same, with the last name on a line of its own.
QString BuildIndividualTwoLineName(const TRecord& person, TNameStyle style);

/// "Ann Lee Jr.", from a row of the people checked in.
QString GetPreferredDisplayName(const TRecord& row, bool usePreferredName);
/// The same for the adult who checked that person in, from the row's "auth" columns.
QString GetAuthPreferredDisplayName(const TRecord& row, bool usePreferredName);

QString BuildCityStateZip(const TRecord& person);

} // namespace harbane::checkin
