/*
 * Turns a login attempt into a loaded user with rights, or into nobody. CheckUser finds the
 * account and compares the password, Load copies the account into the configuration and the
 * inherited flags, and ProcessLoginData then decides whether that user may come in. Since loading
 * comes before the decision, each refusal has to undo it.
 */
#include "checkin/frame/security/ciSecuritySystem.h"

#include "common/text/VXPasswordHash.h"

#include <QScopeGuard>

namespace harbane::checkin {

TLoginResult TSecuritySystem::ProcessLoginData(const QString& user, const QString& pass,
                                               const TForcePasswordChange& forceChange)
{
    // Runs on each way out, exceptions included, until it is dismissed.
    auto refuse = qScopeGuard([this] { Clear(); });
    if (pass.isEmpty() || !CheckUser(user, pass, forceChange))
        return TLoginResult::lrTrying;
    if (!FIsUserActive)
        return TLoginResult::lrUserInActive;
    if (!bAppLogin)
        return TLoginResult::lrSecurityFailed;

    // Stands before dismiss(), so a database error here also leaves nobody logged in.
    FAccounts.UpdateUserLoginData(FConfig.UserRecordID);
    refuse.dismiss();
    return TLoginResult::lrGood;
}

bool TSecuritySystem::CheckUser(const QString& user, const QString& pass, const TForcePasswordChange& forceChange)
{
    const auto account = FAccounts.FindLogin(user);
    if (!account)
        return false;

    // The owner is asked for a new password only after the old one has been verified. The account
    // is then read again, because the change may have altered its address.
    if (IsLegacyPassword(account->StoredPassword)) {
        if (!VerifyLegacyPassword(pass, account->StoredPassword) || !forceChange(*account))
            return false;
        FConfig.LoginResult = TLoginResult::lrPasswordUpdate;
        return LoadUserSecurity(account->UserRecID);
    }

    if (!PasswordMatches(pass, account->StoredPassword))
        return false;
    Load(*account);
    return true;
}

bool TSecuritySystem::LoadUserSecurity(int recID)
{
    const auto account = FAccounts.LoadUser(recID);
    if (account)
        Load(*account);
    return account.has_value();
}

void TSecuritySystem::SetSecuritySystem(const TRightsStrings& strings)
{
    // Assigns only the base part, replacing all flags at once, so no right of an earlier user
    // survives.
    TRights::operator=(TRights::From(strings));
}

void TSecuritySystem::Clear()
{
    // UserActive defaults to true in TUserRec, so it must be named here.
    Load({.UserActive = false});
}

void TSecuritySystem::Load(const TUserRec& user)
{
    FIsUserActive = user.UserActive;
    FConfig.UserRecordID = user.UserRecID;
    FConfig.UserID = user.UserID;
    FConfig.UserName = user.UserName;
    FConfig.UserEmail = user.EMail;
    SetSecuritySystem(user.Rights);
}

} // namespace harbane::checkin
