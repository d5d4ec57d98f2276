/*
 * Checks the decision between an installed and a published version number, and the readers that
 * supply those two numbers from INI-style files. A number of 0 is the common sign for "unknown":
 * the readers give it for missing or refused files, and CompareVersions turns it into one of the
 * unknown states.
 */
#include "common/system/VXFolders.h"
#include "tests/support/Test.h"
#include "tools/freshen/fwVersionInfo.h"

namespace harbane::test {
namespace {

using namespace freshen;

TEST(VersionInfo, StatesFollowTheTwoNumbers)
{
    struct TCase
    {
        int Installed;
        int Published;
        TCheckState State;
    };
    // Zero and negative numbers both count as unknown. The published number is judged first: {0,
    // 0} gives PublishedUnknown, not InstalledUnknown. A newer installed version, 122 against 121,
    // needs no update.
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
    // Each call overwrites the same file, so its result must be read before the next call, as
    // happens here.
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

    // Separators of either kind, the dot names and an empty name make the whole file count as
    // unreadable, although its DLVER is still a valid 121.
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
    // Two decimal digits are kept for each of the last two parts: 1.2.3 becomes 1 * 10000 + 2 *
    // 100 + 3 = 10203.
    EXPECT_EQ(built.SystemVersion, parts[0].toInt() * 10000 + parts[1].toInt() * 100 + parts[2].toInt());
    EXPECT_GT(built.SystemVersion, 0);
}

} // namespace
} // namespace harbane::test
