#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <optional>

namespace harbane {

/// One way of logging in to a mail server.
struct TSaslMechanism
{
    QString Name;
    /// The answer to the server's challenge number `step`, counted from 0. Throws EError when there can be none.
    std::function<QByteArray(int step, const QByteArray& challenge)> Answer;
};

/// Those that the server offers, the one that we prefer first.
QList<TSaslMechanism> OfferedSaslMechanisms(const QStringList& offered, const QString& user, const QString& password);

/// The one that we prefer among those that the server offers.
std::optional<TSaslMechanism> ChooseSaslMechanism(const QStringList& offered, const QString& user,
                                                  const QString& password);

} // namespace harbane
