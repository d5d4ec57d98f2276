/*
 * Tests how the converter disguises stored credentials and how it asks a web service for DES
 * encryption. Credentials go through WriteCredential into an INI file and back through
 * ReadCredential, with the same method on both sides. The service tests run against a local server
 * whose address is written into installation.ini, and failures must come back as empty strings.
 */
#include "tests/support/TestFolders.h"
#include "tests/support/TestWebServer.h"
#include "tools/migrata/mgCipherAPI.h"
#include "tools/migrata/mgHostedLogin.h"

#include "common/settings/VXIniFile.h"
#include "common/system/VXFolders.h"

#include <QUrl>

namespace harbane::test {
namespace {

using migrata::TCipherAPI;
using migrata::TCredentialMethod;

TEST(Rot47, TurnsThePrintableCharactersAndTwiceGivesTheTextBack)
{
    // Rot47 moves the 94 characters from '!' to '~' by 47 places: 'a' is number 64 of them, and
    // (64 + 47) % 94 = 17 is '2'. Two moves make 94, a full turn. Space and accented letters lie
    // outside the range and stay.
    EXPECT_EQ(migrata::Rot47("abc"), "234");
    EXPECT_EQ(migrata::Rot47(" "), " ");
    for (const QString text : {"Zoë O'Brien", "key-123~!", ""})
        EXPECT_EQ(migrata::Rot47(migrata::Rot47(text)), text);
}

class ConverterCipher : public testing::Test
{
protected:
    // Gives each test its own program folder, so that the INI files written here do not touch or
    // inherit those of other tests.
    ConverterCipher() { UsePrivateProgramFolder(); }

    void UseService(const TWebServer& server)
    {
        WriteIniString(ProgramFolder() + "installation.ini", "CONVERTER", "CIPHER_URL", server.Url(""));
    }
};

TEST_F(ConverterCipher, CredentialsComeBackByEitherMethodAndNeverStandInTheClear)
{
    for (const TCredentialMethod method : {TCredentialMethod::Rot47, TCredentialMethod::PBES1}) {
        migrata::WriteCredential("REMOTEDBAPICRED", "USERNAME", "ada@example.org", true, method);
        EXPECT_NE(ReadIniString(migrata::CredentialFile(), "REMOTEDBAPICRED", "USERNAME"), "ada@example.org");
        EXPECT_EQ(migrata::ReadCredential("REMOTEDBAPICRED", "USERNAME", true, method), "ada@example.org");
    }
    // With false for the fourth argument the value is stored as plain text, even though a method
    // is named.
    migrata::WriteCredential("REMOTEDBAPICRED", "CUSTOMERNAME", "Grace Church", false, TCredentialMethod::PBES1);
    EXPECT_EQ(ReadIniString(migrata::CredentialFile(), "REMOTEDBAPICRED", "CUSTOMERNAME"), "Grace Church");
}

TEST_F(ConverterCipher, DesRequestsCarryTheWholeTextAndAFailureGivesNothing)
{
    TWebServer service([](const THttpRequest& request) -> std::optional<THttpAnswer> {
        if (request.Target.contains("/api/tolmisapi.dll/datasnap/rest/TMethods/EncryptStringDES/"))
            return THttpAnswer{200, "ENCIPHERED"};
        return THttpAnswer{500, "broken"};
    });
    // Has to run before UseService, while installation.ini still has no address.
    EXPECT_EQ(TCipherAPI::EncryptStringDES("x"), "") << "no address is set";
    UseService(service);

    // These characters have a meaning of their own in an address. If the slash were sent
    // unencoded, the last path section below would be only "c&d=é".
    const QString text = "a+b/c&d=é";
    EXPECT_EQ(TCipherAPI::EncryptStringDES(text), "ENCIPHERED");
    const QByteArray target = service.Requests().back().Target;
    EXPECT_EQ(service.Requests().back().Method, "GET");
    EXPECT_EQ(QUrl::fromPercentEncoding(QString::fromLatin1(target).section('/', -1).toLatin1()), text);
    // The server above answers only the encryption path with 200, so decryption gets status 500.
    EXPECT_EQ(TCipherAPI::DecryptStringDES(text), "") << "an error status";
}

} // namespace
} // namespace harbane::test
