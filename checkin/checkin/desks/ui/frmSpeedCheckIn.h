#pragma once

#include "checkin/checkin/desks/ciSpeedDesk.h"
#include "checkin/checkin/kiosk/ui/ciTouchForm.h"

namespace harbane::checkin {

class TScannedDataHandler;

/// The speed desk's window. Every key goes to the scan parser, and nothing but a lost connection opens a dialog.
class TFormSpeedCheckIn : public TTouchForm
{
    Q_OBJECT

public:
    TFormSpeedCheckIn(TCheckInSystem& engine, TScannedDataHandler& scanner, QWidget* owner);

private:
    void ScanKey(const QString& text);
    void ShowPrompt();

    TAppConfiguration& FConfig;
    TScannedDataHandler& FScanner;
    TSpeedDesk FDesk;

    TVXPanel* FPromptPanel;
    QLabel* FSymbol;
    QLabel* FPrompt;
};

} // namespace harbane::checkin
