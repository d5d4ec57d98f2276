#pragma once

#include <QByteArray>
#include <QString>

namespace harbane::freshen {

/// Whether `signature`, in Base64, is the Ed25519 signature of `content` by the holder of `publicKey`: the Base64 line
/// of a public key's PEM form. Anything that cannot be read verifies nothing.
bool IsSignedBy(const QByteArray& content, const QString& signature, const QString& publicKey);

} // namespace harbane::freshen
