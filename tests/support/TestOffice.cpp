/*
 * Converts a file with a headless soffice whose profile lies in the test folder, apart from the
 * user's own.
 */
#include "tests/support/TestOffice.h"

#include "tests/support/TestFolders.h"
#include "tests/support/TestProcess.h"

#include <QFileInfo>

namespace harbane::test {

QString ConvertWithOffice(const QString& fileName, const QString& format)
{
    const QFileInfo file(fileName);
    const QString folder = TestFolder() + "from-" + file.suffix() + '/';
    ToolOutput("soffice", {"-env:UserInstallation=file://" + TestFolder() + "office", "--headless", "--convert-to",
                           format, "--outdir", folder, fileName});
    // For "list.odt" and "csv:Text" this is from-odt/list.csv: the filter's part after the colon
    // is cut off.
    return folder + file.completeBaseName() + '.' + format.section(':', 0, 0);
}

} // namespace harbane::test
