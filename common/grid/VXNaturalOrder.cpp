/*
 * Compares two texts the way a reader would order them, so that "Room 9" comes before "Room 10".
 * CompareNatural walks both texts at once, taking runs of digits whole through TakeNumber and all
 * other characters one by one through Weight.
 */
#include "common/grid/VXNaturalOrder.h"

#include <QString>

namespace harbane {

namespace {

// A UTF-16 unit is below 0x10000, so these offsets keep the three classes from overlapping.
constexpr int DigitWeight = 0x10000;
constexpr int LetterWeight = 0x20000;

bool IsDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

QChar WithoutAccent(QChar letter)
{
    // One step may leave a letter that still has an accent: "ế" first becomes "ê" and then "e".
    while (letter.decompositionTag() == QChar::Canonical)
        letter = letter.decomposition().front();
    // Unicode does not take a stroke for an accent.
    const qsizetype stroked = QStringView(u"øłđ").indexOf(letter);
    return stroked < 0 ? letter : QChar(u"old"[stroked]);
}

int Weight(QChar character)
{
    const char16_t code = character.unicode();
    if (code >= 0x80)
        return character.isLetter() ? LetterWeight + WithoutAccent(character.toCaseFolded()).unicode() : code;
    if (const int lower = code | 0x20; lower >= 'a' && lower <= 'z')
        return LetterWeight + lower;
    // All digits weigh the same, because two digits never meet here; CompareNatural compares those
    // as numbers.
    return IsDigit(character) ? DigitWeight : code;
}

/// The digits from `position` on, less leading zeros. Moves `position` behind them.
QStringView TakeNumber(QStringView text, qsizetype& position)
{
    while (position < text.size() && text[position] == u'0')
        ++position;
    const qsizetype start = position;
    while (position < text.size() && IsDigit(text[position]))
        ++position;
    return text.sliced(start, position - start);
}

} // namespace

int CompareNatural(QStringView a, QStringView b)
{
    qsizetype inA = 0;
    qsizetype inB = 0;
    while (inA < a.size() && inB < b.size()) {
        if (IsDigit(a[inA]) && IsDigit(b[inB])) {
            const QStringView first = TakeNumber(a, inA);
            const QStringView second = TakeNumber(b, inB);
            // Without leading zeros the longer number is the greater, so nothing is converted and
            // no length can overflow. "007" and "7" are equal.
            if (first.size() != second.size())
                return first.size() < second.size() ? -1 : 1;
            if (const int order = first.compare(second))
                return order;
        } else if (const int order = Weight(a[inA++]) - Weight(b[inB++])) {
            return order;
        }
    }
    // At least one text is used up here. The one with something left is the greater, and 0 means
    // that both have ended.
    return int(inA < a.size()) - int(inB < b.size());
}

} // namespace harbane
