#pragma once

class QWidget;

namespace harbane::checkin {

class TUserAccounts;
struct TUserRec;

/// Sets a new password for the account.
void ChangeUserPassword(TUserAccounts& accounts, int recID, QWidget* owner);

/// Replaces a password of the earlier scheme at a login, and the address if need be. False when it was cancelled.
bool ForcePasswordChange(TUserAccounts& accounts, const TUserRec& user, QWidget* owner);

} // namespace harbane::checkin
