/*
 * Shows the countdown of a session that is about to time out and acts on the answer. TTimeOutWatch
 * listens to input in the whole application and reports it to the time-out system, whose signals
 * in turn open, update and remove a TFormKioskWait or close the watched screen. The prompt lives
 * for one countdown at most, and its answer arrives in PromptResult.
 */
#include "checkin/checkin/kiosk/ui/frmKioskWait.h"

#include "checkin/checkin/kiosk/ciKioskWait.h"
#include "checkin/checkin/kiosk/ui/ciTouchForm.h"
#include "checkin/frame/ui/ciStyle.h"
#include "common/ui/forms/VXPanel.h"

#include <QApplication>
#include <QLabel>

namespace harbane::checkin {

TFormKioskWait::TFormKioskWait(QWidget* owner)
    : TCheckInBaseForm(owner), FWaitTitle(TouchLabel("lbWaitTitle", 24, true))
{
    setWindowTitle(tr("Session Time-Out"));
    setWindowFlag(Qt::FramelessWindowHint);
    setModal(true);
    SetDefaultSize({600, 320});

    QLabel* question = TouchLabel("lbActionText", 16, false, tr("Do you want continue checking in?"));
    for (QLabel* label : {FWaitTitle, question})
        label->setAlignment(Qt::AlignCenter);
    TKioskButton* stop = CommandButton("btnStop", tr("Stop"), "x-lg", TButtonUseType::Cancel);
    TKioskButton* proceed = CommandButton("btnContinue", tr("Continue"), "check-lg", TButtonUseType::OK);

    auto* panel = new TVXPanel;
    panel->SetColor(TAppStyle::ButtonOverGlobal, Qt::black);
    panel->SetColorBorder(Qt::black);
    panel->SetShowBorder(true);
    harbane::SetContent(panel, Column{Grow(FWaitTitle), question, Row{stop, proceed}}.Spacing(20).Margins(28));
    SetContent(Column{panel}.Margins(0));
    ColorTouchForm(*this);

    OnClick(proceed, [this] { done(mrYes); });
    OnClick(stop, [this] { done(mrNo); });
}

void TFormKioskWait::SetTimeOutValue(int seconds)
{
    FWaitTitle->setText(tr("Your session will time out in\n%1.").arg(seconds));
}

TTimeOutWatch::TTimeOutWatch(TKioskTimeOutSystem& timeOut, QDialog& screen)
    : QObject(&timeOut), FTimeOut(timeOut), FScreen(screen)
{
    // Installed on the application, the filter sees the input of all its windows, including
    // dialogs that open later.
    qApp->installEventFilter(this);
    connect(&timeOut, &TKioskTimeOutSystem::CountingDown, this, &TTimeOutWatch::ShowCountdown);
    connect(&timeOut, &TKioskTimeOutSystem::CountdownEnded, this, &TTimeOutWatch::HideCountdown);
    connect(&timeOut, &TKioskTimeOutSystem::TimedOut, &screen, &QDialog::reject);
}

bool TTimeOutWatch::eventFilter(QObject* /*watched*/, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::TouchBegin || type == QEvent::KeyPress)
        FTimeOut.Touched();
    // False lets the event go on to its receiver; the filter only watches.
    return false;
}

void TTimeOutWatch::ShowCountdown(int secondsLeft)
{
    // Later ticks reuse the form. If it was destroyed along with its owner, the QPointer is null
    // and a new one is made.
    if (!FWaitForm) {
        // Only a window that belongs to the topmost dialog or message is sure to lie above it.
        FWaitForm = new TFormKioskWait(OwnerOrActiveWindow(nullptr));
        FWaitForm->setAttribute(Qt::WA_DeleteOnClose);
        connect(FWaitForm, &QDialog::finished, this, &TTimeOutWatch::PromptResult);
    }
    FWaitForm->SetTimeOutValue(secondsLeft);
    FWaitForm->show();
    FWaitForm->raise();
}

void TTimeOutWatch::HideCountdown()
{
    if (TFormKioskWait* form = std::exchange(FWaitForm, nullptr)) {
        // Without this, done() would call PromptResult, which takes any answer but mrYes as "Stop"
        // and would close the screen.
        form->disconnect(this);
        form->done(mrCancel);
    }
}

void TTimeOutWatch::PromptResult(int answer)
{
    // WA_DeleteOnClose deletes the form only later, so the pointer is cleared here for the next
    // countdown to make a fresh one.
    FWaitForm = nullptr;
    if (answer == mrYes)
        FTimeOut.StartTimer();
    else
        FScreen.reject();
}

} // namespace harbane::checkin
