#include "tools/migrata/mgCipherAPI.h"

#include "common/net/VXHTTP.h"
#include "common/settings/VXIniFile.h"
#include "common/settings/VXInstallation.h"
#include "common/settings/VXPasswordCipher.h"
#include "common/system/VXErrors.h"
#include "tools/migrata/mgHostedLogin.h"

#include <QUrl>

namespace harbane::migrata {
namespace {

/// One request of the service: the method's address and the text, percent-encoded so that a "/", "+" or "&" in it
/// reaches the service as it was.
QString Request(const QString& method, const QString& text)
{
    const QString base = TCipherAPI::BaseAddress();
    if (base.isEmpty())
        return {};
    try {
        TVXHTTP http;
        http.SetContentType("application/json; charset=utf-8");
        const QString answer = http.Post(base + "datasnap/rest/TMethods/" + method + "/"
                                         + QString::fromLatin1(QUrl::toPercentEncoding(text)));
        return http.LastStatusCode() / 100 == 2 ? answer : QString();
    } catch (const EError&) {
        return {};
    }
}

} // namespace

QString TCipherAPI::BaseAddress()
{
    QString host = InstallationSetting("CONVERTER", "CIPHER_URL");
    if (host.isEmpty())
        return {};
    if (!host.endsWith('/'))
        host += '/';
    return host + "api/tolmisapi.dll/";
}

QString TCipherAPI::EncryptStringDES(const QString& text)
{
    return Request("EncryptStringDES", text);
}

QString TCipherAPI::DecryptStringDES(const QString& text)
{
    return Request("DecryptStringDES", text);
}

QString TCipherAPI::EncryptStringPBES1(const QString& text)
{
    try {
        return CipherString(text, TCipherForm::Base64OfHex, TCipherDirection::Encrypt);
    } catch (const EError&) {
        return {};
    }
}

QString TCipherAPI::DecryptStringPBES1(const QString& text)
{
    try {
        return text.isEmpty() ? QString() : CipherString(text, TCipherForm::Base64OfHex, TCipherDirection::Decrypt);
    } catch (const EError&) {
        return {};
    }
}

QString Rot47(const QString& text)
{
    QString turned = text;
    for (QChar& character : turned) {
        const char16_t code = character.unicode();
        if (code >= 33 && code <= 126)
            character = QChar(static_cast<char16_t>(33 + (code + 14) % 94));
    }
    return turned;
}

void WriteCredential(const QString& section, const QString& key, const QString& value, bool encipher,
                     TCredentialMethod method)
{
    const QString stored = !encipher                            ? value
                           : method == TCredentialMethod::Rot47 ? Rot47(value)
                                                                : TCipherAPI::EncryptStringPBES1(value);
    UpdateCredentialFile([&](TIniFile& file) { file.WriteString(section, key, stored); });
}

QString ReadCredential(const QString& section, const QString& key, bool decipher, TCredentialMethod method)
{
    const QString stored = TIniFile(CredentialFile()).ReadString(section, key);
    if (stored.isEmpty() || !decipher)
        return stored;
    return method == TCredentialMethod::Rot47 ? Rot47(stored) : TCipherAPI::DecryptStringPBES1(stored);
}

} // namespace harbane::migrata
