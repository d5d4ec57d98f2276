#pragma once

#include <QStringList>

namespace harbane::email {

/// The entries of a text separated by ";", trimmed. Empty entries are dropped, so that ";" alone is no address.
QStringList SplitAddresses(const QString& text);
/// "; " between the entries, nothing after the last.
QString JoinAddresses(const QStringList& addresses);
/// One line each.
QString JoinLines(const QStringList& lines);

/// The addresses that the recipient search has picked, by the box that they go to.
struct TPickedAddresses
{
    QStringList TO;
    QStringList CC;
    QStringList BCC;
};

/// Types 0 and 1 go to To, 2 to Cc, 3 to Bcc; any other type is ignored.
void AddPickedAddress(TPickedAddresses& picked, int addressType, const QString& address);

} // namespace harbane::email
