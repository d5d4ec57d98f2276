#pragma once

#include "checkin/checkin/fingerprints/ciFingerprintSystem.h"
#include "checkin/frame/ui/ciBaseForm.h"

class QPushButton;

namespace harbane {
class TVXCircularProgress;
}

namespace harbane::checkin {

/// Links two fingers to a person. Each finger is pressed on the reader until three samples match each other; the
/// two prints are stored together, and only when both were captured.
class TFormAssignFingerPrints : public TCheckInBaseForm
{
    Q_OBJECT

public:
    TFormAssignFingerPrints(TFingerprintSystem& fingerprints, const QString& indID, QWidget* owner);
    ~TFormAssignFingerPrints() override;

private:
    /// The ring, the tick and the texts of one finger.
    struct TFinger
    {
        int Position;
        TVXCircularProgress* Ring;
        /// A finger while none is captured, a tick once it is.
        QLabel* Tick;
        QLabel* Status;
        QLabel* Count;
        std::optional<TFingerTemplate> Template;
    };

    TFinger NewFinger(int position, const QString& name);
    QWidget* FingerPanel(const TFinger& finger, const QString& caption);

    void StartCapture();
    /// True when the finger was enrolled.
    bool EnrollFinger(TFinger& finger);
    bool AskToStart(const QString& text);
    void RestartCapture();
    void Clear(TFinger& finger);
    void SaveLinkedFingerprints();
    void UpdateButtons();

    TFingerprintSystem& FFingerprints;
    const QString FIndID;
    bool FCapturing = false;
    TFinger FIndex;
    TFinger FMiddle;
    QLabel* FReader;
    QLabel* FInitial;
    QPushButton* FStart;
    QPushButton* FRestart;
    QPushButton* FSave;
    QPushButton* FClose;
};

/// True when the prints were saved.
bool ShowAssignFingerprints(TFingerprintSystem& fingerprints, const QString& indID, QWidget* owner);

} // namespace harbane::checkin
