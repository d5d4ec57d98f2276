// Feeds a fuzz target the files that it is given, or those in the folders that it is given, one by one. A missing
// folder has nothing to feed. The target fails the run by crashing, as it does under libFuzzer.

#include "tests/fuzz/FuzzTarget.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

int main(int argc, char** argv)
{
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QFileInfo argument(QString::fromLocal8Bit(argv[i]));
        if (argument.isFile())
            files += argument.filePath();
        QDirIterator found(argument.filePath(), QDir::Files, QDirIterator::Subdirectories);
        while (found.hasNext())
            files += found.next();
    }
    std::ranges::sort(files);

    for (const QString& fileName : files) {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s cannot be read\n", qPrintable(fileName));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        std::fprintf(stderr, "%s\n", qPrintable(fileName));
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size()));
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "No inputs were found.\n");
        return 1;
    }
    std::printf("%lld inputs read\n", static_cast<long long>(files.size()));
    return 0;
}
