/*
 * Holds the program's shared objects in one struct and wires them by reference. Members are
 * constructed from top to bottom and destroyed in reverse, so an object can rely on those declared
 * above it from its first moment to its last. The database objects are built on a TVXData that is
 * not yet connected; after connecting, InitializeAfterConnect brings them up to date.
 */
#pragma once

#include "checkin/checkin/engine/ciCheckIn.h"
#include "checkin/checkin/fingerprints/ciFingerprintSystem.h"
#include "checkin/checkin/fingerprints/ui/ciReaderWait.h"
#include "checkin/checkin/kiosk/ciKioskImages.h"
#include "checkin/checkin/labels/ciBadgeTicketData.h"
#include "checkin/checkin/labels/ciReportListLoader.h"
#include "checkin/checkin/messages/ciAlertMonitor.h"
#include "checkin/checkin/messages/ciMessageSystem.h"
#include "checkin/checkin/scan/ciScanParser.h"
#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/ciDataDictionary.h"
#include "checkin/frame/ciMessageHub.h"
#include "checkin/frame/grids/ui/ciGridLoader.h"
#include "checkin/frame/security/ciSecuritySystem.h"
#include "checkin/frame/ui/ciStyle.h"
#include "checkin/people/actioncodes/ciActionCodeSystem.h"
#include "checkin/people/authorization/ui/ciAuthorizationServices.h"
#include "checkin/people/ciMembershipSettings.h"
#include "checkin/people/lists/ciDataLists.h"
#include "checkin/people/profile/ui/ciProfileContext.h"
#include "checkin/people/search/ciProfileLoader.h"
#include "common/data/VXData.h"
#include "common/ui/dialogs/VXPopMessageBox.h"
#include "common/ui/dialogs/VXWait.h"

namespace harbane::checkin {

/// The objects that live as long as the program, each after those that it needs. Making them touches no database.
struct TLoader
{
    TLoader();

    /// Loads what the objects keep of the database, after each connection.
    void InitializeAfterConnect();

    // Put together anew for each caller from members that live as long as TLoader.
    TGridSources GridSources() { return {Data, DataDictionary, AppConfig, WaitSystem}; }
    TProfileContext ProfileContext();
    TAuthorizationServices AuthorizationServices();

    TAppStyle Style;
    TMessageHub Hub;
    TWaitSystem WaitSystem;
    TAppConfiguration AppConfig;
    // The one connection that the systems below share. It and AppConfig must stay above them,
    // since their constructors receive both.
    TVXData Data;
    TTOLMDBSettings DBSettings{HB8DatabaseSection};
    TSecuritySystem SecuritySystem{Data, AppConfig};
    TDataDictionary DataDictionary;
    THBSettings HBSettings;
    // Its ShowProfile callback is set in the constructor's body, when all members exist.
    THBProfileLoader ProfileLoader;
    TVXPopMessageBox PopMessageBox;

    TActionCodeSystem ActionCodeSystem{Data};
    TDataLists DataLists;
    TEventInformation EventInformation{Data, AppConfig};
    TIndividualSystem IndividualSystem{Data, AppConfig, DataDictionary, EventInformation};
    TRooms Rooms{Data};
    TKioskImageSystem KioskImageSystem{Data};
    TClaimTicketDropItemData ClaimTicketSettings;
    TReportLoader ReportLoader{Data, AppConfig};
    // Needs the claim ticket settings and the report loader, so it follows both.
    TBadgeTicketData Labels{Data, AppConfig, ClaimTicketSettings, ReportLoader};
    TCheckInMessageSystem MessageSystem;
    TAlertMonitor AlertMonitor{Data};
    TReaderWait ReaderWait;
    // The callback lets ReaderWait work while the fingerprint system waits. ReaderWait is declared
    // first and therefore outlives its user.
    TFingerprintSystem Fingerprints{Data, [this] { ReaderWait.Pump(); }};
    // Holds plain addresses of members above and owns none of them.
    TCheckInServices CheckInServices{
        .Labels = &Labels, .ETickets = &MessageSystem, .Alerts = &AlertMonitor, .Fingerprints = &Fingerprints};
    // Takes the services just assembled, so it has to come after them; the scan handler in turn
    // needs this system.
    TCheckInSystem CheckInSystem{
        {Data, AppConfig, Hub, IndividualSystem, EventInformation, Rooms, ClaimTicketSettings, CheckInServices}};
    TScannedDataHandler ScannedDataHandler{CheckInSystem};
    // Starts out without callbacks; the constructor of TLoader fills them in.
    TCheckInFrameServices CheckInFrameServices;
};

} // namespace harbane::checkin
