#pragma once

#include "checkin/frame/ciScanOutcome.h"

#include <QString>

namespace harbane::checkin {

class TCheckInSystem;

enum class TCardTypes { ctIndIDBarcode, ctKeyFob, ctUnknown };

/// Barcode scanners and key-fob readers type what they read. This gathers their keys into scans, and signals each
/// scan to the window that the configuration's ActiveFormType names: KeyFobScan to the dialog that assigns key fobs,
/// ScanResult to the others.
///
/// A person's barcode is "*S" or "*I" and 16 characters of id, a key fob "=K" and 18 characters of code.
class TScannedDataHandler
{
public:
    explicit TScannedDataHandler(const TCheckInSystem& engine) : FEngine(engine) {}

    /// Takes the text of one key press. The signal for a scan that it completes is handled before it returns.
    /// While a check-in is open, keys are discarded. A failed look-up is thrown, and ends that scan.
    void KeyPressed(const QString& text);

    static bool KeyIsStartChar(QChar key);
    static TCardTypes DetermineScanDataType(const QString& scan);

private:
    void AddScannedChar(QChar key);
    void DispatchScan(const QString& scan) const;
    TScanOutcome ParseScanData(const QString& scan, TActiveFormType receiver) const;
    TScanOutcome ParseKeyFob(const QString& code, TActiveFormType receiver) const;

    const TCheckInSystem& FEngine;
    /// From its start character on; empty between scans.
    QString FScanText;
};

} // namespace harbane::checkin
