/*
 * Lists the adults who hold at least one granted authorisation with their means of identification,
 * and assigns, removes and exports pass codes in bulk. Assigning and removing each run as one
 * TryWrite over the whole list of people. Uniqueness is checked in memory against a set read at
 * the start and extended with every code handed out.
 */
#include "checkin/people/authorization/ciSelfCheckInMethods.h"

#include "checkin/people/ciTryWrite.h"

#include <QSet>

namespace harbane::checkin {
namespace {

/// Pass codes are found in any letter case, so they are compared upper-case.
QSet<QString> TakenPassCodes(TVXData& data)
{
    QSet<QString> taken;
    for (const TRecord& row : data.Query("select passcode from ciindividuals where passcode is not null"))
        taken.insert(row.FieldAsString("passcode").trimmed().toUpper());
    return taken;
}

QByteArray CsvLine(const QStringList& values)
{
    QStringList quoted;
    // Taken by value because replace() changes the string in place. A value of 5" becomes "5""" in
    // the file.
    for (QString value : values)
        quoted << '"' + value.replace('"', "\"\"") + '"';
    return quoted.join(',').toUtf8() + "\r\n";
}

} // namespace

THBQuery LoadSelfCheckInMethods(TVXData& data)
{
    // Choosing the adults with "in" keeps someone authorised for five people from appearing five
    // times. The left join keeps adults without a ciindividuals row, whose codes are then NULL.
    return data.Query(
        "select i.ind_id as authpersonid, i.family_id, i.first_name, i.prefername, i.mid_name, i.last_name,"
        " i.env_no, i.email1, c.passcode, c.keyfobcode,"
        " case when exists (select 1 from cifingerprints f where f.hbpersonid = i.ind_id)"
        " then 'True' else 'False' end as captured,"
        " (select max(f.dateadded) from cifingerprints f where f.hbpersonid = i.ind_id) as dateadded"
        " from csind i left join ciindividuals c on c.hbpersonid = i.ind_id"
        " where i.ind_id in (select authpersonid from ciauthorized where authorized = 1)"
        " order by i.last_name, i.first_name, i.ind_id");
}

std::optional<QStringList> AssignPassCodes(TVXData& data, const QList<TPassCodeHolder>& people,
                                           const std::function<void()>& onStep, const std::function<QString()>& draw)
{
    QStringList codes;
    const bool stored = TryWrite(data, [&] {
        // Starts empty on each run of the lambda, so codes from an earlier run could not remain.
        codes.clear();
        // Read once under the write lock, so that no code is looked up per draw and none is taken meanwhile.
        QSet<QString> taken = TakenPassCodes(data);
        for (const TPassCodeHolder& person : people) {
            QString code = draw();
            // Ends only when draw returns a free code, so a custom draw must vary its results.
            // Codes being replaced stay in the set and are not handed to anyone else in this run.
            while (taken.contains(code.toUpper()))
                code = draw();
            taken.insert(code.toUpper());
            if (onStep)
                onStep();
            SetPersonPassCode(data, code, person.IndID, person.FamilyID);
            codes << code;
        }
    });
    return stored ? std::optional(codes) : std::nullopt;
}

bool UnassignPassCodes(TVXData& data, const QList<TPassCodeHolder>& people, const std::function<void()>& onStep)
{
    return TryWrite(data, [&] {
        for (const TPassCodeHolder& person : people) {
            // Skipped people are not reported to onStep, so it can be called fewer times than
            // there are people.
            if (person.PassCode.isEmpty() || person.IndID.isEmpty())
                continue;
            if (onStep)
                onStep();
            ClearPersonPassCode(data, person.PassCode, person.IndID);
        }
    });
}

QByteArray PassCodeCsv(const QList<QStringList>& lines)
{
    QByteArray file = CsvLine({"First Name", "Last Name", "Passcode", "Envelope Number", "Email1"});
    // Each line must already follow the order of the headings; neither order nor number of values
    // is checked.
    for (const QStringList& line : lines)
        file += CsvLine(line);
    return file;
}

} // namespace harbane::checkin
