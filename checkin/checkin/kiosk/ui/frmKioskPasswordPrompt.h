#pragma once

#include "checkin/frame/ui/ciBaseForm.h"

#include <QTimer>

class QLineEdit;

namespace harbane::checkin {

/// Asks for the password that ends the kiosk, and ends with mrOk for the right one. It needs no Enter, and goes away
/// by itself when nothing is typed, for a child may have opened it.
class TFormKioskPasswordPrompt : public TCheckInBaseForm
{
    Q_OBJECT

public:
    TFormKioskPasswordPrompt(QString kioskPass, QWidget* owner);

private:
    void AskForPassword();
    void CheckPassword(const QString& input);
    void PadKeyClicked(int key);

    const QString FKioskPass;
    QLabel* FPrompt;
    QLineEdit* FInput;
    QTimer FKioskPassTimer{this};
    /// Runs while the verdict on a password is shown, and nothing can be typed.
    QTimer FVerdictTimer{this};
    bool FAccepted = false;
};

} // namespace harbane::checkin
