#include "common/text/VXPasswordHash.h"

#include "common/system/VXErrors.h"

#include <QObject>

#include <crypt.h>
#include <memory>
#include <openssl/crypto.h>

namespace harbane {
namespace {

constexpr int Cost = 11;

/// Empty when the setting is no hash, or when a null character would cut the password short.
QByteArray Crypt(const QString& password, const char* setting)
{
    if (password.contains(QChar::Null))
        return {};
    const auto work = std::make_unique<crypt_data>();
    return crypt_rn(password.toUtf8().constData(), setting, work.get(), sizeof *work);
}

} // namespace

QString HashPassword(const QString& password)
{
    char setting[CRYPT_GENSALT_OUTPUT_SIZE] = {};
    const QByteArray hash =
        crypt_gensalt_rn("$2a$", Cost, nullptr, 0, setting, sizeof setting) ? Crypt(password, setting) : QByteArray();
    if (hash.isEmpty())
        throw EError(QObject::tr("This password cannot be stored."));
    return hash;
}

bool PasswordMatches(const QString& password, const QString& storedHash)
{
    if (!storedHash.startsWith("$2"))
        return false;
    const QByteArray stored = storedHash.toUtf8();
    const QByteArray hash = Crypt(password, stored.constData());
    return hash.size() == stored.size() && CRYPTO_memcmp(hash.constData(), stored.constData(), hash.size()) == 0;
}

} // namespace harbane
