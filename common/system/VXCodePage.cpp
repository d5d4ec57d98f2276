/*
 * Converts between Unicode text and Windows-1252 bytes with one table for the 32 bytes that differ
 * from Latin-1.
 */
#include "common/system/VXCodePage.h"

#include <algorithm>
#include <optional>

namespace harbane {
namespace {

/// The characters of the bytes 0x80 to 0x9F. All other bytes are those of Latin-1.
constexpr QStringView HighBlock = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
constexpr char16_t HighBlockStart = 0x80;
// A position in the table is the byte's distance from 0x80: "€" at 0 is byte 0x80, and "…" at 5 is
// 0x85.
static_assert(HighBlock.size() == 32);

bool InHighBlock(char16_t code)
{
    return code >= HighBlockStart && code < HighBlockStart + HighBlock.size();
}

std::optional<char> ByteOf(QChar character)
{
    // Codes from 0x80 to 0x9F must go through the table. U+0081 is in it and keeps its number, but
    // U+0085 is not, because that byte means "…", so it has no byte.
    if (character.unicode() <= 0xFF && !InHighBlock(character.unicode()))
        return char(character.unicode());
    if (const qsizetype index = HighBlock.indexOf(character); index >= 0)
        return char(HighBlockStart + index);
    return std::nullopt;
}

} // namespace

QByteArray ToAnsi(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text)
        bytes += ByteOf(character).value_or('?');
    return bytes;
}

QString FromAnsi(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    // The byte is taken as unsigned, as a negative value would miss the table.
    for (const uchar byte : bytes)
        text += InHighBlock(byte) ? HighBlock[byte - HighBlockStart] : QChar(byte);
    return text;
}

bool FitsAnsi(QStringView text)
{
    return std::ranges::all_of(text, [](QChar character) { return ByteOf(character).has_value(); });
}

QString DecodeTextFile(QByteArrayView bytes)
{
    if (bytes.startsWith(Utf8ByteOrderMark))
        return QString::fromUtf8(bytes.sliced(Utf8ByteOrderMark.size()));
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : FromAnsi(bytes);
}

} // namespace harbane
