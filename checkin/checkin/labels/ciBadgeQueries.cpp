/*
 * Reads from the database what a person's labels show: the events of a session, the texts for the
 * badge and the items to tag. LoadPersonEventFlags has to run first, as LoadBadgeTexts takes over
 * its event lines unchanged and adds three comma-separated lists.
 */
#include "checkin/checkin/labels/ciBadgeQueries.h"

#include "checkin/people/lists/ciReferenceLists.h"
#include "common/data/VXData.h"

namespace harbane::checkin {
namespace {

/// Each once: churches' data has repeated rows, and a badge has no room for them.
QStringList TextsOf(const THBQuery& rows)
{
    QStringList texts;
    for (const TRecord& row : rows)
        texts.append(ValueAsString(row.Value(0)));
    texts.removeDuplicates();
    return texts;
}

} // namespace

TPersonEvents LoadPersonEventFlags(TVXData& data, const QString& indID, const QString& sessionID)
{
    // Left joins keep a check-in whose event or room row is gone; the missing fields come back as
    // null.
    const QString sql = R"(
        select e.eventdesc, e.starttime, e.endtime, e.usebadge, e.badgeid, e.badgepercount, e.useclaim, r.roomname
        from cicheckinevents c
        left join cieventschedule e on e.rec_id = c.eventid
        left join cirooms r on r.rec_id = c.roomid
        where c.hbpersonid = :person and c.checkinsessionid = :session
        order by e.startmin, c.rec_id)";

    TPersonEvents events;
    for (const TRecord& row : data.Query(sql, {{"person", indID}, {"session", sessionID}})) {
        // Only the first event with a badge counts. If the events in order of start have the badge
        // ids 0, 12 and 15, all with usebadge set, 12 is taken with its own count and 15 is
        // ignored.
        if (events.BadgeID == 0 && row.FieldAsBoolean("usebadge") && row.FieldAsInteger("badgeid") > 0) {
            events.BadgeID = row.FieldAsInteger("badgeid");
            events.BadgePerCount = row.FieldAsInteger("badgepercount");
        }
        events.PrintClaim |= row.FieldAsBoolean("useclaim");
        // One arg() call fills all four places in a single pass, so a "%1" within an event's name
        // stays as it is.
        events.Lines += QString("%1 %2-%3 %4\r\n")
                            .arg(row.FieldAsString("eventdesc"), row.FieldAsString("starttime"),
                                 row.FieldAsString("endtime"), row.FieldAsString("roomname"));
    }
    return events;
}

TBadgeTexts LoadBadgeTexts(TVXData& data, const QString& indID, const TPersonEvents& events)
{
    const QString allergies = R"(
        select r.descs from csattr a inner join csreftbl r on r.tbl_id = a.tbl_id
        where a.ind_id = :person and a.tbl_name in (:names) and r.tbl_name in (:names)
        order by r.descs)";
    const QString needs = R"(
        select r.description from ciattributes a inner join cireference r on r.rec_id = a.referenceid
        where a.hbpersonid = :person and r.typeid = :need
        order by r.description)";
    const QString actionCodes = R"(
        select c.code from ciactioncodelookup l inner join ciactioncodes c on c.rec_id = l.codeid
        where l.hbpersonid = :person and c.active = 1
        order by c.code)";

    // One set serves the three queries, though each uses only some of its names, so Query must
    // accept parameters that a statement doesn't mention.
    const TParams params{
        {"person", indID}, {"names", AllergyTableSpellings}, {"need", int(TReferenceKind::SpecialNeed)}};
    const auto listOf = [&](const QString& sql) { return TextsOf(data.Query(sql, params)).join(','); };
    // The order must match the fields of TBadgeTexts, which are filled by position.
    return {events.Lines, listOf(allergies), listOf(needs), listOf(actionCodes)};
}

QStringList LoadTaggedItems(TVXData& data, const QString& indID)
{
    QStringList items;
    for (const TReferenceItem& item : LoadPersonReferenceItems(data, indID, TReferenceKind::DropOffItem)) {
        if (item.Checked)
            items.append(item.Description);
    }
    return items;
}

} // namespace harbane::checkin
