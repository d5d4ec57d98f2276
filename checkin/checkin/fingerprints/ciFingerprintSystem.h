#pragma once

#include "checkin/checkin/engine/ciServices.h"
#include "checkin/checkin/fingerprints/ciFingerEnrolment.h"
#include "checkin/checkin/fingerprints/ciFingerprintReader.h"
#include "common/data/VXData.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace harbane::checkin {

/// The one reader that the station uses.
struct TFingerprintDevice
{
    QString Description;
    QString ID;
};

/// Whoever shows the wait window while the stored prints are read and compared.
struct TFingerprintProgress
{
    std::function<void(const QString& caption, const QString& text, int rows)> Show;
    /// How many rows have been compared.
    std::function<void(int done)> Step;
    std::function<void()> Hide;
};

/// What one capture for an enrolment gave.
struct TEnrolmentSample
{
    TCaptureStatus Status = TCaptureStatus::Failed;
    /// With Captured: the image's minutiae, or nothing when none could be found.
    std::optional<TFingerTemplate> Finger;
};

/// The station's fingerprint reader and the prints of `cifingerprints`: who a finger is, whether it is a given
/// person's, and the two fingers that a person enrols.
///
/// A wrong match opens another family's children, so it refuses whenever it is in doubt: a finger that matches
/// prints of two different people is nobody's, and both are named in errorlog.txt so that staff can unlink one.
/// Each identification and verification opens the reader, captures once and closes it again; a reader that was
/// found but is not open is opened first, and one that has gone is looked for again at the next capture.
class TFingerprintSystem : public TFingerprintService
{
    Q_DISABLE_COPY_MOVE(TFingerprintSystem)

public:
    /// `whileWaiting` is called every few hundredths of a second while the reader is waited for.
    explicit TFingerprintSystem(TVXData& data, std::function<void()> whileWaiting = {});
    ~TFingerprintSystem() override;

    /// Looks for readers; a reader counts as found only when exactly one is attached.
    bool GetFingerprintDevices();
    bool Devicefound() const { return FDevicefound; }
    const TFingerprintDevice& Device() const { return FDevice; }

    /// Finds the reader and opens it.
    bool InitDevice();
    void CloseDevice();
    /// Whether a capture is under way, during which nothing may start another.
    bool Busy() const { return FBusy; }

    /// Captures one finger and searches all stored prints. A database error is thrown.
    std::optional<QString> ciCaptureCheckFingerprint() override;
    /// The same search over the prints of those who hold the pass code.
    std::optional<QString> ciCaptureCheckFingerprintFromPasscode(const QString& passCode);
    /// Captures one finger and compares it with this person's prints only. False without stored prints.
    bool ciStartFingerprintVerification(const QString& indID) override;

    /// The person among the rows (`hbpersonid`, `fingerprint`) whose print matches the probe. Unreadable rows match
    /// nobody; prints of two different people that both match give nobody.
    std::optional<QString> Identify(const TFingerTemplate& probe, const QString& sql, const TParams& params = {});

    /// One capture for an enrolment; the reader is opened when it is not.
    TEnrolmentSample CaptureSample(int fingerPosition);

    /// Stores both fingers in one transaction, and gives the person a check-in row when there is none.
    /// Throws when the person id is empty or a statement fails; then nothing is stored.
    void SaveFingerprints(const QString& indID, const TFingerTemplate& first, const TFingerTemplate& second);
    /// Removes every stored print of the person.
    void DeleteFingerprints(const QString& indID);

    TFingerprintProgress Progress;
    std::chrono::milliseconds IdentifyTimeout{5000};
    std::chrono::milliseconds EnrolTimeout{10000};

private:
    /// Opens the reader unless it is open; false when there is none to open.
    bool EnsureOpen();
    /// A template of a finger that was captured now, or nothing.
    std::optional<TFingerTemplate> CaptureProbe();
    std::optional<QString> CaptureAndIdentify(const QString& sql, const TParams& params);

    TVXData& FData;
    TFingerprintReaders FReaders;
    bool FDevicefound = false;
    bool FBusy = false;
    TFingerprintDevice FDevice;
};

/// The letter under which a finger position is stored: "I" for the first finger, "M" for the second.
QString FingerLetter(int fingerPosition);

} // namespace harbane::checkin
