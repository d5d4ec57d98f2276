/*
 * Finds open check-ins for the check-out desk and collects the keys that a reader sends. The
 * searches run statements from files through Load, and FillCheckOutTable brings every result into
 * the same columns, one row for each visit. TOpenCheckIn::FromRow reads such a row back by column
 * name, so EmptyTable, the filling and FromRow have to change together. LoadEventLines fetches the
 * events for a finished table under the same keys. TCheckOutKeyBuffer turns key presses into a
 * scan, and the scan's Find chooses between the key fob and the security code search.
 */
#include "checkin/checkin/checkout/ciCheckOutSearch.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/people/ciPersonNames.h"
#include "common/data/VXData.h"
#include "common/labels/ciSqlFile.h"
#include "common/text/VXDates.h"
#include "common/text/VXStrings.h"

#include <QRegularExpression>
#include <QSet>

namespace harbane::checkin {
namespace {

constexpr qsizetype SecurityCodeLength = 6;
// Counts the leading equals sign, so a fob scan is complete after 19 more characters.
constexpr qsizetype KeyFobScanLength = 20;
constexpr qsizetype KeyFobCodeLength = 18;

// Tries the text against the first and last name together, the preferred name and the last name
// alone. The first form lets a text with a space in it match.
bool NameStartsWith(const TRecord& row, const QString& text)
{
    const QString last = row.FieldAsString("last_name");
    return std::ranges::any_of(
        std::array{row.FieldAsString("first_name") + ' ' + last, row.FieldAsString("prefername"), last},
        [&](const QString& name) { return name.startsWith(text, Qt::CaseInsensitive); });
}

} // namespace

TOpenCheckIn TOpenCheckIn::FromRow(const TRecord& row)
{
    return {.Key = {row.FieldAsString("HBRECID"), row.FieldAsString("SESSIONID")},
            .Name = row.FieldAsString("Name"),
            .SecurityCode = row.FieldAsString("SECCODE"),
            .AuthID = row.FieldAsString("AUTHID"),
            .CheckedInBy = row.FieldAsString("CheckedInBy"),
            .CheckInTime = row.FieldAsDateTime("CheckInTime")};
}

QString CheckOutTimeText(const QDateTime& time)
{
    return SafeFormatDateTime("mm/dd/yyyy hh:nn:ss ampm", time);
}

// FillCheckOutTable appends its values by position, so the order of the columns here is binding.
THBVirtualTable TCheckedInSearch::EmptyTable()
{
    using enum TFieldKind;
    return THBVirtualTable({{"SecurityCode", Text, 20},
                            {"Name", Text, 61},
                            {"CheckedInBy", Text, 61},
                            {"CheckInTime", DateTime, 22},
                            {"ID", Text, 16},
                            {"FAMILYID", Text, 16},
                            {"HBRECID", Text, 16},
                            {"SECCODE", Text, 20},
                            {"AUTHID", Text, 20},
                            {"SESSIONID", Text, 20}});
}

THBVirtualTable TCheckedInSearch::LoadAllCheckedIn() const
{
    return Load("sql_select_all_checked_in.sqldata");
}

THBVirtualTable TCheckedInSearch::LoadCheckedInByRoom(int roomID) const
{
    // The name has to be that of the parameter in the statement file; the same goes for the
    // searches below.
    return Load("sql_select_checked_in_by_room.sqldata", "proomid", roomID);
}

THBVirtualTable TCheckedInSearch::LoadCheckedInByEvent(int eventID) const
{
    return Load("sql_select_checked_in_by_event.sqldata", "pEventID", eventID);
}

THBVirtualTable TCheckedInSearch::LoadCheckedInByCode(const QString& securityCode) const
{
    return Load("sql_select_checked_in_by_code.sqldata", "pseccode", securityCode);
}

THBVirtualTable TCheckedInSearch::LoadCheckedInByKeyFob(const QString& code) const
{
    // Everybody who has no fob has the empty code.
    const QString trimmed = Trim(code);
    return trimmed.isEmpty() ? EmptyTable() : Load("sql_select_checked_in_by_keyfob.sqldata", "pkeyfobcode", trimmed);
}

THBVirtualTable TCheckedInSearch::LoadCheckedInByName(const QString& text) const
{
    const QString start = Trim(text);
    // Puts an exclamation mark before each character that LIKE would treat specially, and before
    // the mark itself: a_b becomes a!_b. The statement has to name it as the escape character.
    QString pattern = QString(start).replace(QRegularExpression("([!%_])"), R"(!\1)");

    // SQLite knows the cases of ASCII letters only, so any other is left open in the statement and compared here.
    TRowFilter matches;
    if (!FData.RDBMS()) {
        // Comes after the escaping, so these underscores remain wildcards. A typed "é" becomes "_"
        // and lets any character through, which the filter then compares without regard to case.
        pattern.replace(QRegularExpression(R"([^\x00-\x7f])"), "_");
        matches = [&](const TRecord& row) { return NameStartsWith(row, start); };
    }
    return Load("sql_select_all_checked_in_by_name.sqldata", "pval", pattern + '%', matches);
}

THBVirtualTable TCheckedInSearch::Load(const QString& sqlFile, const QString& name, const QVariant& value,
                                       const TRowFilter& matches) const
{
    return FillCheckOutTable(FData.Query(ReadSqlFile(FConfig.SQLFolder + sqlFile), {{name, value}}), matches);
}

THBVirtualTable TCheckedInSearch::FillCheckOutTable(const THBVirtualTable& query, const TRowFilter& matches) const
{
    THBVirtualTable table = EmptyTable();
    QSet<TCheckOutKey> listed;
    for (const TRecord& row : query) {
        const TCheckOutKey key{row.FieldAsString("HBPersonID"), row.FieldAsString("CheckInSessionID")};
        // A further row for a listed visit is dropped. A row that the filter rejects is not marked
        // as listed, so a later row of that visit can still be taken.
        if (listed.contains(key) || (matches && !matches(row)))
            continue;
        listed += key;
        const QString code = row.FieldAsString("SecurityCode");
        // In the order of EmptyTable. The code goes in twice, for SecurityCode and SECCODE, and
        // FAMILYID stays null.
        table.Append({code, GetPreferredDisplayName(row, FConfig.UsePreferredName),
                      GetAuthPreferredDisplayName(row, FConfig.UsePreferredName), row.FieldAsDateTime("CheckedIn"),
                      row.FieldAsString("CHECKID"), QVariant(), key.IndID, code, row.FieldAsString("AuthorizedID"),
                      key.SessionID});
    }
    return table;
}

QHash<TCheckOutKey, QStringList> TCheckedInSearch::LoadEventLines(const THBVirtualTable& table) const
{
    QStringList people;
    for (const TRecord& row : table)
        people += row.FieldAsString("HBRECID");

    QHash<TCheckOutKey, QStringList> lines;
    // Selects by person, so the result can also hold lines for sessions that are not in the table;
    // the session in the key keeps them apart. The left joins keep an event whose schedule entry
    // or room is gone.
    for (const TRecord& row :
         FData.Query("select e.hbpersonid, e.checkinsessionid, s.eventdesc, s.starttime, s.endtime,"
                     " r.roomname from cicheckinevents e"
                     " left join cieventschedule s on s.rec_id = e.eventid"
                     " left join cirooms r on r.rec_id = e.roomid"
                     " where e.hbpersonid in (:people) order by s.startmin, e.rec_id",
                     {{"people", people}})) {
        lines[{row.FieldAsString("hbpersonid"), row.FieldAsString("checkinsessionid")}] +=
            Trim(row.FieldAsString("eventdesc") + ' ' + row.FieldAsString("starttime") + '-'
                 + row.FieldAsString("endtime") + ' ' + row.FieldAsString("roomname"));
    }
    return lines;
}

THBVirtualTable TCheckOutKeyBuffer::TScan::Find(const TCheckedInSearch& search) const
{
    // The two kinds of code are looked up by different statements, so the kind has to travel with
    // the code.
    return KeyFob ? search.LoadCheckedInByKeyFob(Code) : search.LoadCheckedInByCode(Code);
}

std::optional<TCheckOutKeyBuffer::TScan> TCheckOutKeyBuffer::KeyPressed(QChar key)
{
    // What a reader sends after a code would otherwise begin the next one.
    if (key == '?' || key.category() == QChar::Other_Control)
        return std::nullopt;
    // An equals sign begins a fob scan and discards what was typed before it, so it can only stand
    // at the start of the buffer.
    if (key == '=')
        FKeys.clear();
    FKeys += key;

    const bool keyFob = FKeys.startsWith('=');
    // The sixth key completes a security code, but a buffer that begins with an equals sign waits
    // for twenty.
    if (FKeys.size() < (keyFob ? KeyFobScanLength : SecurityCodeLength))
        return std::nullopt;
    // Empties the buffer, so that the next key starts a new code. Of the 20 characters of a fob
    // scan the last 18 are kept, which drops the equals sign and the one after it; a code of six
    // is shorter than that and stays whole.
    return TScan{keyFob, std::exchange(FKeys, {}).right(KeyFobCodeLength)};
}

} // namespace harbane::checkin
