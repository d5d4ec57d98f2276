/*
 * Gives each test its own place for files by pointing APPDATA, TEMP and the program folder
 * elsewhere. The objects form a stack: Innermost is the one in force, and each puts the one before
 * it back when it goes, so they must end in reverse order of creation. TestFolder() and the
 * functions built on it need one to be alive.
 */
#include "tests/support/TestFolders.h"

#include "common/system/VXCodePage.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"

#include <QDirIterator>
#include <QFileInfo>

namespace harbane::test {
namespace {

TPrivateFolders* Innermost = nullptr;

} // namespace

TPrivateFolders::TPrivateFolders() : FRoot(QDir::tempPath() + "/harbane-test-XXXXXX"), FOuter(Innermost)
{
    Enter();
}

TPrivateFolders::~TPrivateFolders()
{
    Innermost = nullptr;
    if (FOuter)
        FOuter->Enter();
}

void TPrivateFolders::Enter()
{
    Innermost = this;
    qputenv("APPDATA", FRoot.filePath("appdata").toLocal8Bit());
    qputenv("TEMP", FRoot.filePath("temp").toLocal8Bit());
    SetProgramFolder(BuildFolder() + "bin");
}

QString TestFolder()
{
    return Innermost->FRoot.path() + '/';
}

QString SourceFolder()
{
    return SOURCE_FOLDER;
}

// The first ".." takes off the program's file name and the second its folder, so
// /build/tests/units gives /build/.
QString BuildFolder()
{
    // Test and benchmark programs lie one folder below it.
    return QDir::cleanPath(QFileInfo("/proc/self/exe").canonicalFilePath() + "/../..") + '/';
}

QString UsePrivateProgramFolder()
{
    const QDir installed(ProgramFolder());
    const QString copy = TestFolder() + "bin/";
    for (QDirIterator files(installed.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        if (const QFileInfo file = files.nextFileInfo(); !file.isExecutable())
            WriteTestFile(copy + installed.relativeFilePath(file.filePath()), ReadFileBytes(file.filePath()));
    }
    // This holds until a TPrivateFolders is entered again, for Enter() sets the build's folder.
    SetProgramFolder(copy);
    return copy;
}

QString WriteTestFile(const QString& fileName, const QByteArray& content)
{
    const QFileInfo file(QDir(TestFolder()), fileName);
    CreatePrivateFolder(file.path());
    WriteFileAtomically(file.filePath(), content, TFileAccess::Ordinary);
    return file.filePath();
}

QString ErrorLog()
{
    const QString log = CheckInSettingsFolder() + "errorlog.txt";
    return QFile::exists(log) ? DecodeTextFile(ReadFileBytes(log)) : QString();
}

} // namespace harbane::test
