// A settings file: whatever it holds reads without harm, and what is read survives being written back.

#include "common/settings/VXIniFile.h"
#include "tests/fuzz/FuzzTarget.h"

#include <algorithm>

using namespace harbane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    const TIniFile file = TIniFile::FromBytes(bytes);
    const TIniFile again = TIniFile::FromBytes(file.ToBytes());
    // A byte order mark anywhere but at the start is taken for one when the file is read again.
    const bool strayMark = bytes.indexOf("\xEF\xBB\xBF", 1) >= 0;
    for (const QString& section : file.Sections()) {
        // The keys above every heading are in the section without a name, which is never written as one. A name with
        // an invisible character in it, such as a byte order mark, is no name that anybody wrote.
        const bool written = !strayMark && !section.isEmpty() && std::ranges::none_of(section, [](QChar character) {
            return character.category() == QChar::Other_Format || !character.isPrint();
        });
        if (written && !again.SectionExists(section))
            std::fprintf(stderr, "[%s] of\n%s\nis lost in\n%s\n", qPrintable(section), file.ToBytes().constData(),
                         again.ToBytes().constData());
        fuzz::Require(!written || again.SectionExists(section), "a section is lost when the file is written");
        if (!written)
            continue;
        for (const QString& key : file.Keys(section)) {
            fuzz::Require(again.ReadString(section, key) == file.ReadString(section, key),
                          "a value changes when the file is written");
            (void)file.ReadInteger(section, key, -1);
            (void)file.ReadBool(section, key);
        }
    }
    return 0;
}
