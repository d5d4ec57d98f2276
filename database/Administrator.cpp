/*
 * Creates the administrator's account with its rights, and invents passwords for callers that have
 * none to give. The account takes two rows, one in csuser and one in ciusersecurity, joined by the
 * record number that the first insert returns. Only the hash of the password is written, so the
 * caller has to pass on the plain text.
 */
#include "database/Administrator.h"

#include "common/data/VXData.h"
#include "common/system/VXClock.h"
#include "common/text/VXIdentifiers.h"
#include "common/text/VXPasswordHash.h"

namespace harbane {
namespace {

// The two membership rights that check-in reads: to change the reports of other users.
constexpr int EditOthersMemberReports = 0x800000;
constexpr int EditOthersContributionReports = 0x100000;

} // namespace

int AddAdministrator(TVXData& data, const QString& password)
{
    if (password.isEmpty())
        throw EError(QObject::tr("The administrator's password must not be empty."));
    // Checking and hashing come before the transaction, so an empty password starts no write.
    const QString hash = HashPassword(password);

    TWriteTransaction transaction(data);
    const int id = data.InsertRow("csuser", {{"loc_id", "000"},
                                             {"user_id", AdministratorUserID},
                                             {"user_name", "Administrator"},
                                             {"email_id", "admin@example.org"},
                                             {"pswd", hash},
                                             {"access5", EditOthersMemberReports},
                                             {"access6", EditOthersContributionReports},
                                             {"uid", NewGuidText(true)},
                                             {"udf1", "0"},
                                             {"create_ts", Now()},
                                             {"create_by", AdministratorUserID}});
    TParams rights{{"rec_id", id}};
    // Fills usersec0 to usersec7 with fifty ones each.
    for (int i = 0; i < 8; ++i)
        rights.push_back({QString("usersec%1").arg(i), QString(50, '1')});
    data.InsertRow("ciusersecurity", rights);
    transaction.Commit();
    return id;
}

QString GeneratePassword()
{
    // The alphabet has 31 characters, so the sixteen drawn give about 79 bits; the hyphens only
    // help reading.
    const auto group = [] { return RandomText(u"abcdefghjkmnpqrstuvwxyz23456789", 4); };
    return QStringList{group(), group(), group(), group()}.join('-');
}

} // namespace harbane
