/*
 * Reads and writes accounts that are spread over two tables, csuser for the account and
 * ciusersecurity for its rights and login statistics. Reading goes through one select and
 * AccountOf; searches by name or address load the whole list and compare in memory. Changes that
 * need a check first make it in the same write transaction as the update, and report a refusal as
 * a TAccountChange without having written anything.
 */
#include "checkin/frame/security/ciUserAccounts.h"

#include "checkin/frame/ciAppConfig.h"
#include "common/data/VXData.h"
#include "common/system/VXClock.h"
#include "common/text/VXIdentifiers.h"
#include "common/text/VXPasswordHash.h"
#include "common/text/VXStrings.h"

namespace harbane::checkin {
namespace {

using enum TAccountChange;

// The left join keeps accounts that have no row in ciusersecurity; their s columns are then null.
// Callers append their own where or order clause, for which the text ends in a space.
const QString SelectAccounts = R"(
    select u.rec_id, u.udf1, u.user_id, u.user_name, u.email_id, u.pswd, s.logincount, s.lastlogindate,
           s.usersec0, s.usersec1, s.usersec2, s.usersec3, s.usersec4, s.usersec5, s.usersec6, s.usersec7
    from csuser u left join ciusersecurity s on s.rec_id = u.rec_id )";

QString RightsColumn(int string)
{
    return QString("usersec%1").arg(string);
}

TUserRec AccountOf(const TRecord& row)
{
    TUserRec user{
        .UserRecID = row.FieldAsInteger("rec_id"),
        .UserActive = IsActiveFlag(row.FieldAsString("udf1")),
        .UserID = row.FieldAsString("user_id"),
        .UserName = row.FieldAsString("user_name"),
        .EMail = row.FieldAsString("email_id"),
        .StoredPassword = row.FieldAsString("pswd"),
        .LastLogin = row.FieldAsDate("lastlogindate"),
    };
    // LoginCount stays empty for a null, which keeps "no count stored" apart from a count of 0.
    if (!row.IsNull("logincount"))
        user.LoginCount = row.FieldAsInteger("logincount");
    for (int string = 0; string < TRightsStrings::Count; ++string)
        user.Rights.SetText(string, row.FieldAsString(RightsColumn(string)));
    return user;
}

} // namespace

bool TUserRec::NeedsPassword() const
{
    // True for a new account and for one whose stored value is of the earlier scheme, so saving
    // such an account replaces that value.
    return UserRecID == 0 || IsLegacyPassword(StoredPassword);
}

bool IsLegacyPassword(const QString& value)
{
    const QString trimmed = Trim(value);
    // A value that starts with "$2" is current whatever it ends in. Otherwise a final "=" marks
    // the earlier scheme, so "abc=" is legacy and "abc" is not.
    return !trimmed.startsWith("$2") && trimmed.endsWith('=');
}

// A church has few accounts, so they are compared here: the back ends disagree on the case of accented letters.

std::vector<TUserRec> TUserAccounts::UserList() const
{
    std::vector<TUserRec> users;
    std::ranges::transform(FData.Query(SelectAccounts + "order by u.email_id, u.user_id"), std::back_inserter(users),
                           AccountOf);
    return users;
}

std::optional<TUserRec> TUserAccounts::LoadUser(int recID) const
{
    const THBQuery rows = FData.Query(SelectAccounts + "where u.rec_id = :id", {{"id", recID}});
    // No row gives nullopt, which callers take as an account that does not exist.
    return rows.RecordCount() == 1 ? std::optional(AccountOf(rows[0])) : std::nullopt;
}

std::optional<TUserRec> TUserAccounts::FindLogin(const QString& user) const
{
    std::vector<TUserRec> users = UserList();
    std::erase_if(users, [&](const TUserRec& u) { return !SameText(u.UserID, user) && !SameText(u.EMail, user); });
    // The text may be the id of one account and the address of another; two matches give none, so
    // nobody is logged in to an account picked by chance. An empty text is refused because it
    // would match an account with an empty id or address.
    return users.size() == 1 && !user.isEmpty() ? std::optional(users.front()) : std::nullopt;
}

bool TUserAccounts::EmailInUse(const QString& email, int exceptRecID) const
{
    return std::ranges::any_of(UserList(), [&](const TUserRec& user) {
        // Ids count as well, because FindLogin accepts either: an address equal to another
        // account's id would make both logins ambiguous. The default exceptRecID of 0 leaves out
        // no saved account.
        return user.UserRecID != exceptRecID && (SameText(Trim(user.EMail), email) || SameText(user.UserID, email));
    });
}

bool TUserAccounts::UserIdIsFree(const QString& userID) const
{
    return std::ranges::none_of(UserList(), [&](const TUserRec& user) { return SameText(user.UserID, userID); });
}

bool TUserAccounts::UserSecurityMissing(int recID) const
{
    return !FData.Exists("select 1 from ciusersecurity where rec_id = :id", {{"id", recID}});
}

QString TUserAccounts::MakeUserId(const QString& email) const
{
    // Without an "@" indexOf gives -1, which max turns into 0, so the local part is empty and the
    // ids tried are plain numbers: "1", "2" and so on.
    const QString localPart = email.left(std::max<qsizetype>(email.indexOf('@'), 0));
    const QString base = localPart.isEmpty() ? localPart : PadRight('0', localPart, 7);
    for (int n = 1;; ++n) {
        const QString number = QString::number(n);
        // The base is cut to leave room for the number, so the id never exceeds 16 characters. A
        // base of 20 characters keeps 15 for numbers 1 to 9 and 14 from 10 on.
        if (QString candidate = base.left(TUserRec::UserIDLength - number.size()) + number; UserIdIsFree(candidate))
            return candidate;
    }
}

TAccountChange TUserAccounts::SaveUser(const TUserRec& user, const QString& newPassword)
{
    // Hashing is slow on purpose, and no other station should wait for it.
    const QString hash = user.NeedsPassword() ? HashPassword(newPassword) : QString();

    TWriteTransaction transaction(FData);
    // Checked inside the transaction, so the answer belongs to the same state that the write
    // changes.
    if (const TAccountChange verdict = CheckChange(user.UserRecID, user.EMail); verdict != Done)
        return verdict;

    int recID = user.UserRecID;
    if (recID == 0) {
        recID = InsertAccount(user, hash);
    } else {
        // An empty hash becomes null and coalesce then keeps the stored password. The user_id is
        // not touched, so an account keeps the id it was created with.
        FData.Execute(R"(update csuser set loc_id = '000', user_name = :name, email_id = :email,
                                pswd = coalesce(nullif(:hash, ''), pswd), update_ts = :now, update_by = :by
                         where rec_id = :id)",
                      {{"name", user.UserName},
                       {"email", user.EMail},
                       {"hash", hash},
                       {"now", Now()},
                       {"by", FConfig.UserID},
                       {"id", recID}});
    }
    // Needs the id from InsertAccount when the account is new, hence after both branches.
    SaveRights(recID, user.Rights);
    transaction.Commit();
    return Done;
}

/// An address that two accounts share already does not keep either from being saved.
TAccountChange TUserAccounts::CheckChange(int recID, const QString& email) const
{
    const auto stored = LoadUser(recID);
    if (recID != 0 && !stored)
        return NoSuchAccount;
    // The test for 0 comes first because `stored` has a value for certain only when recID is not
    // 0.
    const bool unchanged = recID != 0 && SameText(Trim(stored->EMail), email);
    // The enum's name is written in full because inside the class EmailInUse means the method.
    return unchanged || !EmailInUse(email, recID) ? Done : TAccountChange::EmailInUse;
}

int TUserAccounts::InsertAccount(const TUserRec& user, const QString& hash)
{
    TParams columns{{"loc_id", "000"},
                    {"user_id", MakeUserId(user.EMail)},
                    {"user_name", user.UserName},
                    {"email_id", user.EMail},
                    {"pswd", hash},
                    {"access_r", ""},
                    {"uid", NewGuidText(true)},
                    {"udf1", "0"},
                    {"udf2", ""},
                    {"create_ts", Now()},
                    {"create_by", FConfig.UserID}};
    for (int n = 1; n <= 8; ++n)
        columns.push_back({QString("access%1").arg(n), 0});
    return FData.InsertRow("csuser", columns);
}

void TUserAccounts::SaveRights(int recID, const TRightsStrings& rights)
{
    // One list serves both statements, as the columns of the insert and as the parameters of the
    // update, where each assignment reads like "usersec0 = :usersec0".
    TParams values{{"rec_id", recID}};
    QStringList assignments;
    for (int string = 0; string < TRightsStrings::Count; ++string) {
        values.push_back({RightsColumn(string), rights.Text(string)});
        assignments += QString("%1 = :%1").arg(RightsColumn(string));
    }

    // An account may have no rights row yet, and an update would then change nothing.
    if (UserSecurityMissing(recID))
        FData.InsertRow("ciusersecurity", values);
    else
        FData.Execute("update ciusersecurity set " + assignments.join(", ") + " where rec_id = :rec_id", values);
}

TAccountChange TUserAccounts::DeleteUser(int recID)
{
    TWriteTransaction transaction(FData);
    // Looks for any account other than this one; if there is none, deleting would leave nobody who
    // could log in.
    if (!FData.Exists("select 1 from csuser where rec_id <> :id", {{"id", recID}}))
        return LastAccount;

    FData.Execute("delete from csuser where rec_id = :id", {{"id", recID}});
    FData.Execute("delete from ciusersecurity where rec_id = :id", {{"id", recID}});
    transaction.Commit();
    return Done;
}

TAccountChange TUserAccounts::UpdatePassword(int recID, const QString& hash)
{
    // The number of changed rows tells whether the account still exists, without a query
    // beforehand.
    const int updated =
        FData.Execute("update csuser set pswd = :hash, update_by = :by, update_ts = :now where rec_id = :id",
                      {{"hash", hash}, {"by", FConfig.UserID}, {"now", Now()}, {"id", recID}});
    return updated > 0 ? Done : NoSuchAccount;
}

TAccountChange TUserAccounts::UpdatePasswordAndEmail(int recID, const QString& hash, const QString& email)
{
    TWriteTransaction transaction(FData);
    // The address is checked before either column is written, so a refused address leaves the old
    // password in force too.
    TAccountChange verdict = CheckChange(recID, email);
    if (verdict == Done)
        verdict = UpdatePassword(recID, hash);
    if (verdict != Done)
        return verdict;

    FData.Execute("update csuser set email_id = :email where rec_id = :id", {{"email", email}, {"id", recID}});
    transaction.Commit();
    return Done;
}

void TUserAccounts::UpdateUserLoginData(int recID)
{
    // The coalesce makes the first login count as 1 when the column is null.
    FData.Execute("update ciusersecurity set logincount = coalesce(logincount, 0) + 1, lastlogindate = :today "
                  "where rec_id = :id",
                  {{"today", Today()}, {"id", recID}});
}

} // namespace harbane::checkin
