#pragma once

#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/security/ciRights.h"
#include "checkin/frame/security/ciUserAccounts.h"

#include <functional>

namespace harbane::checkin {

/// Has the owner of an account choose a new password; false when none was stored.
using TForcePasswordChange = std::function<bool(const TUserRec& user)>;

/// Checks logins, and holds the rights of whoever is logged in. Nobody has any before a login or after Clear().
class TSecuritySystem : public TRights
{
public:
    TSecuritySystem(TVXData& data, TAppConfiguration& config) : FAccounts(data, config), FConfig(config) {}

    /// One attempt to log in. Only lrGood leaves a user and rights behind; wrong login data give lrTrying.
    TLoginResult ProcessLoginData(const QString& user, const QString& pass, const TForcePasswordChange& forceChange);

    /// Loads the account when the password is its own, whether or not it may log in.
    bool CheckUser(const QString& user, const QString& pass, const TForcePasswordChange& forceChange);
    /// False, and nothing changes, when there is no such account.
    bool LoadUserSecurity(int recID);
    void SetSecuritySystem(const TRightsStrings& strings);
    /// Forgets the rights, and the configuration's user.
    void Clear();

    bool IsUserActive() const { return FIsUserActive; }
    TUserAccounts& Accounts() { return FAccounts; }

    /// Check-In does not know the earlier password scheme, so such a login is refused like a wrong one.
    std::function<bool(const QString& pass, const QString& stored)> VerifyLegacyPassword =
        [](const QString&, const QString&) { return false; };

private:
    void Load(const TUserRec& user);

    TUserAccounts FAccounts;
    TAppConfiguration& FConfig;
    bool FIsUserActive = false;
};

} // namespace harbane::checkin
