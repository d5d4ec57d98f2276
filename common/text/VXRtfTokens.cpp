#include "common/text/VXRtfTokens.h"

#include <QByteArray>

namespace harbane {
namespace {

using enum TRtfToken::TKind;

QByteArrayView Take(QByteArrayView& rtf, qsizetype count)
{
    const QByteArrayView taken = rtf.first(std::clamp<qsizetype>(count, 0, rtf.size()));
    rtf = rtf.sliced(taken.size());
    return taken;
}

QByteArrayView TakeWhile(QByteArrayView& rtf, char first, char last)
{
    return Take(rtf, std::ranges::find_if(rtf, [=](char c) { return c < first || c > last; }) - rtf.begin());
}

TRtfToken TakeControl(QByteArrayView& rtf)
{
    const char* start = rtf.data();
    while (!TakeWhile(rtf, 'a', 'z').isEmpty() || !TakeWhile(rtf, 'A', 'Z').isEmpty()) {
    }
    TRtfToken token{Control, QByteArrayView(start, rtf.data())};
    if (token.Word.isEmpty()) {
        token.Word = Take(rtf, 1);
        if (token.Word == "'")
            return {.Kind = Byte, .Byte = char(Take(rtf, 2).toInt(nullptr, 16))};
        if (token.Word == "\\" || token.Word == "{" || token.Word == "}")
            return {.Kind = Byte, .Byte = token.Word.front()};
        return token;
    }

    const bool negative = rtf.size() > 1 && rtf[0] == '-' && rtf[1] >= '0' && rtf[1] <= '9';
    Take(rtf, negative ? 1 : 0);
    if (const QByteArrayView digits = TakeWhile(rtf, '0', '9'); !digits.isEmpty())
        token.Parameter = digits.toInt() * (negative ? -1 : 1);
    Take(rtf, rtf.startsWith(' ') ? 1 : 0);
    if (token.Word == "bin")
        Take(rtf, token.Parameter.value_or(0));
    return token;
}

} // namespace

TRtfToken TakeRtfToken(QByteArrayView& rtf)
{
    while (!rtf.isEmpty()) {
        switch (const char character = Take(rtf, 1).front()) {
        case '{':
            return {GroupStart};
        case '}':
            return {GroupEnd};
        case '\\':
            return TakeControl(rtf);
        case '\r':
        case '\n':
        case '\0':
            break;
        default:
            return {.Kind = Byte, .Byte = character};
        }
    }
    return {};
}

} // namespace harbane
