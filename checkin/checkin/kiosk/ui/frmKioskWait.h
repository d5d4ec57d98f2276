#pragma once

#include "checkin/frame/ui/ciBaseForm.h"

#include <QPointer>

namespace harbane::checkin {

class TKioskTimeOutSystem;

/// The last seconds of a check-in, and the offer to go on. It ends with mrYes for "Continue" and mrNo for "Stop".
class TFormKioskWait : public TCheckInBaseForm
{
    Q_OBJECT

public:
    explicit TFormKioskWait(QWidget* owner);

    void SetTimeOutValue(int seconds);

private:
    QLabel* FWaitTitle;
};

/// Puts a time-out on a screen and on all that opens above it. It reports every touch and key, shows the countdown
/// on top of whatever is open, and closes the screen when the time is up.
class TTimeOutWatch : public QObject
{
public:
    /// Lives as long as `timeOut`.
    TTimeOutWatch(TKioskTimeOutSystem& timeOut, QDialog& screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowCountdown(int secondsLeft);
    void HideCountdown();
    void PromptResult(int answer);

    TKioskTimeOutSystem& FTimeOut;
    QDialog& FScreen;
    QPointer<TFormKioskWait> FWaitForm;
};

} // namespace harbane::checkin
