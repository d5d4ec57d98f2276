#pragma once

#include <QTimer>
#include <QWidget>

namespace harbane {

/// A part whose colour is invalid is not drawn.
struct TProgressAppearance
{
    QColor BorderColor;
    QColor BackGroundColor;
    QColor ActiveSegmentColor{159, 159, 255};
    QColor TransitionSegmentColor{0, 0, 160};
    QColor InActiveSegmentColor{192, 192, 192};
    QColor ProgressSegmentColor{128, 0, 64};
};

/// A ring of twelve segments that show progress, while one more colour runs round it for as long as it is enabled.
class TVXCircularProgress : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Segments = 12;

    explicit TVXCircularProgress(QWidget* parent = nullptr);

    const TProgressAppearance& Appearance() const { return FAppearance; }
    void SetAppearance(const TProgressAppearance& appearance);

    int Min() const { return FMin; }
    int Max() const { return FMax; }
    int Position() const { return FPosition; }
    /// A value that is out of range is ignored.
    void SetMin(int min);
    void SetMax(int max);
    void SetPosition(int position);

    void SetStep(int step) { FStep = step; }
    void StepIt() { StepBy(FStep); }
    void StepBy(int delta) { SetPosition(std::min(FPosition + delta, FMax)); }

    /// The time between two moves of the running segment.
    void SetInterval(std::chrono::milliseconds interval) { FTimer.setInterval(interval); }

    int ProgressSegments() const;
    /// Segment 1 begins at twelve o'clock.
    QColor SegmentColor(int segment) const;

    QSize sizeHint() const override { return {60, 60}; }

signals:
    /// The running segment has moved.
    void ProgressUpdate();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Advance();
    void ShowPosition(int position);

    TProgressAppearance FAppearance;
    QTimer FTimer;
    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
    int FStep = 10;
    int FRunningSegment = 1;
    /// The running segment lays the active colour down on one turn and picks it up on the next.
    bool FActiveBehind = true;
};

} // namespace harbane
