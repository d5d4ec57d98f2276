/*
 * Gathers single characters into scans of fixed length, then classifies each scan and signals it.
 * KeyPressed feeds AddScannedChar, which passes a full scan to DispatchScan; that parses it for
 * the window active at that moment and emits the outcome on the station's hub. FScanText is the
 * only state, and its first character decides how many characters are awaited. Only a key fob read
 * at the kiosk or a desk leads to a database look-up.
 */
#include "checkin/checkin/scan/ciScanParser.h"

#include "checkin/checkin/engine/ciCheckIn.h"
#include "common/text/VXStrings.h"

#include <utility>

namespace harbane::checkin {
namespace {

using enum TActiveFormType;

// Covers the start character and the letter after it, as in "*S" or "=K". ScanLength adds it and
// ParseScanData cuts it off.
constexpr qsizetype PrefixLength = 2;

/// The length of a scan that starts so; 0 for the kinds of card that we do not read.
qsizetype ScanLength(QChar startChar)
{
    if (startChar == '*')
        return PrefixLength + 16;
    if (startChar == '=')
        return PrefixLength + 18;
    return 0;
}

/// Readers end a track or a scan with these.
bool IsTerminator(QChar key)
{
    return QStringView(u"\r\n?").contains(key);
}

bool IsDesk(TActiveFormType form)
{
    return form == aftCheckInStaff || form == aftCheckInSpeed;
}

} // namespace

bool TScannedDataHandler::KeyIsStartChar(QChar key)
{
    // '%' and '^' open cards that are not read. They still count as start characters, so they drop
    // a half-gathered scan and what follows is ignored until the next '*' or '='.
    return QStringView(u"=%*^").contains(key);
}

TCardTypes TScannedDataHandler::DetermineScanDataType(const QString& scan)
{
    // Looks at the first two characters only. "*X" is thus unknown, although it was gathered to
    // full length like "*S".
    if (scan.startsWith("*S") || scan.startsWith("*I"))
        return TCardTypes::ctIndIDBarcode;
    return scan.startsWith("=K") ? TCardTypes::ctKeyFob : TCardTypes::ctUnknown;
}

void TScannedDataHandler::KeyPressed(const QString& text)
{
    for (const QChar key : text) {
        // Tested for each key, not once per call: a scan completed earlier in the same text may
        // have opened a check-in, and the rest must then be discarded.
        if (FEngine.Station().Config.CheckInSessionInProgress)
            FScanText.clear();
        else if (KeyIsStartChar(key))
            FScanText = ScanLength(key) > 0 ? QString(key) : QString();
        else
            AddScannedChar(key);
    }
}

void TScannedDataHandler::AddScannedChar(QChar key)
{
    // Ordinary typing is ignored while no scan has begun. Terminators are skipped and do not end a
    // scan; only the length does, 18 characters for '*' and 20 for '='.
    if (FScanText.isEmpty() || IsTerminator(key))
        return;

    FScanText += key;
    // The exchange empties FScanText before the dispatch, so an exception or a handler that takes
    // further keys finds no old scan in it.
    if (FScanText.size() == ScanLength(FScanText.front()))
        DispatchScan(std::exchange(FScanText, {}));
}

void TScannedDataHandler::DispatchScan(const QString& scan) const
{
    const TStation& station = FEngine.Station();
    const TActiveFormType receiver = station.Config.ActiveFormType;
    // The check-out windows read their scans themselves.
    if (receiver == aftCheckOut || receiver == aftDriversLic || receiver == aftScanDriLic)
        return;

    const TScanOutcome outcome = ParseScanData(scan, receiver);
    // The key-fob dialog hears of every outcome, unreadable data included, while the desks are
    // spared UnknownData.
    if (receiver == aftScanKeyFob)
        emit station.Hub.KeyFobScan(outcome);
    else if (outcome.Kind != TScanKind::UnknownData || !IsDesk(receiver))
        emit station.Hub.ScanResult(outcome);
}

TScanOutcome TScannedDataHandler::ParseScanData(const QString& scan, TActiveFormType receiver) const
{
    // A barcode whose 16 characters are all blanks becomes empty here and is reported as
    // PersonNotFound.
    const QString data = Trim(scan.mid(PrefixLength));
    switch (DetermineScanDataType(scan)) {
    case TCardTypes::ctIndIDBarcode:
        return {receiver, data.isEmpty() ? TScanKind::PersonNotFound : TScanKind::PersonBarcode, data};
    case TCardTypes::ctKeyFob:
        return ParseKeyFob(data, receiver);
    case TCardTypes::ctUnknown:
        break;
    }
    return {receiver, TScanKind::UnknownData};
}

TScanOutcome TScannedDataHandler::ParseKeyFob(const QString& code, TActiveFormType receiver) const
{
    // A fob that carries no code was misread; it is not somebody whom we do not know.
    if (code.isEmpty())
        return {receiver, TScanKind::ScanError};
    // The dialog gets the code itself, without a look-up, since a fob about to be assigned need
    // not have an owner.
    if (receiver == aftScanKeyFob)
        return {receiver, TScanKind::KeyFob, code};
    // Other windows learn that a fob was read, but not which.
    if (receiver != aftKiosk && !IsDesk(receiver))
        return {receiver, TScanKind::KeyFob};

    const QString owner = FindCodeOwner(FEngine.Station().Data, TCodeKind::KeyFob, code);
    // Here the outcome carries the owner, not the fob's code.
    return {receiver, owner.isEmpty() ? TScanKind::PersonNotFound : TScanKind::KeyFob, owner};
}

} // namespace harbane::checkin
