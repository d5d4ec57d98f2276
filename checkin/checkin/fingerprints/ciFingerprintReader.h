#pragma once

#include "checkin/checkin/fingerprints/matcher/ciMinutiae.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The reader library's types, kept out of the headers of those who use the readers; the names are the library's.
using FpContext = struct _FpContext;       // NOLINT(bugprone-reserved-identifier)
using FpDevice = struct _FpDevice;         // NOLINT(bugprone-reserved-identifier)
using FpImage = struct _FpImage;           // NOLINT(bugprone-reserved-identifier)
using GMainContext = struct _GMainContext; // NOLINT(bugprone-reserved-identifier)

namespace harbane::checkin {

/// A reader that gives images. One that compares prints on its own chip gives none, and is not listed.
struct TFingerprintReaderInfo
{
    /// Stays the same while the reader stays plugged in.
    QString ID;
    QString Description;
};

enum class TCaptureStatus {
    Captured,
    /// Nobody put a finger on the reader in time.
    TimedOut,
    /// The reader saw a finger but asks for another try; Message says why.
    Retry,
    /// No reader is open, or the open one has gone or failed; it has been closed.
    Failed,
};

/// A finger image that a reader has just given. It lives in memory only, until its template is made.
class TCapturedImage
{
    Q_DISABLE_COPY_MOVE(TCapturedImage)

public:
    TCapturedImage(FpImage* image, GMainContext* context);
    ~TCapturedImage();

    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;

    /// The image's minutiae as a template of the given finger position; nothing when they could not be found.
    [[nodiscard]] std::optional<TFingerTemplate> Extract(int fingerPosition) const;

private:
    FpImage* FImage;
    GMainContext* FContext;
};

struct TCaptureResult
{
    TCaptureStatus Status = TCaptureStatus::Failed;
    QString Message;
    /// Only with Captured.
    std::unique_ptr<TCapturedImage> Image;
};

/// The readers attached to this computer, and at most one of them open.
///
/// Every call waits for the reader library in a loop of its own, so that no other event of the program is handled
/// meanwhile; a wait handler, when given, is called every few hundredths of a second, for a window that has to
/// keep painting.
class TFingerprintReaders
{
    Q_DISABLE_COPY_MOVE(TFingerprintReaders)

public:
    explicit TFingerprintReaders(std::function<void()> whileWaiting = {});
    ~TFingerprintReaders();

    /// Looks for readers again, unless one is open.
    [[nodiscard]] std::vector<TFingerprintReaderInfo> List();

    /// False when the reader is not attached or does not open. Another open reader is closed first.
    [[nodiscard]] bool Open(const QString& id);
    [[nodiscard]] bool IsOpen() const { return FDevice != nullptr; }
    void Close();

    /// Waits for one finger on the open reader.
    [[nodiscard]] TCaptureResult Capture(std::chrono::milliseconds timeout);

private:
    struct TWait;

    void Refresh();
    void Run(TWait& wait, std::optional<std::chrono::milliseconds> timeout = std::nullopt);

    std::function<void()> FWhileWaiting;
    GMainContext* FMainContext;
    FpContext* FContext = nullptr;
    FpDevice* FDevice = nullptr;
};

} // namespace harbane::checkin
