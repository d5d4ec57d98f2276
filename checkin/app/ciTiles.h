#pragma once

#include "checkin/frame/security/ciRights.h"

#include <QColor>
#include <QList>

namespace harbane::checkin {

enum class TTileID {
    StartCheckIn,
    StartCheckOut,
    ActiveRooms,
    LoginLogout,
    EventSchedule,
    ManageRooms,
    ClaimTicketOptions,
    ViewUsers,
    TeacherHelperManagement,
    Authorization,
    ActionCodes,
    FindIndividuals,
    AddVisitor,
    ReportManager,
    SystemOptions,
    SecuritySystem,
    KioskImages,
    SelfCheckIn,
    StaffCheckIn,
    SpeedCheckIn,
    CheckOutListView,
    CheckOutCardView,
    MassCheckOut,
    ManageAuthorization,
    ViewAuthorized,
    ManageIndividuals,
    AutoAuthorize,
};

/// The three groups of the main page, and the three pages that a tile opens.
enum class TTilePlace { CurrentSession, ManageEvents, ReportsAndOptions, CheckIn, CheckOut, Authorization };

struct TTileInfo
{
    TTileID ID;
    TTilePlace Place;
    QString Caption;
    QString Description;
    QString Icon;
    QRgb Color;
    /// The user needs all of them.
    QList<TRight> Rights;
    bool Hidden = false;

    bool IsAllowed(const TRights& rights) const;
};

/// Every tile of the main window, in the order in which they are shown.
QList<TTileInfo> TileTable();

QString TitleOf(TTilePlace place);

} // namespace harbane::checkin
