#include "email/recipients/uAddressLists.h"

namespace harbane::email {

QStringList SplitAddresses(const QString& text)
{
    QStringList addresses;
    for (const QString& entry : text.split(';')) {
        if (const QString address = entry.trimmed(); !address.isEmpty())
            addresses += address;
    }
    return addresses;
}

QString JoinAddresses(const QStringList& addresses)
{
    return addresses.join("; ");
}

QString JoinLines(const QStringList& lines)
{
    return lines.join("\r\n");
}

void AddPickedAddress(TPickedAddresses& picked, int addressType, const QString& address)
{
    switch (addressType) {
    case 0:
    case 1:
        picked.TO += address;
        break;
    case 2:
        picked.CC += address;
        break;
    case 3:
        picked.BCC += address;
        break;
    default:
        break;
    }
}

} // namespace harbane::email
