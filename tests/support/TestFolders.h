#pragma once

#include <QString>
#include <QTemporaryDir>

namespace harbane::test {

/// While it lives, the settings and temporary files of this process and its children go to a folder of its own,
/// and the program folder is the build's. Every test runs inside one.
class TPrivateFolders
{
    Q_DISABLE_COPY_MOVE(TPrivateFolders)

public:
    TPrivateFolders();
    ~TPrivateFolders();

private:
    void Enter();

    friend QString TestFolder();

    QTemporaryDir FRoot;
    TPrivateFolders* FOuter;
};

/// The running test's own folder. Like the others here it ends in a slash.
QString TestFolder();
QString SourceFolder();
QString BuildFolder();

/// Makes a copy of the program folder the program folder, for a test that changes what is installed.
/// Programs and libraries are not copied.
QString UsePrivateProgramFolder();

/// Creates the folders above the file too, and returns its path. A relative name lies in TestFolder().
QString WriteTestFile(const QString& fileName, const QByteArray& content);

/// All of errorlog.txt; empty when nothing was logged.
QString ErrorLog();

} // namespace harbane::test
