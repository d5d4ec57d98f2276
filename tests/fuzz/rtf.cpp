// Rich text from the database or a file: it reads without harm, and what we write of it reads again.

#include "common/text/VXRtf.h"
#include "tests/fuzz/FuzzTarget.h"

#include <QTextDocument>

using namespace harbane;

namespace {

/// Rich text has no way to hold control characters other than the tab, so the writer leaves them out.
QString Kept(QString text)
{
    text.removeIf([](QChar character) {
        return character.category() == QChar::Other_Control && character != u'\t' && character != u'\n';
    });
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::NeedGuiApplication();
    const QByteArray bytes = fuzz::Bytes(data, size);
    (void)IsRtf(bytes);
    QTextDocument document;
    ReadRtf(bytes, document);
    const QByteArray written = WriteRtf(document);
    fuzz::Require(IsRtf(written), "what is written is not taken for rich text");
    QTextDocument again;
    ReadRtf(written, again);
    const QString text = Kept(document.toPlainText());
    const QString read = Kept(again.toPlainText());
    if (read != text)
        std::fprintf(stderr, "%s\nbecomes\n%s\n", text.toUtf8().toPercentEncoding(" ").constData(),
                     read.toUtf8().toPercentEncoding(" ").constData());
    fuzz::Require(read == text, "the text changes when it is written");
    return 0;
}
