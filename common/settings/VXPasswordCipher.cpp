#include "common/settings/VXPasswordCipher.h"

#include "common/settings/VXInstallation.h"
#include "common/system/VXCodePage.h"
#include "common/system/VXErrors.h"

#include <QCryptographicHash>
#include <QObject>

#include <memory>
#include <openssl/evp.h>

namespace harbane {
namespace {

constexpr int Iterations = 10000;
constexpr int BlockSize = 8;

const uchar* Bytes(const QByteArray& bytes)
{
    return reinterpret_cast<const uchar*>(bytes.constData());
}

/// PBKDF1: the key, followed by the initialisation vector.
QByteArray DeriveKey()
{
    QByteArray digest =
        ToAnsi(RequiredInstallationSetting("CIPHER", "PASSWORD") + RequiredInstallationSetting("CIPHER", "SALT"));
    for (int i = 0; i < Iterations; ++i)
        digest = QCryptographicHash::hash(digest, QCryptographicHash::Md5);
    return digest;
}

/// Empty when the input is not padded as it should be.
QByteArray RunDes(const QByteArray& input, TCipherDirection direction)
{
    // OpenSSL has DES only in its legacy provider, but triple DES with three equal keys is the same cipher.
    const QByteArray derived = DeriveKey();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    if (!EVP_CipherInit(context.get(), EVP_des_ede3_cbc(), Bytes(derived.first(BlockSize).repeated(3)),
                        Bytes(derived) + BlockSize, direction == TCipherDirection::Encrypt))
        throw EError(QObject::tr("The cipher of the database settings is not available."));

    QByteArray output(input.size() + BlockSize, 0);
    auto* out = reinterpret_cast<uchar*>(output.data());
    int size = 0;
    int lastSize = 0;
    const bool done = EVP_CipherUpdate(context.get(), out, &size, Bytes(input), int(input.size()))
                      && EVP_CipherFinal(context.get(), out + size, &lastSize);
    return done ? output.first(size + lastSize) : QByteArray();
}

/// Windows-1252, as the suite's other programs expect it, unless the text would then come back changed.
QByteArray PlainBytes(const QString& text)
{
    const QByteArray ansi = ToAnsi(text);
    return DecodeTextFile(ansi) == text ? ansi : text.toUtf8();
}

} // namespace

QString CipherString(const QString& text, TCipherForm form, TCipherDirection direction)
{
    if (text.isEmpty())
        return {};

    const bool base64 = form == TCipherForm::Base64OfHex;
    if (direction == TCipherDirection::Encrypt) {
        const QByteArray hex = RunDes(PlainBytes(text), direction).toHex().toUpper();
        return base64 ? hex.toBase64() : hex;
    }
    const QByteArray hex = base64 ? QByteArray::fromBase64(text.toLatin1()) : text.toLatin1();
    return DecodeTextFile(RunDes(QByteArray::fromHex(hex), direction));
}

} // namespace harbane
