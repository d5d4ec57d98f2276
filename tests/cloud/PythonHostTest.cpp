#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "tests/cloud/TestCloudService.h"
#include "tests/support/Test.h"
#include "tests/support/TestDesktop.h"

namespace harbane::test {
namespace {

TEST(CloudlinkInAStrangersProcess, PythonCallsEveryKindOfExportAndEndsCleanly)
{
    UsePrivateProgramFolder();
    const QString library = InstallCloudlink();
    TCloudService service;
    service.Install();
    service.Databases = {TCloudService::Database("Grace Main", "grace")};
    const TDesktop desktop;

    // Debian's own interpreter, which has nothing of Qt loaded.
    const auto host = desktop.Start(
        "/usr/bin/python3", {SourceFolder() + "tests/cloud/cloudlink_host.py", library, TCloudService::SessionGUID},
        ForeignHostVariables());
    QByteArray output;
    // The service answers only while this thread handles events.
    EXPECT_TRUE(WaitUntil([&] {
        output += host->readAllStandardOutput();
        return output.contains("windows") || !host->IsRunning();
    }));
    ASSERT_TRUE(output.contains("windows")) << host->readAllStandardError().toStdString();

    desktop.WaitForWindow("Customer Login");
    desktop.Press("Escape");
    EXPECT_TRUE(WaitUntil([&] { return !host->IsRunning(); }));
    output += host->readAllStandardOutput();
    EXPECT_EQ(host->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host->exitCode(), 0) << host->readAllStandardError().toStdString();
    EXPECT_TRUE(output.contains("done"));

    EXPECT_EQ(service.Count("/rest/hb7/session.json/start?"), 1);
    EXPECT_EQ(service.Count("/rest/hb7/session.json/end?"), 1);
    EXPECT_EQ(service.Count("/rest/hb7/session.json/checkSession?"), 2);
    EXPECT_THAT(service.Faults(), testing::IsEmpty());
}

} // namespace
} // namespace harbane::test
