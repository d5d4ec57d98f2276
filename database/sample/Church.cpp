/*
 * Writes the invented church itself: its address, pick lists, rooms, events and kiosk background.
 * TChurchWriter runs these steps once, in a fixed order, and collects the codes and record numbers
 * in a TChurch for the writers of people and check-in rows. The lists come before the events,
 * which reuse one of their codes. Several list positions carry meaning elsewhere, so their entries
 * must not be reordered freely.
 */
#include "database/sample/Church.h"

#include "database/sample/Families.h"
#include "database/sample/Pictures.h"

#include <QTime>

#include <algorithm>

namespace harbane::sample {
namespace {

// Days count from 0, which also serves as the index into ChildCare.
constexpr int Sunday = 0;
constexpr int Wednesday = 3;

constexpr int At(int hour, int minute = 0)
{
    // Minutes since midnight: At(9, 30) is 570 and At(23, 59) is 1439.
    return hour * 60 + minute;
}

QString ClockText(int minutes)
{
    // 570 becomes "09:30 AM" and 0 becomes "12:00 AM". The C locale keeps this form the same on
    // every system. The minutes must be below 1440, or QTime is invalid and the text empty.
    return QLocale::c().toString(QTime(minutes / 60, minutes % 60), u"hh:mm AP");
}

// WriteEvents fills this by position, so the order of the fields matters. Rooms needs at least one
// entry, because AddEvent takes the first as the event's main room.
struct TEventPlan
{
    QString Code;
    QString Type;
    QString Name;
    int Day = Sunday;
    int StartMin = 0;
    int EndMin = 0;
    std::vector<int> Rooms;
    bool ClaimTicket = true;
    bool Signature = false;
    int Staff = 0;
};

// Holds what the steps share: the connection, the room scale, the last code given out and the
// TChurch being filled. Write is meant to be called once per object, as a second call would append
// to the same lists.
class TChurchWriter
{
public:
    // Rooms grow with the sample by integer division: 249 people give a scale of 1, 250 give 2 and
    // 1000 give 5.
    TChurchWriter(TVXData& data, int people) : FData(data), FRoomScale(1 + people / 250) {}

    TChurch Write()
    {
        WriteOrganisation();
        WriteLists();
        WriteEvents();
        FData.InsertRow("cithemes", {{"defaultimg", 1}, {"imagefile", KioskBackground()}});
        return FChurch;
    }

private:
    void WriteOrganisation();
    void WriteLists();
    void WriteEvents();
    QString AddValue(const QString& list, const QString& text);
    int AddRoom(const QString& name, const QString& number, const QString& description, int places);
    TEvent AddEvent(const TEventPlan& plan);

    TVXData& FData;
    int FRoomScale;
    qint64 FLastCode = 5300'0000'0000'0000;
    TChurch FChurch;
};

void TChurchWriter::WriteOrganisation()
{
    FData.Execute("update cssysmst set org_name = 'Fairhaven Community Church', addr1 = '100 Chapel Hill Road', "
                  "city = 'Fairhaven', state = 'IL', zip = '62901', country = 'United States', "
                  "phone = '(618) 555-0100', email = 'office@example.org', website = 'www.example.org'");
    // The state comes from the reference rows, so the schema scripts must have run before.
    const QVariant state = FData.QueryValue("select tbl_id from csreftbl where tbl_name = 'STATE' and descs = 'IL'");
    for (const TTown& town : Towns())
        FData.InsertRow("cszip", {{"zip_cd", town.Zip}, {"city_id", AddValue("CITY", town.Name)}, {"state_id", state}});
}

void TChurchWriter::WriteLists()
{
    // Order matters: WriteCare gives the first allergy to a fixed person and pairs it with the
    // last.
    for (const char* text : {"Peanuts", "Bee Stings", "Dairy", "Eggs", "Gluten", "Latex", "Penicillin", "Tree Nuts"})
        FChurch.Allergies << AddValue("UDF3", text);
    // "Young Adults" must stay last, because WriteEvents takes its code with last().
    for (const char* text : {"Men's Breakfast", "Parents' Café", "Young Adults"})
        FChurch.SmallGroups << AddValue("SGROUP", text);
    for (const char* text : {"Choir", "Food Pantry", "Welcome Team"})
        FChurch.Activities << AddValue("CHACTIVITY", text);

    const auto addReference = [this](int type, const char* text, int printTag) {
        return FData.InsertRow("cireference", {{"typeid", type}, {"description", text}, {"checked", printTag}});
    };
    for (const char* text : {"Hearing Aid", "Asthma Inhaler", "Needs a Quiet Corner", "Potty Training", "Wheelchair"})
        FChurch.Needs.push_back(addReference(1, text, 0));
    // A braced list is evaluated from left to right, so the diaper bag is inserted first and is
    // the front item that WriteCare relies on.
    FChurch.Items = {addReference(4, "Diaper Bag", 1), addReference(4, "Bottle", 1), addReference(4, "Car Seat", 1),
                     addReference(4, "Blanket", 0)};

    const auto addCode = [this](const char* code, const char* text, int active) {
        return FData.InsertRow("ciactioncodes", {{"code", code}, {"description", text}, {"active", active}});
    };
    FChurch.ActionCodes = {addCode("EPI", "Carries an adrenaline pen", 1), addCode("CUS", "Custody order on file", 1),
                           addCode("NP", "No photographs", 1), addCode("BUS", "Rides the church bus", 0)};
}

void TChurchWriter::WriteEvents()
{
    const int sanctuary = AddRoom("Sanctuary", "100", "Main building", 300);
    const int nursery = AddRoom("Nursery", "101", "Ground floor, by the lobby", 14);
    const int littleLambs = AddRoom("Little Lambs", "102", "Ground floor, garden side", 20);
    const int explorers = AddRoom("Explorers", "201", "Upstairs, east wing", 25);
    const int pathfinders = AddRoom("Pathfinders", "202", "Upstairs, east wing", 25);
    const int loft = AddRoom("The Loft", "301", "Above the hall", 40);
    const int hall = AddRoom("Fellowship Hall", "110", "Across the courtyard", 120);

    const auto sundayClass = [this](const QString& name, std::vector<int> rooms) {
        // Each class adds its own SUNDAYSCHL value and runs from minute 570 to 660. Ticket,
        // signature and staff keep their defaults unless changed below.
        return TEventPlan{AddValue("SUNDAYSCHL", name), "SS", name, Sunday, At(9, 30), At(11), std::move(rooms)};
    };
    // The first room listed becomes the main one. Little Lambs is shared with the preschool class.
    TEventPlan babies = sundayClass("Nursery", {nursery, littleLambs});
    babies.Signature = true;
    babies.Staff = 2;
    const TEventPlan preschool = sundayClass("Preschool", {littleLambs});
    const TEventPlan elementary = sundayClass("Children's Church", {explorers, pathfinders});
    TEventPlan youth = sundayClass("Youth Group", {loft});
    youth.ClaimTicket = false;
    // This order must match the age limits in SundayEvent: up to 2, 5, 12 and 18.
    FChurch.Classes = {AddEvent(babies), AddEvent(preschool), AddEvent(elementary), AddEvent(youth)};

    const QString worship = AddValue("WORSHIP", "Morning Worship");
    FChurch.Worship = AddEvent({worship, "WS", "Morning Worship", Sunday, At(9, 30), At(11), {sanctuary}, false});
    const QString club = AddValue("CHACTIVITY", "Kids' Club");
    AddEvent({club, "CA", "Kids' Club", Wednesday, At(18, 30), At(20), {explorers, pathfinders}});
    // Reuses the code of the small group made in WriteLists instead of adding a second value.
    AddEvent({FChurch.SmallGroups.last(), "SG", "Young Adults", Wednesday, At(19), At(21), {loft}, false});

    // So that a kiosk has something to offer whenever it is tried.
    const QString care = AddValue("CHACTIVITY", "Child Care");
    // The day advances with the array, so ChildCare[3] is Wednesday's event, as WriteKioskSettings
    // expects. All of them share one code and the hall, and run from minute 0 to 1439.
    for (int day = Sunday; TEvent & event : FChurch.ChildCare)
        event = AddEvent({care, "CA", "Child Care", day++, At(0), At(23, 59), {hall}});

    FData.Execute("update cirooms set alert = 1 where rec_id = :room", {{"room", nursery}});
    // Picks the user with the lowest record number, which is why the administrator is added before
    // the sample. Without any user this inserts nothing.
    FData.Execute("insert into ciroomalertstaff (roomid, staffid) "
                  "select :room, rec_id from csuser order by rec_id limit 1",
                  {{"room", nursery}});
}

QString TChurchWriter::AddValue(const QString& list, const QString& text)
{
    // Raised before use, so the first code ends in 1. One counter serves all lists, which keeps
    // the codes distinct across them.
    QString code = SixteenDigits(++FLastCode);
    FData.InsertRow("csreftbl", {{"loc_id", "000"}, {"tbl_name", list}, {"tbl_id", code}, {"descs", text}});
    return code;
}

int TChurchWriter::AddRoom(const QString& name, const QString& number, const QString& description, int places)
{
    // The threshold is four fifths, rounded down. Multiplying first matters in integers: 14 places
    // give 56 / 5 = 11, whereas 4 / 5 alone would be 0.
    const int capacity = places * FRoomScale;
    return FData.InsertRow("cirooms", {{"roomname", name},
                                       {"identifier", number},
                                       {"description", description},
                                       {"capacity", capacity},
                                       {"threshold", capacity * 4 / 5}});
}

TEvent TChurchWriter::AddEvent(const TEventPlan& plan)
{
    // min() over no rows is null, which toInt turns into 0; the event then uses no badge.
    const int badge = FData.QueryValue("select min(reportid) from csreportlist where categoryid = 44").toInt();
    const int id = FData.InsertRow("cieventschedule", {{"hbeventid", plan.Code},
                                                       {"hbeventtype", plan.Type},
                                                       {"eventday", plan.Day},
                                                       {"eventdesc", plan.Name},
                                                       {"starttime", ClockText(plan.StartMin)},
                                                       {"endtime", ClockText(plan.EndMin)},
                                                       {"startmin", plan.StartMin},
                                                       {"endmin", plan.EndMin},
                                                       {"usebadge", badge != 0},
                                                       {"badgeid", badge},
                                                       {"badgepercount", 1},
                                                       {"useclaim", plan.ClaimTicket},
                                                       {"usesignature", plan.Signature},
                                                       {"staffcount", plan.Staff}});
    // Rooms are numbered from 1 in the order of the plan.
    for (int order = 0; const int room : plan.Rooms)
        FData.InsertRow("cieventrooms", {{"eventid", id}, {"roomid", room}, {"eventorder", ++order}});
    return {id, plan.Rooms.front(), plan.Code, plan.Type, plan.Name, ClockText(plan.StartMin), ClockText(plan.EndMin)};
}

} // namespace

const TEvent& TChurch::SundayEvent(int age) const
{
    static constexpr std::array oldest{2, 5, 12, 18};
    // Finds the first limit that is not below the age: 2 gives index 0, 3 gives 1 and 18 gives 3.
    // At 19 the index is 4, past the four classes, so adults go to worship.
    const auto index = static_cast<size_t>(std::ranges::lower_bound(oldest, age) - oldest.begin());
    return index < Classes.size() ? Classes.at(index) : Worship;
}

TChurch WriteChurch(TVXData& data, int people)
{
    // Each call starts a new writer and so the same codes again, which is why one database takes
    // one church.
    return TChurchWriter(data, people).Write();
}

} // namespace harbane::sample
