#pragma once

#include <QString>

#include <optional>

namespace harbane::checkin {

/// The station's label printers.
class TLabelService
{
public:
    virtual ~TLabelService() = default;

    /// A check-in mode starts: load now what the first family should not have to wait for. A missing printer or
    /// template does not stop the start; it fails the prints that need it.
    virtual void PrepareLabels() = 0;
    /// The mode has ended.
    virtual void ReleaseLabels() = 0;

    /// Prints the badges of a committed session, and unless `reprint` its claim tickets and item tags.
    /// False when any of them was not printed.
    [[nodiscard]] virtual bool PrintSessionBadges(const QString& sessionID, bool reprint) = 0;
};

class TETicketService
{
public:
    virtual ~TETicketService() = default;

    /// Starts the sending and returns at once.
    virtual void SendETicket(const QString& address, const QString& securityCode, const QString& sessionID) = 0;
};

class TAlertService
{
public:
    virtual ~TAlertService() = default;

    /// Starts mailing the room alerts that are queued, and returns at once.
    virtual void Execute() = 0;
};

/// Each call waits for one finger on the reader.
class TFingerprintService
{
public:
    virtual ~TFingerprintService() = default;

    /// The id of the person whose finger it is.
    virtual std::optional<QString> ciCaptureCheckFingerprint() = 0;
    /// Whether it is this person's.
    [[nodiscard]] virtual bool ciStartFingerprintVerification(const QString& indID) = 0;
};

/// What a check-in needs from beyond the database; the loader fills it in. Where one is null, labels count as not
/// printed, no e-ticket goes out, alerts stay queued and every finger fails.
struct TCheckInServices
{
    TLabelService* Labels = nullptr;
    TETicketService* ETickets = nullptr;
    TAlertService* Alerts = nullptr;
    TFingerprintService* Fingerprints = nullptr;
};

} // namespace harbane::checkin
