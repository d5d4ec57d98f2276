#pragma once

#include "common/ui/dialogs/frmWait.h"

#include <QPointer>

namespace harbane {

enum class TWaitBarStyle { Hidden = -1, Normal = 0, Marquee = 1 };

/// What ShowWait shows. An empty caption or first line gets a standard text.
struct TWaitOptions
{
    QString Caption;
    QString TextLine1;
    QString TextLine2;
    /// Offers "Cancel", which sets Cancelled. Only then does any input get through, and only to this window.
    bool AllowCancel = false;
    /// A control to centre on, in place of the parent form or the screen.
    QWidget* CenterOn = nullptr;
    QWidget* ParentForm = nullptr;
    TWaitBarStyle BarStyle = TWaitBarStyle::Normal;
    /// The range that the bar starts with; without one it is 100, or 5 for a marquee.
    int ProgressMax = 0;
};

/// The "please wait" window for long work on the UI thread. Each call keeps it painted, at most 30 times a
/// second, so StepIt may be called for every row. No timer fires meanwhile, and clicks and keys wait for the end.
/// When an action fails, the window goes before the failure is shown.
class TWaitSystem
{
public:
    TWaitSystem() = default;
    ~TWaitSystem() { Free(); }
    Q_DISABLE_COPY_MOVE(TWaitSystem)

    void ShowWait(const TWaitOptions& options = {});
    /// Sets both texts as they are.
    void UpdateWait(const QString& caption, const QString& textLine1);
    /// Empty texts count as in ShowWait; an empty `textSubLine` keeps the one that is shown.
    void UpdateWait(const QString& caption, const QString& textLine1, const QString& textLine2,
                    const QString& textSubLine);
    /// 1 advances the bar by one; any other value is its new position.
    void StepIt(int stepValue = 1);

    void Show();
    void Hide();
    /// Destroys the window. The next ShowWait builds a new one.
    void Free();

    /// Null until the first ShowWait.
    TFormWait* WaitDlg() const { return FWaitDlg; }
    bool Cancelled() const { return FCancelled; }

    int ProgressPos() const { return FProgressPos; }
    void SetProgressPos(int position);
    int ProgressMax() const { return FProgressMax; }
    void SetProgressMax(int maximum);
    TProgressBarStyle ProgressBarStyle() const;
    void SetProgressBarStyle(TProgressBarStyle style);

private:
    void SetTexts(const QString& caption, const QString& textLine1, const QString& textLine2);
    void Refresh();
    void RefreshWhenDue();
    void RefreshTexts();

    QPointer<TFormWait> FWaitDlg;
    bool FCancelled = false;
    int FProgressPos = 0;
    int FProgressMax = 0;
    /// Where the bar is to stand at the next refresh. Moving it at once would paint it at every step.
    int FBarPosition = 0;
    QElapsedTimer FSinceRefresh;
    QElapsedTimer FSinceText;
};

/// Shows the wait window from here to the end of the block.
class TWaitScope
{
public:
    explicit TWaitScope(TWaitSystem& wait, const TWaitOptions& options = {}) : FWait(wait) { wait.ShowWait(options); }
    ~TWaitScope() { FWait.Hide(); }
    Q_DISABLE_COPY_MOVE(TWaitScope)

private:
    TWaitSystem& FWait;
};

} // namespace harbane
