#pragma once

#include "checkin/frame/security/ciRights.h"

#include <QDate>

#include <optional>
#include <vector>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

class TAppConfiguration;

/// An account of the membership program, with the rights that Check-In adds to it.
struct TUserRec
{
    static constexpr int UserIDLength = 16;
    static constexpr int UserNameLength = 34;
    static constexpr int EMailLength = 100;

    int UserRecID = 0; ///< 0 for an account that is yet to be saved
    bool UserActive = true;
    QString UserID;
    QString UserName;
    QString EMail;
    QString StoredPassword;
    TRightsStrings Rights;
    QDate LastLogin;
    std::optional<int> LoginCount;

    /// Whether saving the account must give it a password.
    bool NeedsPassword() const;
};

/// A value of an earlier password scheme, which nothing here can verify.
bool IsLegacyPassword(const QString& value);

enum class TAccountChange { Done, EmailInUse, NoSuchAccount, LastAccount };

/// The accounts in csuser and ciusersecurity. Ids and addresses are compared without regard to case.
/// Database errors are thrown, and leave everything as it was.
class TUserAccounts
{
public:
    TUserAccounts(TVXData& data, const TAppConfiguration& config) : FData(data), FConfig(config) {}

    /// By address, then by id.
    std::vector<TUserRec> UserList() const;
    std::optional<TUserRec> LoadUser(int recID) const;
    /// The account with that id or address; none when it could be two.
    std::optional<TUserRec> FindLogin(const QString& user) const;

    bool EmailInUse(const QString& email, int exceptRecID = 0) const;
    bool UserIdIsFree(const QString& userID) const;
    bool UserSecurityMissing(int recID) const;
    /// A free id made from the address: "jo@example.org" gives "jo000001".
    QString MakeUserId(const QString& email) const;

    /// A new account gets its id here. `newPassword` is used only by an account that needs one.
    [[nodiscard]] TAccountChange SaveUser(const TUserRec& user, const QString& newPassword);
    [[nodiscard]] TAccountChange DeleteUser(int recID);
    [[nodiscard]] TAccountChange UpdatePassword(int recID, const QString& hash);
    [[nodiscard]] TAccountChange UpdatePasswordAndEmail(int recID, const QString& hash, const QString& email);

    /// Counts a login. An account without rights of its own is not counted.
    void UpdateUserLoginData(int recID);

private:
    TAccountChange CheckChange(int recID, const QString& email) const;
    int InsertAccount(const TUserRec& user, const QString& hash);
    void SaveRights(int recID, const TRightsStrings& rights);

    TVXData& FData;
    const TAppConfiguration& FConfig;
};

} // namespace harbane::checkin
