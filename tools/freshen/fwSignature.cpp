#include "tools/freshen/fwSignature.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace harbane::freshen {
namespace {

std::optional<QByteArray> DecodeBase64(const QString& text)
{
    auto decoded = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    return decoded.decoded;
}

using TKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using TContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

TKey ReadPublicKey(const QByteArray& der)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
    TKey key(d2i_PUBKEY(nullptr, &bytes, long(der.size())), &EVP_PKEY_free);
    // Another kind of key would also take a signature, and the setting names one kind.
    if (key && EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519)
        key.reset();
    return key;
}

} // namespace

bool IsSignedBy(const QByteArray& content, const QString& signature, const QString& publicKey)
{
    const auto signatureBytes = DecodeBase64(signature);
    const auto keyBytes = DecodeBase64(publicKey);
    if (!signatureBytes || !keyBytes)
        return false;
    const TKey key = ReadPublicKey(*keyBytes);
    const TContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signatureBytes->constData()),
                            size_t(signatureBytes->size()), reinterpret_cast<const unsigned char*>(content.constData()),
                            size_t(content.size()))
           == 1;
}

} // namespace harbane::freshen
