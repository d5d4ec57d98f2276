#pragma once

#include "checkin/app/options/ui/ciOptionsPage.h"

namespace harbane::checkin {

/// How people may identify themselves at this kiosk, and how soon they may be checked out again.
class TSelfCheckInPage : public TOptionsPage
{
    Q_OBJECT

public:
    explicit TSelfCheckInPage(TStationOptions& options);

    /// Without a reader the two fingerprint options are turned off and hidden. One that was stored as on stays: the
    /// reader may only be unplugged, and the user must be able to turn it off.
    void OfferFingerprints(bool readerFound);

private:
    struct TFingerprintOption
    {
        QCheckBox* Box;
        bool StoredAsOn;
    };

    TLayoutItem Threshold(TStationOptions& options);
    static TLayoutItem Explanation();

    TFingerprintOption FIdentify;
    TFingerprintOption FVerify;
};

} // namespace harbane::checkin
