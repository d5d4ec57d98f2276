/*
 * Supplies the script language's text functions as one table that joins each signature and
 * description to the code behind it. Positions count from 1 in the script and from 0 in QString,
 * so Copy and Pos convert between them. Searching, replacing and padding report their work to the
 * machine, and the two that can make a text much longer test the memory limit as well.
 */
#include "common/text/VXStrings.h"
#include "reports/engine/script/uBuiltIns.h"

namespace harbane::reports {
namespace {

// Takes the argument's node instead of its value, because an array is not a value and can be
// reached only through its place. For several dimensions the result is the count of the first.
TValue Length(TMachine& machine, const syntax::TNodes& arguments)
{
    const TPlace place = arguments[0]->Place(machine);
    if (place.IsArray())
        return place.Variable->Bounds().front().Count;
    // A variable is read through the place already found; evaluating the node as well would run
    // its subscripts twice.
    return qint64((place ? place.Get() : arguments[0]->Evaluate(machine)).ToText().size());
}

/// The argument as a number of characters within `text`.
qsizetype CountWithin(const QString& text, const TValue& count)
{
    // Keeps the count between 0 and the length, as first() and last() require. A negative count
    // gives an empty text.
    return std::clamp<qint64>(count.ToInteger(), 0, text.size());
}

TValue Copy(const TArguments& a)
{
    const QString text = a[0].ToText();
    // A start below 1 is taken as 1. Copy('abcdef', 3, 2) becomes mid(2, 2), which is 'cd'; a
    // start past the end gives an empty text.
    return text.mid(std::max<qint64>(a[1].ToInteger(), 1) - 1, CountWithin(text, a[2]));
}

/// A search may compare the whole part at every place in the text.
void CountSearch(TMachine& machine, const QString& text, const QString& part)
{
    // The product is the worst case, scaled down by 8: looking for 4 characters in 100 reports 50.
    machine.Work(text.size() * part.size() / 8);
}

TValue Pos(const TArguments& a)
{
    const QString part = a[0].ToText();
    const QString text = a[1].ToText();
    CountSearch(a.Machine(), text, part);
    // Adding 1 turns indexOf's -1 into 0 and its first place into 1. An empty part needs its own
    // case, since indexOf would find it at the start.
    return qint64(part.isEmpty() ? 0 : text.indexOf(part) + 1);
}

TValue Replace(const TArguments& a)
{
    const QString text = a[0].ToText();
    const QString part = a[1].ToText();
    const QString replacement = a[2].ToText();
    // An empty part would be found again and again without moving `done`, and the loop would not
    // end.
    if (part.isEmpty())
        return text;
    CountSearch(a.Machine(), text, part);

    QString result;
    qsizetype done = 0;
    // Searches only the original text, from behind the last match, so replacements are not
    // searched again: Replace('aaa', 'aa', 'a') gives 'aa'.
    for (qsizetype found = text.indexOf(part); found >= 0; found = text.indexOf(part, done)) {
        // A long replacement can make the result far larger than the text, so the limit is tested
        // before each append.
        a.Machine().Memory().Check(result.size() + replacement.size(), sizeof(QChar));
        a.Machine().Step();
        a.Machine().Work(replacement.size());
        result.append(QStringView(text).sliced(done, found - done)).append(replacement);
        done = found + part.size();
    }
    return result + text.sliced(done);
}

TValue NameCase(const TArguments& a)
{
    QString text = a[0].ToText().toLower();
    bool startsWord = true;
    for (QChar& character : text) {
        if (startsWord)
            character = character.toTitleCase();
        // Only blanks and hyphens start a word: 'JEAN-paul o'neil' becomes 'Jean-Paul O'neil'.
        startsWord = character.isSpace() || character == u'-';
    }
    return text;
}

// The padding function is a template argument, so both directions share the limits and the choice
// of the fill character.
template <QString (*Fill)(QChar, const QString&, qsizetype)>
TValue Pad(const TArguments& a)
{
    const qint64 width = std::max<qint64>(a[1].ToInteger(), 0);
    // The width comes from the script, so it is tested before a text of that length is built.
    a.Machine().Memory().Check(width, sizeof(QChar));
    a.Machine().Work(width * 2);
    const QString fill = a.Has(2) ? a[2].ToText() : QString();
    // Only the first character of the fill counts; a missing or empty one means a space.
    return Fill(fill.isEmpty() ? QChar(' ') : fill.front(), a[0].ToText(), width);
}

TValue Chr(const TArguments& a)
{
    const qint64 code = a[0].ToInteger();
    if (code < 0 || code > QChar::LastValidCodePoint)
        throw EError(QObject::tr("There is no character with this code."));
    // A code above 65535 takes two QChars, so Length gives 2 for it.
    return QStringView(QChar::fromUcs4(char32_t(code))).toString();
}

} // namespace

// The signatures are also read by CallSkeleton, which counts commas and semicolons, so a default
// value must not contain either. Names and descriptions stay untranslated here, as ScriptFunctions
// translates them when it builds its list. Ord looks at two QChars because one character may need
// both, and gives 0 for an empty text.
TBuiltInCategory TextFunctions()
{
    return {
        "Text",
        {
            {"function Length(Text: String): Integer", "The number of characters, or of the items of an array.",
             Length},
            {"function Copy(Text: String; From, Count: Integer): String",
             "Count characters, starting at From. The first character is number 1.", Copy},
            {"function LeftStr(Text: String; Count: Integer): String", "The first characters of the text.",
             [](const TArguments& a) -> TValue { return a[0].ToText().first(CountWithin(a[0].ToText(), a[1])); }},
            {"function RightStr(Text: String; Count: Integer): String", "The last characters of the text.",
             [](const TArguments& a) -> TValue { return a[0].ToText().last(CountWithin(a[0].ToText(), a[1])); }},
            {"function Pos(Part, Text: String): Integer", "Where the part first occurs in the text, or 0.", Pos},
            {"function Replace(Text, Old, New: String): String", "The text with every Old replaced by New.", Replace},
            {"function Trim(Text: String): String", "The text without blanks at either end.",
             [](const TArguments& a) -> TValue { return Trim(a[0].ToText()); }},
            {"function UpperCase(Text: String): String", "The text in capital letters.",
             [](const TArguments& a) -> TValue { return a[0].ToText().toUpper(); }},
            {"function LowerCase(Text: String): String", "The text in small letters.",
             [](const TArguments& a) -> TValue { return a[0].ToText().toLower(); }},
            {"function NameCase(Text: String): String", "The text with a capital letter at the start of each word.",
             NameCase},
            {"function PadLeft(Text: String; Width: Integer; Fill: Char = ' '): String",
             "The text, filled up to the width on its left.", Pad<PadLeft>},
            {"function PadRight(Text: String; Width: Integer; Fill: Char = ' '): String",
             "The text, filled up to the width on its right.", Pad<PadRight>},
            {"function SameText(First, Second: String): Boolean", "Whether two texts differ at most in case.",
             [](const TArguments& a) -> TValue { return SameText(a[0].ToText(), a[1].ToText()); }},
            {"function Chr(Code: Integer): Char", "The character with that Unicode number.", Chr},
            {"function Ord(Character: Char): Integer", "The Unicode number of the character.",
             [](const TArguments& a) -> TValue { return qint64(a[0].ToText().left(2).toUcs4().value(0)); }},
        }};
}

} // namespace harbane::reports
