#pragma once

#include "cloud/uRDBLogin.h"
#include "common/settings/VXIniFile.h"

#include <functional>

namespace harbane::migrata {

/// The converter's own note of the customer's credentials, db.ini among the user's settings: the customer's name as
/// it stands, the user and the key enciphered. Only its owner may read it.
QString CredentialFile();
/// Changes the note, and makes the folder that holds it if need be. Throws EError when it cannot be written.
void UpdateCredentialFile(const std::function<void(TIniFile&)>& change);
/// What the file holds; a value that cannot be deciphered reads as empty.
cloud::TCustomerCredentials ReadConverterCredentials();
/// Throws EError when the file cannot be written.
void WriteConverterCredentials(const cloud::TCustomerCredentials& credentials);

/// Logs the customer in to the hosted service once, takes their only database or the one they choose, and names it
/// in the target section as the other programs do. The login window starts from the credentials of db.ini, which
/// keeps them after a successful login. Returns whether a database was chosen.
bool LoginToHostedTarget(cloud::TCloudPrompts& prompts);

} // namespace harbane::migrata
