// What a card reader types at a station: any keys, at any window, are taken in without harm, and a scan that
// reaches a window carries a person's id or a fob's code only when it succeeded. The first byte chooses the window;
// the rest are the keys. The station has no database, so a fob is only ever looked up in vain.

#include "checkin/checkin/engine/ciCheckIn.h"
#include "checkin/checkin/scan/ciScanParser.h"
#include "checkin/frame/ciDataDictionary.h"
#include "common/system/VXErrors.h"
#include "common/text/VXStrings.h"
#include "tests/fuzz/FuzzTarget.h"

using namespace harbane;
using namespace harbane::checkin;

namespace {

struct TStationWithoutDatabase
{
    TMessageHub Hub;
    TAppConfiguration Config;
    TVXData Data;
    TDataDictionary Dictionary;
    TEventInformation Events{Data, Config};
    TIndividualSystem People{Data, Config, Dictionary, Events};
    TRooms Rooms{Data};
    TClaimTicketDropItemData ClaimTickets;
    TCheckInServices Services;
    TCheckInSystem Engine{{Data, Config, Hub, People, Events, Rooms, ClaimTickets, Services}};
    std::vector<TScanOutcome> Outcomes;

    TStationWithoutDatabase()
    {
        const auto keep = [this](const TScanOutcome& outcome) { Outcomes.push_back(outcome); };
        QObject::connect(&Hub, &TMessageHub::ScanResult, keep);
        QObject::connect(&Hub, &TMessageHub::KeyFobScan, keep);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static TStationWithoutDatabase station;
    station.Outcomes.clear();
    station.Config.ActiveFormType = TActiveFormType(data[0] % 8);
    station.Config.CheckInSessionInProgress = data[0] & 0x80;

    TScannedDataHandler scanner(station.Engine);
    const QString keys = QString::fromUtf8(fuzz::Bytes(data + 1, size - 1));
    try {
        // A few keys at a time, as a reader sends them.
        for (qsizetype at = 0; at < keys.size(); at += 3)
            scanner.KeyPressed(keys.mid(at, 3));
    } catch (const EError&) {
        // The fob's owner cannot be looked up without a database.
    }

    for (const TScanOutcome& outcome : station.Outcomes) {
        fuzz::Require(outcome.Receiver == station.Config.ActiveFormType, "a scan goes to another window");
        if (outcome.Kind == TScanKind::UnknownData || outcome.Kind == TScanKind::ScanError)
            fuzz::Require(outcome.ReturnData.isEmpty(), "a failed scan names somebody");
        if (outcome.Kind == TScanKind::PersonBarcode)
            fuzz::Require(!outcome.ReturnData.isEmpty() && Trim(outcome.ReturnData) == outcome.ReturnData,
                          "a badge's id is empty or padded");
    }
    return 0;
}
