/*
 * Ends check-ins by copying their rows from cicheckin and cicheckinevents to the log tables and
 * then deleting them. Both check-outs go through MoveToLogs and do their look-ups and changes
 * inside one TryWrite, so the decision and the move belong together. CheckOutIndividual also tests
 * the authorisation, stores a signature and reports an earlier check-out. CheckOutIndividualPlain
 * works through a list in portions and counts what was no longer open.
 */
#include "checkin/checkin/checkout/ciCheckOut.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/people/ciTryWrite.h"
#include "common/data/VXData.h"
#include "common/system/VXClock.h"

#include <QSet>

namespace harbane::checkin {
namespace {

/// Keeps a statement's list of values well within what either back end takes.
constexpr qsizetype VisitsPerStatement = 250;

// The two can differ in size: a visit with two event rows has two record ids but counts as one
// visit.
struct TOpenRows
{
    QVariantList RecordIDs;
    QSet<TCheckOutKey> Visits;
};

/// The rows that cicheckin, or cicheckinevents, has for these visits.
TOpenRows FindOpenRows(TVXData& data, const QString& table, const TCheckOutList& visits)
{
    QStringList people;
    for (const TCheckOutKey& visit : visits)
        people += visit.IndID;
    const QSet<TCheckOutKey> wanted(visits.begin(), visits.end());

    TOpenRows found;
    // The statement selects by person alone, so it also returns rows of the same person's other
    // sessions. For somebody open in sessions A and B, of which only A is wanted, the test below
    // drops the row of B.
    for (const TRecord& row :
         data.Query("select rec_id, hbpersonid, checkinsessionid from " + table + " where hbpersonid in (:people)",
                    {{"people", people}})) {
        const TCheckOutKey visit{row.FieldAsString("hbpersonid"), row.FieldAsString("checkinsessionid")};
        if (wanted.contains(visit)) {
            found.RecordIDs += row.FieldAsInteger("rec_id");
            found.Visits += visit;
        }
    }
    return found;
}

} // namespace

TCheckOutResult TCheckOut::CheckOutIndividual(const TCheckOutKey& visit, const TPickUp& pickUp)
{
    TCheckOutResult result;
    const bool saved = TryWrite(FData, [&] {
        // Comes before the authorisation, so somebody who has already left is reported as out,
        // whoever is asking.
        if (FindOpenRows(FData, "cicheckin", {visit}).Visits.isEmpty()) {
            result = EarlierCheckOut(visit);
        } else if (!pickUp.Unchecked && !MayCollect(pickUp.AuthID, visit.IndID)) {
            result.Outcome = TCheckOutOutcome::NotAuthorized;
        } else {
            MoveToLogs({visit}, pickUp.AuthID, Now());
            if (!pickUp.Signature.isEmpty())
                StoreSignature(visit.SessionID, pickUp.Signature);
            result.Outcome = TCheckOutOutcome::Done;
        }
    });
    // The lambda may have set Done before the write failed, so its result is dropped for a fresh
    // one, which says Failed.
    return saved ? result : TCheckOutResult{};
}

std::optional<int> TCheckOut::CheckOutIndividualPlain(TCheckOutList list)
{
    // Done before anything is counted; otherwise the entries without an id would be reported as
    // already out.
    list.removeIf([](const TCheckOutKey& visit) { return visit.IndID.isEmpty() || visit.SessionID.isEmpty(); });

    int moved = 0;
    const bool saved = TryWrite(FData, [&] {
        // Taken once, so that all portions carry the same check-out time.
        const QDateTime time = Now();
        // A list of 600 goes in portions of 250, 250 and 100, as mid() stops at the end of the
        // list. They share one write, so a failure in the last portion also undoes the first two.
        for (qsizetype first = 0; first < list.size(); first += VisitsPerStatement)
            moved += MoveToLogs(list.mid(first, VisitsPerStatement), {}, time);
    });
    // With 10 visits in the list and 7 moved, 3 had been checked out before.
    return saved ? std::optional(int(list.size()) - moved) : std::nullopt;
}

bool TCheckOut::MayCollect(const QString& authID, const QString& indID) const
{
    // An empty adult is refused without a query.
    return !authID.isEmpty()
           && FData.Exists(
               "select 1 from ciauthorized where authpersonid = :adult and hbpersonid = :person and authorized = 1",
               {{"adult", authID}, {"person", indID}});
}

bool TCheckOut::SignatureNeeded(const QString& sessionID) const
{
    // An event that is no longer in the schedule drops out of the inner join and asks for no
    // signature.
    return FData.Exists("select 1 from cicheckinevents e inner join cieventschedule s on s.rec_id = e.eventid"
                        " where e.checkinsessionid = :session and s.usesignature = 1",
                        {{"session", sessionID}});
}

int TCheckOut::MoveToLogs(const TCheckOutList& visits, const QString& authID, const QDateTime& time)
{
    const TOpenRows checkIns = FindOpenRows(FData, "cicheckin", visits);
    // Searches only the visits that are still open in cicheckin. Event rows of any other visit are
    // neither logged nor deleted.
    const TOpenRows events = FindOpenRows(FData, "cicheckinevents", checkIns.Visits.values());
    // The adult is bound as null when there is none, because coalesce passes over nulls only and
    // then takes the authorizedid of the check-in. An empty text would replace it.
    const TParams params{{"checkins", checkIns.RecordIDs},
                         {"events", events.RecordIDs},
                         {"adult", authID.isEmpty() ? QVariant() : authID},
                         {"time", time},
                         {"station", FConfig.WorkStationName},
                         {"user", FConfig.UserID}};

    FData.Execute("insert into cicheckoutlog (hbfamilyid, hbpersonid, securitycode, authorizedid, authlevel, checkedin,"
                  " checkedout, checkinsessionid, checkedinby, kioskname, kiosknote, kioskcheckout, checkedoutby)"
                  " select hbfamilyid, hbpersonid, securitycode, coalesce(:adult, authorizedid), authlevel, checkedin,"
                  " :time, checkinsessionid, checkedinby, kioskname, kiosknote, :station, :user"
                  " from cicheckin where rec_id in (:checkins)",
                  params);
    // An event that has left the schedule meanwhile is still logged, by its number.
    FData.Execute("insert into cicheckoutlogevents"
                  " (hbpersonid, eventdesc, eventday, eventid, roomid, starttime, endtime, checkinsessionid)"
                  " select e.hbpersonid, coalesce(s.eventdesc, ''), s.eventday, e.eventid, e.roomid,"
                  " coalesce(s.starttime, ''), coalesce(s.endtime, ''), e.checkinsessionid"
                  " from cicheckinevents e left join cieventschedule s on s.rec_id = e.eventid"
                  " where e.rec_id in (:events)",
                  params);
    // Must follow both inserts, which read the rows deleted here. Deleting by record id takes
    // exactly the rows that were found above.
    FData.Execute("delete from cicheckin where rec_id in (:checkins)", params);
    FData.Execute("delete from cicheckinevents where rec_id in (:events)", params);
    // Counts visits, not rows, to be comparable with the length of the caller's list.
    return int(checkIns.Visits.size());
}

/// A session keeps its first signature. The look-up under the write lock sees to it where no unique key does.
void TCheckOut::StoreSignature(const QString& sessionID, const QByteArray& signature)
{
    if (!FData.Exists("select 1 from cicheckoutsignlog where sessionid = :session", {{"session", sessionID}})) {
        FData.Execute(FData.Dialect().InsertIgnore()
                          + " cicheckoutsignlog (sessionid, signature) values (:session, :signature)",
                      {{"session", sessionID}, {"signature", signature}});
    }
}

TCheckOutResult TCheckOut::EarlierCheckOut(const TCheckOutKey& visit) const
{
    const auto log = FData.QueryRow("select checkedout, kioskcheckout from cicheckoutlog"
                                    " where hbpersonid = :person and checkinsessionid = :session order by rec_id desc",
                                    {{"person", visit.IndID}, {"session", visit.SessionID}});
    // A visit that is neither open nor in the log still counts as out, but with no time and no
    // station.
    if (!log)
        return {TCheckOutOutcome::AlreadyOut};
    return {TCheckOutOutcome::AlreadyOut, log->FieldAsDateTime("checkedout"), log->FieldAsString("kioskcheckout")};
}

} // namespace harbane::checkin
