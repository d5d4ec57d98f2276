/*
 * Looks up the key in installation.ini and shifts the text's Windows-1252 bytes by it, while an
 * empty text returns before a key is needed.
 */
#include "common/settings/VXCipher.h"

#include "common/settings/VXInstallation.h"
#include "common/system/VXCodePage.h"

namespace harbane {
namespace {

TVXVigenereCipher CipherWith(TCipherKey key)
{
    return TVXVigenereCipher(RequiredInstallationSetting("CIPHER", QString("KEY%1").arg(int(key))));
}

} // namespace

TVXVigenereCipher::TVXVigenereCipher(const QString& key) : FKey(ToAnsi(key)) {}

QString TVXVigenereCipher::Shift(const QString& text, int direction) const
{
    QByteArray bytes = ToAnsi(text);
    // The key repeats along the text and sums wrap at 256. With the key "AB", the third byte is
    // shifted by "A" again.
    for (qsizetype i = 0; i < bytes.size() && !FKey.isEmpty(); ++i)
        bytes[i] = char(bytes[i] + direction * FKey[i % FKey.size()]);
    return FromAnsi(bytes);
}

QString EncodeWithKey(const QString& text, TCipherKey key)
{
    return text.isEmpty() ? QString() : CipherWith(key).Encode(text);
}

QString DecodeWithKey(const QString& text, TCipherKey key)
{
    return text.isEmpty() ? QString() : CipherWith(key).Decode(text);
}

} // namespace harbane
