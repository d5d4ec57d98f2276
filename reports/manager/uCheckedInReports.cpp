/*
 * Loads the event and room choices and builds the data sets for open check-ins and for finished
 * check-outs. Both builders turn the filter into one SQL condition with bound parameters and reuse
 * it for the visit rows and for the people subqueries, so that the linked sets cover the people of
 * the same visits. The condition text and its parameters travel together: a query that gets the
 * one needs the other. The longer statements come from files whose placeholders are filled in
 * here.
 */
#include "reports/manager/uCheckedInReports.h"

#include "checkin/frame/ciAppConfig.h"
#include "common/data/VXData.h"
#include "common/labels/ciSqlFile.h"
#include "common/text/VXAges.h"
#include "reports/engine/data/uTableDataSet.h"
#include "reports/manager/uReportSystem.h"

namespace harbane::reports {
namespace {

struct TEventCategory
{
    const char* Table;
    const char* Code;
};

// The order matters: LoadEventCategoryList takes category 1 to 4 as position 0 to 3 of this table,
// so a new entry belongs at the end and needs the upper bound there raised.
constexpr TEventCategory EventCategories[] = {
    {"SUNDAYSCHL", "SS"}, {"CHACTIVITY", "CA"}, {"WORSHIP", "WS"}, {"SGROUP", "SG"}};

// Case is ignored, so a tbl_name that comes back as "worship" still gives "WS". An unknown table
// gives an empty code.
QString CodeOf(const QString& table)
{
    for (const TEventCategory& category : EventCategories)
        if (table.compare(QLatin1String(category.Table), Qt::CaseInsensitive) == 0)
            return category.Code;
    return {};
}

/// Room and event conditions, with their parameters. The ids are bound, never pasted.
struct TVisitCondition
{
    QString Where;
    TParams Params;
};

/// The columns that the conditions test.
struct TVisitColumns
{
    QString Room;
    QString Event;
};

// The aliases must be those of the statements that the condition is put into: PeopleOf and the
// checked-in file for open visits, FinishedPeopleOf and the check-out file for finished ones.
const TVisitColumns OpenVisits{"checkinevents.roomid", "events.hbeventid"};
const TVisitColumns FinishedVisits{"COLE.roomid", "CES.hbeventid"};

// Each part of the filter that is set adds one clause and its parameter. With rooms 3 and 5
// unticked and no events given, Where is " where coalesce(checkinevents.roomid, 0) not in (:rooms)
// " and Params holds just the rooms. With neither part set, both stay empty.
TVisitCondition ConditionOf(const TVisitFilter& filter, const TVisitColumns& columns = OpenVisits)
{
    QStringList clauses;
    TVisitCondition condition;
    if (!filter.UntickedRoomIDs.empty()) {
        // A missing room counts as 0, because in SQL a null is never "not in" a list, and the
        // visit of a child without a room would drop out.
        clauses.append("coalesce(" + columns.Room + ", 0) not in (:rooms)");
        const auto& rooms = filter.UntickedRoomIDs;
        condition.Params.push_back({"rooms", QVariantList(rooms.begin(), rooms.end())});
    }
    // A null is not "in" a list either, so once events are given, a visit without a schedule entry
    // is no longer kept, in spite of the left join.
    if (filter.EventIDs) {
        clauses.append(columns.Event + " in (:events)");
        condition.Params.push_back({"events", *filter.EventIDs});
    }
    // The blanks at both ends keep the text apart from the SQL around it, and CheckOutDataSets
    // searches for " where " with its blanks.
    condition.Where = clauses.isEmpty() ? QString() : " where " + clauses.join(" and ") + " ";
    return condition;
}

/// The ids of `column` of the check-ins that the condition keeps. They are gathered once, in a table of their own:
/// MariaDB would otherwise look through the whole log for each person.
QString PeopleOf(const QString& column, const TVisitCondition& condition)
{
    // The distinct gives a person with several events a single id. The column is pasted as it
    // stands, so it has to be a fixed name such as c.hbpersonid.
    return "select people.id from (select distinct " + column
           + " as id from cicheckin c inner join cicheckinevents checkinevents on checkinevents.checkinsessionid = "
             "c.checkinsessionid and checkinevents.hbpersonid = c.hbpersonid left join cieventschedule events on "
             "events.rec_id = checkinevents.eventid"
           + condition.Where + ") people";
}

/// The check-ins with the age of each person, which templates print beside the name.
THBVirtualTable WithAges(const THBQuery& visits)
{
    TFieldDefs fields = visits.Fields();
    fields.append({"AGE", TFieldKind::Text, 20});
    THBVirtualTable table(fields);
    for (const TRecord& visit : visits) {
        TRecord& row = table.CopyRecord(visit);
        // AGE was appended last, so its index is one less than the new count: after 12 query
        // fields it is index 12.
        row.SetValue(fields.size() - 1, DBDateToAgeText(visit.FieldAsString("BIRTH_DT")));
    }
    return table;
}

/// The people of the visits that were checked out in the range and that the condition keeps, gathered once as above.
QString FinishedPeopleOf(const QString& column, const TVisitCondition& condition)
{
    // The condition follows the range here, so its Where must be empty or begin with " and ", and
    // the caller must bind pstart and pend. Both ends belong to the range.
    return "select people.id from (select distinct " + column
           + " as id from cicheckoutlog COL inner join cicheckoutlogevents COLE on COLE.checkinsessionid = "
             "COL.checkinsessionid and COLE.hbpersonid = COL.hbpersonid left join cieventschedule CES on CES.rec_id = "
             "COLE.eventid where COL.checkedout >= :pstart and COL.checkedout <= :pend "
           + condition.Where + ") people";
}

} // namespace

std::vector<TEventChoice> LoadEventCategoryList(TVXData& data, int category)
{
    QStringList tables;
    if (category >= 1 && category <= 4)
        tables.append(EventCategories[category - 1].Table);
    else
        for (const TEventCategory& each : EventCategories)
            tables.append(each.Table);
    std::vector<TEventChoice> events;
    for (const TRecord& row :
         data.Query("select descs, tbl_id, tbl_name from csreftbl where tbl_name in (:tables) order by descs",
                    {{"tables", tables}}))
        events.push_back(
            {row.FieldAsString("tbl_id"), row.FieldAsString("descs"), CodeOf(row.FieldAsString("tbl_name"))});
    return events;
}

std::vector<TRoomChoice> LoadRoomList(TVXData& data)
{
    std::vector<TRoomChoice> rooms;
    for (const TRecord& row : data.Query("select rec_id, roomname from cirooms order by roomname"))
        if (!row.FieldAsString("roomname").isEmpty())
            rooms.push_back({row.FieldAsInteger("rec_id"), row.FieldAsString("roomname")});
    return rooms;
}

TDataSetList CheckedInDataSets(TVXData& data, const checkin::TAppConfiguration& config, int optionID,
                               const TVisitFilter& filter)
{
    const TVisitCondition condition = ConditionOf(filter);
    // The id after each description keeps two events or rooms of the same name apart, so that
    // their rows do not mix.
    const QString order =
        optionID < 2 ? " order by eventdesc, eventid, roomname, roomid, LAST_NAME, FIRST_NAME, ind_id " : QString();
    // QString::replace leaves the text as it is when it finds no match, so each placeholder must
    // be spelled exactly as in its file; the underscore in this one is not used for the attributes
    // below.
    const QString visits = ReadSqlFile(config.ReportsFilePath + "sql_checked_in.sqldata")
                               .replace("<ORDER_BY>", order)
                               .replace("<WHERE>", condition.Where);
    // Kept as a template: replace changes a string in place, so each of the two profile sets below
    // fills in a copy of its own.
    const QString profile = DialectSqlFile(data, config, "sql_ind_profile");
    const QString attributes = ReadSqlFile(config.ReportsFilePath + "sql_all_attributes_from_csATTR.sqldata")
                                   .replace("<WHERE>", " where upper(a.tbl_name) = 'UDF3' and a.IND_ID in ("
                                                           + PeopleOf("c.hbpersonid", condition) + ") ")
                                   .replace("<ORDER BY>", " order by a.IND_ID, a.tbl_Name, descs");

    TDataSetList dataSets = StandardDataSets(data, config);
    dataSets.Add(DataSetOf("CheckedInData", WithAges(data.Query(visits, condition.Params))));
    dataSets.Add(
        DataSetOf("ProfileData", data.Query(QString(profile).replace("<PEOPLE>", PeopleOf("c.hbpersonid", condition)),
                                            condition.Params)),
        TMasterLink{"CheckedInData", "ind_id", "ind_id"});
    dataSets.Add(DataSetOf("AttributeData", data.Query(attributes, condition.Params)),
                 TMasterLink{"CheckedInData", "ind_id", "IND_ID"});
    // The same profile statement, now for the adults: c.authorizedid gathers them, and auth_id of
    // the visit finds the matching ind_id.
    dataSets.Add(DataSetOf("AuthorizedProfileData",
                           data.Query(QString(profile).replace("<PEOPLE>", PeopleOf("c.authorizedid", condition)),
                                      condition.Params)),
                 TMasterLink{"CheckedInData", "auth_id", "ind_id"});
    return dataSets;
}

TDataSetList CheckOutDataSets(TVXData& data, const checkin::TAppConfiguration& config, int optionID,
                              const TVisitFilter& filter, const QDateTime& start, const QDateTime& end)
{
    // The leading " where " has to become " and " before the text is used anywhere below. An empty
    // condition stays empty and leaves the range as the only test.
    TVisitCondition condition = ConditionOf(filter, FinishedVisits);
    // Here the conditions follow the range.
    condition.Where.replace(" where ", " and ");
    // All three queries below receive these two along with the filter's own parameters.
    condition.Params.push_back({"pstart", start});
    condition.Params.push_back({"pend", end});
    // Both orders use the same five fields. With the event first, the people of an event stay
    // together; with the name first, the events of a person do.
    const QString order = optionID == 1
                              ? " Order by COLE.eventdesc, COLE.eventday, COLE.eventid, i.last_name, i.FIRST_NAME"
                              : " Order by i.last_name, i.FIRST_NAME, COLE.eventdesc, COLE.eventday, COLE.eventid";
    const QString visits = ReadSqlFile(config.ReportsFilePath + "sql_checked_out_events_by_daterange.sqldata")
                               .replace("<WHERE>", condition.Where)
                               .replace("<ORDER BY>", order);
    const QString profile = DialectSqlFile(data, config, "sql_ind_profile");

    TDataSetList dataSets = StandardDataSets(data, config);
    dataSets.Add(DataSetOf("CheckOutData", data.Query(visits, condition.Params)));
    dataSets.Add(DataSetOf("ProfileData", data.Query(QString(profile).replace(
                                                         "<PEOPLE>", FinishedPeopleOf("COL.hbpersonid", condition)),
                                                     condition.Params)),
                 TMasterLink{"CheckOutData", "ind_id", "ind_id"});
    // These adults come from COL.authorizedid, in the check-out log itself.
    dataSets.Add(
        DataSetOf("AuthorizedProfileData",
                  data.Query(QString(profile).replace("<PEOPLE>", FinishedPeopleOf("COL.authorizedid", condition)),
                             condition.Params)),
        TMasterLink{"CheckOutData", "auth_id", "ind_id"});
    return dataSets;
}

} // namespace harbane::reports
