#pragma once

#include "tests/support/TestFolders.h"
#include "tests/support/TestProcess.h"

namespace harbane::test {

/// A publisher of updates: a key made, and files signed, with the commands that the documentation gives.
struct TPublisher
{
    QString KeyFile;

    explicit TPublisher(const QString& name) : KeyFile(TestFolder() + name + ".pem")
    {
        ToolOutput("openssl", {"genpkey", "-algorithm", "ed25519", "-out", KeyFile});
    }

    /// The Base64 line of the public key's PEM form.
    QString PublicKey() const
    {
        const QStringList lines = QString(ToolOutput("openssl", {"pkey", "-in", KeyFile, "-pubout"})).split('\n');
        return lines.value(1);
    }

    QString Sign(const QByteArray& content) const
    {
        const QString file = WriteTestFile("signed", content);
        ToolOutput("openssl", {"pkeyutl", "-sign", "-rawin", "-inkey", KeyFile, "-in", file, "-out", file + ".sig"});
        return ToolOutput("openssl", {"base64", "-A", "-in", file + ".sig"});
    }
};

} // namespace harbane::test
