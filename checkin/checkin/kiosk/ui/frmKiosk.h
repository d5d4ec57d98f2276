#pragma once

#include "checkin/checkin/kiosk/ciKioskEntry.h"
#include "checkin/checkin/kiosk/ui/ciTouchForm.h"

class QLineEdit;

namespace harbane::checkin {

class TScannedDataHandler;

/// The kiosk's start screen, on which an adult identifies. Nothing closes it but the unlock password and done().
class TFormKiosk : public TTouchForm
{
    Q_OBJECT

public:
    /// `background` may be null.
    TFormKiosk(TCheckInSystem& engine, TScannedDataHandler& scanner, QImage background, QWidget* owner);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* BuildMethodButtons();
    QWidget* BuildEntryPanel();
    QWidget* BuildUnlockButton();

    /// Runs a step of the entry. The kiosk is unattended, so a failure is a prompt and not a dialog.
    void Attempt(const std::function<void()>& step);
    bool PreviewKey(const QKeyEvent& key);
    void ShowEntry();
    void Unlock();

    TAppConfiguration& FConfig;
    TScannedDataHandler& FScanner;
    TKioskEntry FEntry;
    const QImage FBackground;
    QPixmap FScaledBackground;

    QWidget* FMethodPanel = nullptr;
    QWidget* FEntryPanel = nullptr;
    QLabel* FPrompt = nullptr;
    QLabel* FScanSymbol = nullptr;
    QLineEdit* FInput = nullptr;
    /// The input, the keyboard, "Clear" and "Enter".
    QList<QWidget*> FTypingControls;
};

} // namespace harbane::checkin
