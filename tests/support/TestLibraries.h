#pragma once

#include <QStringList>

namespace harbane::test {

/// Puts a library of tests/support/libraries/ in the place of one of the suite's ("Pixmend"). The test must have called
/// UsePrivateProgramFolder, and its program NEEDS that library.
void InstallTestLibrary(const QString& name, const QString& testLibrary = "recording_library");

/// Puts the build's own library of that name into the private program folder, for a test that runs the real thing.
/// The test's program NEEDS that library.
void InstallSuiteLibrary(const QString& name);

/// What the recording library was asked, a call each: the export's name and its arguments, with blanks between them.
QStringList LibraryCalls();

} // namespace harbane::test
