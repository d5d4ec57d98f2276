#pragma once

#include "checkin/app/options/ui/ciOptionsPage.h"

namespace harbane::checkin {

/// The church's name and logo, and what the kiosk says.
class TMiscellaneousPage : public TOptionsPage
{
    Q_OBJECT

public:
    explicit TMiscellaneousPage(TStationOptions& options);

private:
    TLayoutItem Organization();
    TLayoutItem Logo();
    TLayoutItem Terms();
    TLayoutItem ReportOptions();
    TLayoutItem Welcome();
    TLayoutItem UnauthorizedMessage();

    void TestKioskMessage();

    TStationOptions& FOptions;
    QLineEdit* FChurchName;
    QLineEdit* FLogoPath;
};

} // namespace harbane::checkin
