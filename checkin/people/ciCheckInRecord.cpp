/*
 * Reads and writes the per-person check-in row: kiosk note, pass code, key fob code and helper
 * flag. A person may have no such row, so the writers that set something create it first, while
 * those that clear something just update and match nothing. Both existence checks for codes go
 * through FindCodeOwner and so share its rules on blanks and case.
 */
#include "checkin/people/ciCheckInRecord.h"

#include "checkin/people/ciTryWrite.h"
#include "common/data/VXData.h"
#include "common/text/VXIdentifiers.h"
#include "common/text/VXStrings.h"

namespace harbane::checkin {
namespace {

void SetHelperFlag(TVXData& data, const QString& indID, bool helper)
{
    data.Execute("update ciindividuals set helper = :helper where hbpersonid = :person",
                 {{"helper", helper}, {"person", indID}});
}

} // namespace

// The one-row anchor gives the left joins something to hang on, so a person with neither a row nor
// a fingerprint still yields a result, with nulls in its fields.
TPersonCheckInInfo LoadPersonCheckInInfo(TVXData& data, const QString& indID)
{
    // Fingerprints can be linked before the person has a row of ciindividuals.
    const auto row = data.QueryRow("select i.kiosknote, i.savekiosknote, i.passcode, i.keyfobcode, f.dateadded"
                                   " from (select 1) anchor"
                                   " left join ciindividuals i on i.hbpersonid = :person"
                                   " left join cifingerprints f on f.hbpersonid = :person limit 1",
                                   {{"person", indID}});
    if (!row)
        return {};
    return {.KioskNote = row->FieldAsString("kiosknote"),
            .SaveKioskNote = row->FieldAsBoolean("savekiosknote"),
            .PassCode = row->FieldAsString("passcode"),
            .KeyFobCode = row->FieldAsString("keyfobcode"),
            .FingerprintAdded = row->FieldAsDateTime("dateadded")};
}

bool HasCheckInRecord(TVXData& data, const QString& indID)
{
    return data.Exists("select 1 from ciindividuals where hbpersonid = :person", {{"person", indID}});
}

// An existing row is left as it is, including its family id. The check and the insert are two
// statements, which is why the caller has to supply the transaction.
void EnsureCheckInRecord(TVXData& data, const QString& indID, const QString& familyID)
{
    if (!HasCheckInRecord(data, indID))
        data.InsertRow("ciindividuals", {{"hbpersonid", indID}, {"hbfamilyid", familyID}});
}

// The column name cannot be a bound value, so it is put into the text from two fixed words; the
// code itself is bound. A key fob looked up in SQLite gives "where keyfobcode = :code collate
// nocase". If several rows hold the code, the one with the lowest rec_id wins. Trimming serves
// only the blank test: the code is compared as it was passed.
QString FindCodeOwner(TVXData& data, TCodeKind kind, const QString& code)
{
    if (Trim(code).isEmpty())
        return {};
    // MySQL pays no heed to case by itself; an SQLite file does so only if its maker chose to.
    const QString sql =
        QString("select hbpersonid from ciindividuals where %1 = :code%2 order by rec_id limit 1")
            .arg(kind == TCodeKind::PassCode ? "passcode" : "keyfobcode", data.RDBMS() ? "" : " collate nocase");
    return ValueAsString(data.QueryValue(sql, {{"code", code}}));
}

bool PassCodeExists(TVXData& data, const QString& code)
{
    return !FindCodeOwner(data, TCodeKind::PassCode, code).isEmpty();
}

bool KeyFobExists(TVXData& data, const QString& code)
{
    return !FindCodeOwner(data, TCodeKind::KeyFob, code).isEmpty();
}

// Nothing here checks whether the code is already taken; PassCodeExists answers that.
QString RandomPassCode()
{
    return RandomUpperLetters(3) + RandomDigits(3);
}

// The row must exist before the update, which would otherwise match nothing and lose the code
// silently. Both steps share a transaction, so a failed update does not leave a new row without
// its code. The counter may be null, and null plus 1 stays null, hence the coalesce: the first
// code makes it 1.
void SetPersonPassCode(TVXData& data, const QString& code, const QString& indID, const QString& familyID)
{
    TWriteTransaction transaction(data);
    EnsureCheckInRecord(data, indID, familyID);
    data.Execute("update ciindividuals set passcode = :code, passcodecnt = coalesce(passcodecnt, 0) + 1"
                 " where hbpersonid = :person",
                 {{"code", code}, {"person", indID}});
    transaction.Commit();
}

void ClearPersonPassCode(TVXData& data, const QString& code, const QString& indID)
{
    data.Execute("update ciindividuals set passcode = null where hbpersonid = :person and passcode = :code",
                 {{"person", indID}, {"code", code}});
}

bool SetTeacherHelper(TVXData& data, const QString& indID)
{
    return TryWrite(data, [&] {
        if (HasCheckInRecord(data, indID))
            SetHelperFlag(data, indID, true);
        else
            data.InsertRow("ciindividuals", {{"hbpersonid", indID}, {"helper", true}});
    });
}

bool ClearTeacherHelper(TVXData& data, const QString& indID)
{
    return TryWrite(data, [&] { SetHelperFlag(data, indID, false); });
}

} // namespace harbane::checkin
