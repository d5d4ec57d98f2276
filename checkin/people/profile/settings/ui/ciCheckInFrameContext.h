#pragma once

#include "checkin/people/actioncodes/ciActionCodeSystem.h"

#include <functional>

class QWidget;

namespace harbane::checkin {

class TAppConfiguration;
class TDataDictionary;
class TMessageHub;
struct TRights;

/// What a person's check-in settings need of the rest of the program. The loader fills it, and a button whose routine
/// is missing is not shown.
struct TCheckInFrameServices
{
    /// Hands the text of a key press to the scan parser.
    std::function<void(const QString& text)> ScanKey;

    // Nothing when the user cancels.

    std::function<std::optional<QString>(QWidget* owner)> SearchIndividualID;
    std::function<std::optional<QList<TActionCode>>(const QString& name, const QString& indID,
                                                    const QList<TActionCode>& selected, QWidget* owner)>
        EditActionCodeList;

    /// True when prints were stored.
    std::function<bool(const QString& indID, QWidget* owner)> ShowAssignFingerprints;
    std::function<void(const QString& indID)> UnlinkFingerprints;
};

struct TCheckInFrameContext
{
    TVXData& Data;
    TAppConfiguration& Config;
    TDataDictionary& Dictionary;
    const TRights& Rights;
    TMessageHub& Hub;
    const TCheckInFrameServices& Services;
};

} // namespace harbane::checkin
