/*
 * Keeps the signature as RTF, which is read back, and writes an HTML copy that is not read here.
 */
#include "email/signatures/uEmailSignature.h"

#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "common/text/VXRtf.h"

#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

namespace harbane::email {

TSignaturePaths SetSignaturePaths()
{
    const QString folder = MembershipSettingsFolder();
    return {folder + "EmailSignatureFile.rtf", folder + "EmailSignatureFile.html"};
}

void LoadSignature(const TSignaturePaths& paths, QTextDocument& document)
{
    // Clearing comes before the test, so a missing file leaves an empty document and not the
    // previous text.
    document.clear();
    if (QFile::exists(paths.RtfFile))
        ReadRtf(ReadFileBytes(paths.RtfFile), document);
}

void SaveSignature(const TSignaturePaths& paths, const QTextDocument& document)
{
    // The folder has to exist before the file is written. The RTF goes first: if writing it
    // throws, the HTML copy stays as it was.
    CreatePrivateFolder(QFileInfo(paths.RtfFile).path());
    WriteFileAtomically(paths.RtfFile, WriteRtf(document), TFileAccess::OwnerOnly);
    CreatePrivateFolder(QFileInfo(paths.HtmlFile).path());
    WriteFileAtomically(paths.HtmlFile, document.toHtml().toUtf8(), TFileAccess::OwnerOnly);
}

} // namespace harbane::email
