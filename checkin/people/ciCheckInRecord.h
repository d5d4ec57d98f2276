#pragma once

#include <QDateTime>
#include <QString>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

// A person's row of ciindividuals, which is made when there is first something to keep in it.

struct TPersonCheckInInfo
{
    QString KioskNote;
    bool SaveKioskNote = false;
    QString PassCode;
    QString KeyFobCode;
    QDateTime FingerprintAdded; ///< invalid when no fingerprint is linked
};

TPersonCheckInInfo LoadPersonCheckInInfo(TVXData& data, const QString& indID);

bool HasCheckInRecord(TVXData& data, const QString& indID);
/// Makes the row unless it exists. Call it inside a transaction.
void EnsureCheckInRecord(TVXData& data, const QString& indID, const QString& familyID);

enum class TCodeKind { PassCode, KeyFob };

/// The id of the person who has the code, in whatever case it is typed. Empty when nobody has it, and a blank code is
/// nobody's, however many rows hold one.
QString FindCodeOwner(TVXData& data, TCodeKind kind, const QString& code);
bool PassCodeExists(TVXData& data, const QString& code);
bool KeyFobExists(TVXData& data, const QString& code);

/// Three capital letters and three digits.
QString RandomPassCode();

void SetPersonPassCode(TVXData& data, const QString& code, const QString& indID, const QString& familyID);
/// Changes nothing when the person has been given another code meanwhile.
void ClearPersonPassCode(TVXData& data, const QString& code, const QString& indID);

// False when the change could not be stored.

[[nodiscard]] bool SetTeacherHelper(TVXData& data, const QString& indID);
[[nodiscard]] bool ClearTeacherHelper(TVXData& data, const QString& indID);

} // namespace harbane::checkin
