/*
 * Copies shared libraries out of the build folder to the paths that LibraryFile gives, and reads
 * the record of library calls back from the temporary folder.
 */
#include "tests/support/TestLibraries.h"

#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "tests/support/TestFolders.h"

namespace harbane::test {

void InstallTestLibrary(const QString& name, const QString& testLibrary)
{
    WriteTestFile(LibraryFile(name), ReadFileBytes(BuildFolder() + "tests/lib" + testLibrary + ".so"));
}

void InstallSuiteLibrary(const QString& name)
{
    WriteTestFile(LibraryFile(name), ReadFileBytes(BuildFolder() + "bin/lib" + name + ".so"));
}

QStringList LibraryCalls()
{
    const QString record = TempFolder() + "library-calls.txt";
    // A missing record counts as no calls, not as an error.
    return QFile::exists(record) ? QString(ReadFileBytes(record)).split('\n', Qt::SkipEmptyParts) : QStringList();
}

} // namespace harbane::test
