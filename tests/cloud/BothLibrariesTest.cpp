#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "tests/cloud/TestCloudService.h"
#include "tests/support/Test.h"
#include "tests/support/TestDesktop.h"
#include "tests/support/TestLibraries.h"

#include <QDir>

namespace harbane::test {
namespace {

/// A line that a script prints before it opens a window, and the window's title.
struct TWindow
{
    QByteArray Announcement;
    QString Title;
};

const TWindow Editor{"editor", "Image Editor"};
const TWindow Login{"windows", "Customer Login"};

class BothLibrariesInOneProcess : public testing::TestWithParam<const char*>
{
};

TEST_P(BothLibrariesInOneProcess, PythonCallsBothInEitherOrderAndEndsCleanly)
{
    UsePrivateProgramFolder();
    const QString cloudlink = InstallCloudlink();
    InstallSuiteLibrary("Pixmend");
    TCloudService service;
    service.Install();
    service.Databases = {TCloudService::Database("Grace Main", "grace")};
    const TDesktop desktop;
    // Qt says where it puts its runtime files when there is no such folder; that would hide any other warning.
    const QString runtime = TestFolder() + "runtime";
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QString first = GetParam();
    const auto host = desktop.Start("/usr/bin/python3",
                                    {SourceFolder() + "tests/cloud/both_libraries.py", first, LibraryFile("Pixmend"),
                                     cloudlink, TestFolder(), TCloudService::SessionGUID},
                                    QStringList{"XDG_RUNTIME_DIR=" + runtime} + ForeignHostVariables());
    QByteArray output;
    // The service answers only while this thread handles events.
    for (const TWindow& window : first == "pixmend" ? QList{Editor, Login} : QList{Login, Editor}) {
        EXPECT_TRUE(WaitUntil([&] {
            output += host->readAllStandardOutput();
            return output.contains(window.Announcement) || !host->IsRunning();
        }));
        ASSERT_TRUE(output.contains(window.Announcement)) << host->readAllStandardError().toStdString();
        desktop.WaitForWindow(window.Title);
        desktop.Press("Escape");
    }
    EXPECT_TRUE(WaitUntil([&] { return !host->IsRunning(); }));
    output += host->readAllStandardOutput();
    EXPECT_EQ(host->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host->exitCode(), 0);
    EXPECT_TRUE(output.contains("done"));
    // Neither library leaves a warning of Qt's behind, such as one about an application made twice.
    EXPECT_EQ(host->readAllStandardError().toStdString(), "");

    EXPECT_EQ(service.Count("/rest/hb7/session.json/start?"), 1);
    EXPECT_EQ(service.Count("/rest/hb7/session.json/end?"), 1);
    EXPECT_THAT(service.Faults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(First, BothLibrariesInOneProcess, testing::Values("pixmend", "cloudlink"));

} // namespace
} // namespace harbane::test
