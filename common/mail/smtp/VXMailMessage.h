#pragma once

#include "common/system/VXErrors.h"

#include <QByteArray>
#include <QStringList>

namespace harbane {

struct TMailSender
{
    QString Address;
    QString Name;
    QString MailAgent;
};

/// 0 is the highest, 4 the lowest.
enum class TMailPriority { Highest = 0, High, Normal, Low, Lowest };

struct TMessageValues
{
    QString Subject;
    // Addresses separated by ";".
    QString TOAddress;
    QString CCAddress;
    QString BCCAddress;
    QString BodyHTML;
    QString BodyText;
    int MsgPriority = int(TMailPriority::Normal);
    /// Paths of the files that the message carries, and of those that its HTML shows inline.
    QStringList Attachments;
    QStringList InlineFiles;

    /// Everybody who is to get the message, each once.
    QStringList Recipients() const;
};

/// An address that the message cannot carry. The message names it.
class EMailAddressError : public EError
{
public:
    using EError::EError;
};

/// False for an address that could add a command to the dialogue or a header to the message.
bool IsSafeMailAddress(const QString& address);

/// Throws EMailAddressError for the first address of the sender or the recipients that holds a control character or
/// is not of the form local@domain.
void CheckMailAddresses(const TMailSender& sender, const TMessageValues& values);

/// The message in MIME, with CR LF line ends. It does not name its blind copies. Throws EMailAddressError, and
/// EFileError for a file that cannot be read.
QByteArray BuildMimeMessage(const TMailSender& sender, const TMessageValues& values);

} // namespace harbane
