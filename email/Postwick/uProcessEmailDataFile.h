#pragma once

#include "common/system/VXErrors.h"
#include "email/Postwick/uEmailMessage.h"

namespace harbane::email {

/// A request file that is not a JSON object.
class ERequestError : public EError
{
public:
    using EError::EError;
};

/// Fills the message from an e-mail request file, keeping its entries in the file's order, repeated names too. Both
/// bodies are the lines, one to a line. Empty addresses and paths are left out. The file name "999" reads nothing.
/// Throws ERequestError, and EFileError when the file cannot be read.
void ReadEmailDataFile(TEmailMessage& message, const QString& fileName);

} // namespace harbane::email
