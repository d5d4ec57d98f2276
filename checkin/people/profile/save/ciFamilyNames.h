#pragma once

#include "checkin/people/ciIndividual.h"

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

class TStatementQueue;
struct THBSettings;

/// The head and the spouse, each with the name that they go by as NameFirst. One who is missing has no names.
struct TCouple
{
    TIndividual_Lite Head;
    TIndividual_Lite Spouse;
};

TCouple LoadCouple(TVXData& data, const QString& familyID);

struct TFamilyNames
{
    QString Salutation;    ///< "Tom & Ann"
    QString DirectoryName; ///< "Lee, Tom & Ann"; empty when there is nobody to name
    QString MailName;      ///< "Mr. & Mrs. Tom Lee"
};

TFamilyNames BuildFamilyNames(const TCouple& couple, const THBSettings& settings);

/// Without `withSalutation`, the salutation and the directory name stay as they are.
void QueueFamilyNames(TStatementQueue& queue, const QString& familyID, const TCouple& couple,
                      const THBSettings& settings, bool withSalutation);

} // namespace harbane::checkin
