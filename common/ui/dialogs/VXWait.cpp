#include "common/ui/dialogs/VXWait.h"

#include "common/ui/forms/VXFormSize.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace harbane {

namespace {

constexpr int RefreshMilliseconds = 33;
constexpr int ExposeMilliseconds = 250;

void PumpEvents(const TFormWait& window)
{
    QEventLoop::ProcessEventsFlags flags = QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
    // With a Cancel button the window is modal, and so the only one that input can reach.
    flags.setFlag(QEventLoop::ExcludeUserInputEvents, !window.isModal());
    QCoreApplication::processEvents(flags);
}

} // namespace

void TWaitSystem::ShowWait(const TWaitOptions& options)
{
    FCancelled = false;
    if (!FWaitDlg) {
        FWaitDlg = new TFormWait;
        QObject::connect(FWaitDlg->BtnCancel, &QPushButton::clicked, FWaitDlg, [this] { FCancelled = true; });
    }
    TFormWait& window = *FWaitDlg;
    if (options.ParentForm)
        window.SetOwner(options.ParentForm->window());
    if (window.isModal() != options.AllowCancel) {
        window.hide();
        window.setWindowModality(options.AllowCancel ? Qt::ApplicationModal : Qt::NonModal);
    }
    // A scanner that is used meanwhile goes on typing into the window that has the focus.
    window.setAttribute(Qt::WA_ShowWithoutActivating, !options.AllowCancel);
    window.PanelButtons->setVisible(options.AllowCancel);

    const bool marquee = options.BarStyle == TWaitBarStyle::Marquee;
    window.ProgressBar->setHidden(options.BarStyle == TWaitBarStyle::Hidden);
    window.ProgressBar->setRange(0, options.ProgressMax > 0 ? options.ProgressMax : marquee ? 5 : 100);
    window.ProgressBar->SetBarStyle(marquee ? TProgressBarStyle::pbstMarquee : TProgressBarStyle::pbstNormal);
    FBarPosition = 0;
    FSinceText.invalidate();
    window.SubCaption->clear();
    SetTexts(options.Caption, options.TextLine1, options.TextLine2);
    window.FitTexts();

    const QWidget* centre = options.CenterOn ? options.CenterOn : window.parentWidget();
    QRect bounds = window.rect();
    bounds.moveCenter(
        (centre && centre->isVisible() ? CentringArea(*centre) : window.screen()->availableGeometry()).center());
    window.setGeometry(FitOnScreen(bounds, FrameMargins(window)));
    Show();
}

void TWaitSystem::UpdateWait(const QString& caption, const QString& textLine1)
{
    if (!FWaitDlg)
        return;
    FWaitDlg->setWindowTitle(caption);
    FWaitDlg->MainCaption->setText(textLine1);
    RefreshTexts();
}

void TWaitSystem::UpdateWait(const QString& caption, const QString& textLine1, const QString& textLine2,
                             const QString& textSubLine)
{
    if (!FWaitDlg)
        return;
    SetTexts(caption, textLine1, textLine2);
    if (!textSubLine.isEmpty())
        FWaitDlg->SubCaption->setText(textSubLine);
    RefreshTexts();
}

void TWaitSystem::StepIt(int stepValue)
{
    FBarPosition = stepValue == 1 ? FBarPosition + 1 : stepValue;
    RefreshWhenDue();
}

void TWaitSystem::Show()
{
    if (!FWaitDlg)
        return;
    FWaitDlg->Open();
    // Above its owner even where no window manager keeps it there; raising does not take the focus.
    FWaitDlg->raise();

    // The work may not call again for a long time, and nothing can be painted before the window is on the screen.
    const QDeadlineTimer deadline(ExposeMilliseconds);
    while (FWaitDlg && FWaitDlg->isVisible() && !FWaitDlg->windowHandle()->isExposed() && !deadline.hasExpired()) {
        PumpEvents(*FWaitDlg);
        QThread::msleep(1);
    }
    Refresh();
}

void TWaitSystem::Hide()
{
    if (FWaitDlg)
        FWaitDlg->Close();
}

void TWaitSystem::Free()
{
    delete FWaitDlg;
}

void TWaitSystem::SetProgressPos(int position)
{
    FProgressPos = FBarPosition = position;
    RefreshWhenDue();
}

void TWaitSystem::SetProgressMax(int maximum)
{
    FProgressMax = maximum;
    if (FWaitDlg)
        FWaitDlg->ProgressBar->setRange(0, std::max(maximum, 1));
}

TProgressBarStyle TWaitSystem::ProgressBarStyle() const
{
    return FWaitDlg ? FWaitDlg->ProgressBar->BarStyle() : TProgressBarStyle::pbstNormal;
}

void TWaitSystem::SetProgressBarStyle(TProgressBarStyle style)
{
    if (FWaitDlg)
        FWaitDlg->ProgressBar->SetBarStyle(style);
}

void TWaitSystem::SetTexts(const QString& caption, const QString& textLine1, const QString& textLine2)
{
    const QString first = textLine1.isEmpty() ? TFormWait::tr("Harbane is busy, please wait...") : textLine1;
    FWaitDlg->setWindowTitle(caption.isEmpty() ? TFormWait::tr("Please wait...") : caption);
    FWaitDlg->MainCaption->setText(textLine2.isEmpty() ? first : first + '\n' + textLine2);
}

void TWaitSystem::Refresh()
{
    if (!FWaitDlg || !FWaitDlg->isVisible())
        return;
    FWaitDlg->ProgressBar->setValue(std::clamp(FBarPosition, 0, FWaitDlg->ProgressBar->maximum()));
    FWaitDlg->FitTexts();
    FWaitDlg->update();
    PumpEvents(*FWaitDlg);
    FSinceRefresh.start();
}

void TWaitSystem::RefreshWhenDue()
{
    if (!FSinceRefresh.isValid() || FSinceRefresh.hasExpired(RefreshMilliseconds))
        Refresh();
}

/// A text that announces a long step must show even if it follows hard on a refresh; one for every row need not.
void TWaitSystem::RefreshTexts()
{
    if (FSinceText.isValid() && !FSinceText.hasExpired(RefreshMilliseconds))
        return RefreshWhenDue();
    Refresh();
    FSinceText.start();
}

} // namespace harbane
