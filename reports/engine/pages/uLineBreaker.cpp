/*
 * Cuts text into lines greedily: words are added while their width in ems still fits, and a word
 * wider than a whole line is split between characters. What has been handed out is dropped from
 * the front of FRest. The lines are views into the caller's characters, which have to outlive
 * them.
 */
#include "reports/engine/pages/uLineBreaker.h"

#include "reports/engine/pages/uTypeface.h"

namespace harbane::reports {
namespace {

bool IsLineEnd(QChar character)
{
    return character == u'\n' || character == u'\r' || character == QChar::LineSeparator
           || character == QChar::ParagraphSeparator;
}

bool IsBlank(QChar character)
{
    return character == u' ' || character == u'\t';
}

/// The length of the first word. Lists are joined by bare commas, so those end a word too, though not in a number.
qsizetype WordLength(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsBlank(text[i]) || IsLineEnd(text[i]))
            return i;
        // "a,b" may part after its comma; "1,000" stays whole because no letter follows, and "-x"
        // because the mark comes first.
        if (i > 1 && text[i].isLetter())
            if (const QChar last = text[i - 1]; last == u',' || last == u';' || last == u'-' || last == u'/')
                return i;
    }
    return text.size();
}

qsizetype CharacterLength(QStringView text)
{
    qsizetype length = 1;
    while (length < text.size() && (text[length].isLowSurrogate() || text[length].isMark()))
        ++length;
    return length;
}

} // namespace

QStringView StartThatFits(TTypeface& typeface, QStringView text, qreal width)
{
    qsizetype length = 0;
    while (length < text.size()) {
        const QStringView character = text.sliced(length, CharacterLength(text.sliced(length)));
        width -= typeface.Width(character);
        if (width < 0)
            break;
        length += character.size();
    }
    return text.first(length);
}

TLineBreaker::TLineBreaker(TTypeface& typeface, QStringView text, qreal width)
    : FTypeface(typeface), FRest(text), FWidth(width)
{
    while (!FRest.isEmpty() && FRest.back().isSpace())
        FRest.chop(1);
}

TBrokenLine TLineBreaker::Next()
{
    // No line holds more, and a word of a million letters is not measured anew for each of its lines.
    constexpr qsizetype LongestWord = 2000;

    TBrokenLine line;
    qsizetype next = 0;
    for (;;) {
        const qsizetype wordEnd = line.Text.size();
        while (next < FRest.size() && IsBlank(FRest[next]))
            ++next;
        if (next == FRest.size() || IsLineEnd(FRest[next])) {
            next += FRest.sliced(next).startsWith(u"\r\n") ? 2 : 1;
            line.EndsParagraph = true;
            break;
        }
        const qsizetype end = next + WordLength(FRest.mid(next, LongestWord));
        // The blanks before the word are measured with it. If it does not fit, next already stands
        // behind them, so the following line starts with the word itself.
        const qreal width = line.Width + FTypeface.Width(FRest.sliced(wordEnd, end - wordEnd));
        if (width > FWidth) {
            if (wordEnd == 0) {
                // At least one character is taken even where none fits; otherwise Next would not
                // advance and a loop until AtEnd would not finish.
                next = std::max(StartThatFits(FTypeface, FRest.first(end), FWidth).size(), CharacterLength(FRest));
                line = {FRest.first(next), FTypeface.Width(FRest.first(next)), false, true};
            }
            break;
        }
        line.Text = FRest.first(end);
        line.Width = width;
        next = end;
    }
    // After the last line next is one past the end, having stepped over a line end that is not
    // there.
    FRest = FRest.sliced(std::min(next, FRest.size()));
    return line;
}

} // namespace harbane::reports
