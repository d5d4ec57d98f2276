/*
 * Holds the fixed table of the main window's tiles and the rule for who may use one. TileTable
 * builds the list anew on each call, with its texts translated at that moment. A row names the
 * members of TRights that it needs, and IsAllowed looks these up in the rights of a given user.
 * TitleOf supplies the heading for the place under which a tile stands.
 */
#include "checkin/app/ciTiles.h"

#include <QCoreApplication>

namespace harbane::checkin {
namespace {

// Stands in for QObject::tr, as there is no QObject here, and puts the texts under the context
// "Tiles". Without a matching translation Qt returns the text itself, so a translator has to be
// installed before the table is built.
QString tr(const char* text)
{
    return QCoreApplication::translate("Tiles", text);
}

} // namespace

bool TTileInfo::IsAllowed(const TRights& rights) const
{
    // A right is a pointer to a member of TRights, and rights.*right reads that flag for this
    // user. An empty list gives true, so LoginLogout is open to a user without any rights. Hidden
    // plays no part in the answer.
    return std::ranges::all_of(Rights, [&](TRight right) { return rights.*right; });
}

QList<TTileInfo> TileTable()
{
    using T = TTileID;
    using P = TTilePlace;
    using R = TRights;
    // Gives the last value of a row a readable name. Rows that leave it out keep the default,
    // false.
    constexpr bool hidden = true;

    // The values follow the order of TTileInfo's fields, so a new field belongs behind the
    // existing ones or in each row. Colours are 0xRRGGBB with an alpha byte of 0, which QColor
    // ignores when it is made from a QRgb. The self, staff and speed check-in tiles need
    // bStartCheckIn besides their own right, so a user without it loses these three along with
    // StartCheckIn.
    return {
        {T::StartCheckIn, P::CurrentSession, tr("Start Check In"), tr("Check into scheduled events."), "box-arrow-in-right", 0x1888C7, {&R::bStartCheckIn}},
        {T::StartCheckOut, P::CurrentSession, tr("Start Check Out"), tr("Check out individuals."), "box-arrow-right", 0x54BFED, {&R::bAccessCheckOut}},
        {T::ActiveRooms, P::CurrentSession, tr("Active Rooms"), tr("View in use rooms."), "door-open", 0x0E5478, {&R::bAccessCheckOut}},
        {T::LoginLogout, P::CurrentSession, tr("Logged Out"), tr("Log into Check In."), "lock", 0x082739, {}},

        {T::EventSchedule, P::ManageEvents, tr("Event Schedule"), tr("Manage event schedules."), "calendar-week", 0xF57C1F, {&R::bManageEvents}},
        {T::ManageRooms, P::ManageEvents, tr("Manage Rooms"), tr("Manage rooms used for events."), "building", 0xEA5A25, {&R::bManageRooms}},
        {T::ClaimTicketOptions, P::ManageEvents, tr("Claim Ticket & Drop Item Tags"), tr("Options for check out claim tickets and drop-off item tags."), "ticket-perforated", 0xEA9622, {&R::bAccessSystemOptions}},

        {T::ViewUsers, P::ReportsAndOptions, tr("View Users"), tr("View active Users."), "people", 0x149C48, {&R::bViewLoggedInUsers}, hidden},
        {T::TeacherHelperManagement, P::ReportsAndOptions, tr("Manage Helpers"), tr("Manage helpers that will staff events."), "person-hearts", 0x7C53A2, {&R::bManageHelpers}, hidden},
        {T::Authorization, P::ReportsAndOptions, tr("Authorization"), tr("Manage who can check in and out."), "person-check", 0x412164, {&R::bManageAuth}},
        {T::ActionCodes, P::ReportsAndOptions, tr("Action Codes"), tr("Manage action codes to alert staff."), "flag", 0x7C53A2, {&R::bManageActionCodes}},
        {T::FindIndividuals, P::ReportsAndOptions, tr("Find Individuals"), tr("Find individuals in Harbane"), "search", 0x90278E, {&R::bAddVisitor}},
        {T::AddVisitor, P::ReportsAndOptions, tr("Add Visitor"), tr("Add new individuals"), "person-plus", 0x6B3A96, {&R::bAddVisitor}},
        {T::ReportManager, P::ReportsAndOptions, tr("Reports"), {}, "file-earmark-bar-graph", 0x45B968, {&R::bAccessReports}},
        {T::SystemOptions, P::ReportsAndOptions, tr("Settings"), tr("System Settings"), "gear", 0x133922, {&R::bAccessSystemOptions}},
        {T::SecuritySystem, P::ReportsAndOptions, tr("User Security"), tr("Manage Check In users."), "shield-lock", 0x149C48, {&R::bManageSecurity}},
        {T::KioskImages, P::ReportsAndOptions, tr("Manage Kiosk Backgrounds"), tr("Manage kiosk backgrounds."), "images", 0x146635, {&R::bManageThemes}},

        {T::SelfCheckIn, P::CheckIn, tr("Kiosk Self Check In"), tr("Start a self serve check in kiosk."), "hand-index-thumb", 0x1888C6, {&R::bSelfCheckIn, &R::bStartCheckIn}},
        {T::StaffCheckIn, P::CheckIn, tr("Staff Check In"), tr("Staff managed check in."), "person-workspace", 0x0E5378, {&R::bStaffCheckIn, &R::bStartCheckIn}},
        {T::SpeedCheckIn, P::CheckIn, tr("Speed Check In"), tr("Quick self check in for a single event with attendance tracking."), "lightning-charge", 0xE95A24, {&R::bSpeedCheckIn, &R::bStartCheckIn}},

        {T::CheckOutListView, P::CheckOut, tr("Check Out List View"), tr("Start the staffed check out."), "list-check", 0x54BEEC, {&R::bAccessCheckOut}},
        {T::CheckOutCardView, P::CheckOut, tr("Check Out Card View"), tr("Staffed check out using a card style view."), "person-vcard", 0x082739, {&R::bAccessCheckOut}},
        {T::MassCheckOut, P::CheckOut, tr("Bulk Check Out"), tr("Staffed check out where everyone checked-in can be check out at once."), "check2-all", 0x1EA6A3, {&R::bAccessCheckOut}},

        {T::ManageAuthorization, P::Authorization, tr("Manage Authorization"), tr("Add and remove authorized individuals."), "people", 0x412163, {&R::bGloManagePassCodes}},
        {T::ViewAuthorized, P::Authorization, tr("View Authorized Individuals"), tr("View a list of all authorized individuals."), "person-lines-fill", 0x6A3A96, {&R::bViewAuth}},
        {T::ManageIndividuals, P::Authorization, tr("Manage Individuals"), tr("Manage an individual's personal authorization settings."), "key", 0xF57D20, {&R::bIndManagePasscodes}},
        {T::AutoAuthorize, P::Authorization, tr("Auto-Authorize"), tr("Auto-authorize individuals for check in/out."), "magic", 0xE95A24, {&R::bManageAuth}},
    };
}

QString TitleOf(TTilePlace place)
{
    // The titles stand in the order of TTilePlace, whose value is the index: CheckOut is 4 and
    // gives "Check Out". A place added to the enum needs its title at the same position, or the
    // index picks a wrong title or runs past the end.
    const QStringList titles{tr("Current Session"), tr("Manage Events"), tr("Reports & Options"),
                             tr("Check In"),        tr("Check Out"),     tr("Authorization")};
    return titles[qToUnderlying(place)];
}

} // namespace harbane::checkin
