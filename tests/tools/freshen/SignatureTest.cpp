#include "common/system/VXFolders.h"
#include "tests/support/Test.h"
#include "tests/support/TestPublisher.h"
#include "tools/freshen/fwSignature.h"
#include "tools/freshen/fwVersionInfo.h"

namespace harbane::test {
namespace {

using namespace freshen;

TEST(SetupSignature, OnlyTheUnchangedFileSignedByThePublisherPasses)
{
    const TPublisher publisher("publisher");
    const TPublisher stranger("stranger");
    const QByteArray setup = "#!/bin/sh\necho installing\n";
    QByteArray changed = setup;
    changed[3] = 'x';
    ToolOutput("openssl",
               {"genpkey", "-algorithm", "rsa", "-pkeyopt", "rsa_keygen_bits:1024", "-out", TestFolder() + "rsa.pem"});
    const QString rsaKey =
        QString(ToolOutput("openssl", {"pkey", "-in", TestFolder() + "rsa.pem", "-pubout"})).split('\n').value(1);

    const QString signature = publisher.Sign(setup);
    EXPECT_TRUE(IsSignedBy(setup, signature, publisher.PublicKey()));

    struct TCase
    {
        const char* Name;
        QByteArray Content;
        QString Signature;
        QString PublicKey;
    };
    const TCase forgeries[] = {
        {"one changed byte", changed, signature, publisher.PublicKey()},
        {"another key", setup, stranger.Sign(setup), publisher.PublicKey()},
        {"no signature", setup, "", publisher.PublicKey()},
        {"a signature that is no Base64", setup, "@@" + signature, publisher.PublicKey()},
        {"no key", setup, signature, ""},
        {"a key of another kind", setup, signature, rsaKey},
        {"a key that is no key", setup, signature, "aGVsbG8="},
    };
    for (const TCase& forgery : forgeries)
        EXPECT_FALSE(IsSignedBy(forgery.Content, forgery.Signature, forgery.PublicKey)) << forgery.Name;
}

TEST(VersionInfo, StatesFollowTheTwoNumbers)
{
    struct TCase
    {
        int Installed;
        int Published;
        TCheckState State;
    };
    const TCase cases[] = {
        {120, 121, TCheckState::UpdateAvailable}, {121, 121, TCheckState::UpToDate},
        {122, 121, TCheckState::UpToDate},        {0, 121, TCheckState::InstalledUnknown},
        {-3, 121, TCheckState::InstalledUnknown}, {120, 0, TCheckState::PublishedUnknown},
        {120, -1, TCheckState::PublishedUnknown}, {0, 0, TCheckState::PublishedUnknown},
    };
    for (const TCase& test : cases)
        EXPECT_EQ(CompareVersions(test.Installed, test.Published), test.State)
            << test.Installed << " " << test.Published;
}

TEST(VersionInfo, ASetupFileThatIsNoPlainNameMakesTheInformationUnreadable)
{
    const auto published = [](const QString& file) {
        return ReadPublishedVersion(
            WriteTestFile("rq2url.inf", "[VERINFO]\r\nVER=1.2.1\r\nDLVER=121\r\n[SETUPINFO]\r\nURL=https://x/\r\nFILE="
                                            + file.toUtf8() + "\r\nSIGNATURE=c2ln\r\n"));
    };
    const TPublishedVersion good = published("HarbaneSetup");
    EXPECT_EQ(good.SystemVersion, 121);
    EXPECT_EQ(good.DisplayVersion, "1.2.1");
    EXPECT_EQ(good.SetupFileName, "HarbaneSetup");
    EXPECT_EQ(good.Signature, "c2ln");

    for (const QString name : {"../x", "a/b", "..\\x", "..", ".", ""})
        EXPECT_EQ(published(name).SystemVersion, 0) << name.toStdString();
    EXPECT_EQ(ReadPublishedVersion(TestFolder() + "missing.inf").SystemVersion, 0);
}

TEST(VersionInfo, InstalledVersionComesFromTheProgramFolder)
{
    WriteTestFile("programs/rq2ver.ini", "[VERSION]\nVER=1.2.0\nSYSTEMVER=120\nBETA=1\n");
    const TInstalledVersion installed = ReadInstalledVersion(TestFolder() + "programs/");
    EXPECT_EQ(installed.DisplayVersion, "1.2.0");
    EXPECT_EQ(installed.SystemVersion, 120);
    EXPECT_EQ(ReadInstalledVersion(TestFolder() + "nowhere/").SystemVersion, 0);

    // The build writes both numbers of its own version.
    const TInstalledVersion built = ReadInstalledVersion(ProgramFolder());
    const QStringList parts = built.DisplayVersion.split('.');
    ASSERT_EQ(parts.size(), 3) << built.DisplayVersion.toStdString();
    EXPECT_EQ(built.SystemVersion, parts[0].toInt() * 10000 + parts[1].toInt() * 100 + parts[2].toInt());
    EXPECT_GT(built.SystemVersion, 0);
}

} // namespace
} // namespace harbane::test
