#pragma once

#include "checkin/app/options/ui/ciOptionsPage.h"

namespace harbane::checkin {

/// The password that ends the self check-in, and the kiosk's time-out.
class TKioskPage : public TOptionsPage
{
    Q_OBJECT

public:
    explicit TKioskPage(TStationOptions& options);

    const QString& RepeatedPassword() const { return FRepeatedPassword; }

    /// Tells the user what is wrong with the password, and puts the cursor into it.
    void RefusePassword(TOptionsFault fault);

private:
    QString FRepeatedPassword;
    QLineEdit* FPassword;
    QLabel* FRule;
    QLabel* FMismatch;
};

} // namespace harbane::checkin
