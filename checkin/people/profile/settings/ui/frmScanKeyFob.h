#pragma once

#include "checkin/frame/ciScanOutcome.h"
#include "checkin/people/profile/settings/ui/ciCheckInFrameContext.h"
#include "common/ui/forms/VXForm.h"

namespace harbane {
class TKioskButton;
}

namespace harbane::checkin {

/// Reads a key fob that is nobody's yet. While it lives, every key goes to the scan parser and every scan comes here.
class TFormScanKeyFob : public TVXForm
{
    Q_OBJECT

public:
    TFormScanKeyFob(const TCheckInFrameContext& context, QWidget* owner);
    ~TFormScanKeyFob() override;

    QString Code() const { return FCode->text(); }

private:
    void KeyFobScanned(const TScanOutcome& scan);

    const TCheckInFrameContext FContext;
    const TActiveFormType FPreviousReceiver;
    QLabel* FCode;
    QLabel* FStatus;
    TKioskButton* FSave;
};

/// Nothing when the user cancels.
std::optional<QString> ShowScanKeyFob(const TCheckInFrameContext& context, QWidget* owner);

} // namespace harbane::checkin
