/*
 * Colours script text one line at a time, left to right, without compiling it. What a line leaves
 * open comes back as a state for the caller to pass in with the next line, so lines must be read
 * in order. The scanner picks a reader by the next characters; the readers move FAt forward and
 * add spans, while two flags remember whether an operand or a point came before. Spaces, operators
 * and ordinary names get no span.
 */
#include "reports/writer/script/uScriptHighlight.h"

#include "reports/engine/script/uScriptReference.h"

#include <QSet>

namespace harbane::reports {

namespace {

bool IsWordCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == u'_';
}

// The set is built once, on the first call. Words are lowered before the lookup, so BEGIN and
// begin are alike.
bool IsKeyword(QStringView word)
{
    static const QSet<QString> keywords = [] {
        const QStringList list = ScriptKeywords();
        return QSet<QString>(list.begin(), list.end());
    }();
    return keywords.contains(word.toString().toLower());
}

/// Reads one line, as the compiler reads the whole source: after an operand "<" compares, elsewhere it opens a
/// reference such as `<Data."first_name">`.
class TLineScanner
{
public:
    TLineScanner(QStringView line, std::vector<TScriptSpan>& spans) : FLine(line), FSpans(spans) {}

    TLineState Run(TLineState state)
    {
        // A comment carried over has no opener on this line, hence the length 0. An empty line
        // inside it adds no span and returns the same state.
        if (state != TLineState::Code && !CloseComment(0, state))
            return state;
        // The order of the tests matters: digits also pass IsWordCharacter, so numbers are tried
        // before words. Each branch must move FAt, or the loop would not end.
        while (FAt < FLine.size()) {
            const QChar first = FLine[FAt];
            if (first.isSpace()) {
                ++FAt;
            } else if (Starts(u"//")) {
                Add(FAt, FLine.size() - FAt, TScriptSpanKind::Comment);
                FAt = FLine.size();
            } else if (first == u'{' || Starts(u"(*")) {
                const TLineState comment = first == u'{' ? TLineState::BraceComment : TLineState::ParenComment;
                if (!CloseComment(first == u'{' ? 1 : 2, comment))
                    return comment;
            } else if (first == u'\'' || first == u'#') {
                Text();
            } else if (first.isDigit() || first == u'$') {
                Number();
            } else if (IsWordCharacter(first)) {
                Word();
            } else if (first != u'<' || FAfterOperand || !Reference()) {
                // Reached by operators, and by a "<" that compares or has no ">" after it. In "if
                // <Total> > 5" the keyword is no operand, so "<Total>" is a reference, and the ">"
                // after it lands here.
                FAfterPoint = first == u'.';
                FAfterOperand = first == u')' || first == u']';
                ++FAt;
            }
        }
        return TLineState::Code;
    }

private:
    bool Starts(QStringView text) const { return FLine.sliced(FAt).startsWith(text); }

    void Add(qsizetype start, qsizetype length, TScriptSpanKind kind)
    {
        if (length > 0)
            FSpans.push_back({start, length, kind});
    }

    /// From here, past an opener of `openerLength` characters; false when the line ends inside the comment.
    bool CloseComment(qsizetype openerLength, TLineState comment)
    {
        const qsizetype start = FAt;
        const QStringView end = comment == TLineState::BraceComment ? QStringView(u"}") : QStringView(u"*)");
        // The search starts past the opener, so that the star of "(*)" does not also count as part
        // of the closer.
        const qsizetype found = FLine.indexOf(end, start + openerLength);
        const qsizetype stop = found < 0 ? FLine.size() : found + end.size();
        Add(start, stop - start, TScriptSpanKind::Comment);
        FAt = stop;
        return found >= 0;
    }

    // Quoted parts and character codes that touch, such as 'Line'#13#10, form one span.
    void Text()
    {
        const qsizetype start = FAt;
        while (FAt < FLine.size()) {
            if (FLine[FAt] == u'#') {
                ++FAt;
                while (FAt < FLine.size() && (FLine[FAt].isLetterOrNumber() || FLine[FAt] == u'$'))
                    ++FAt;
            } else if (FLine[FAt] == u'\'') {
                // '' stands for one quote inside a text.
                ++FAt;
                while (FAt < FLine.size() && FLine[FAt] != u'\'')
                    FAt += 1;
                while (FAt + 1 < FLine.size() && FLine[FAt + 1] == u'\'') {
                    FAt += 2;
                    while (FAt < FLine.size() && FLine[FAt] != u'\'')
                        FAt += 1;
                }
                // Without a closing quote FAt is already at the end, and the minimum keeps it
                // there.
                FAt = std::min(FAt + 1, FLine.size());
            } else {
                break;
            }
        }
        Add(start, FAt - start, TScriptSpanKind::Text);
        FAfterOperand = true;
    }

    void Number()
    {
        const qsizetype start = FAt++;
        // A point belongs to the number only before a digit, so 1.5 is one number while 1..5 stops
        // after the 1.
        while (FAt < FLine.size()
               && (FLine[FAt].isLetterOrNumber()
                   || (FLine[FAt] == u'.' && FAt + 1 < FLine.size() && FLine[FAt + 1].isDigit())))
            ++FAt;
        Add(start, FAt - start, TScriptSpanKind::Number);
        FAfterOperand = true;
    }

    void Word()
    {
        const qsizetype start = FAt;
        while (FAt < FLine.size() && IsWordCharacter(FLine[FAt]))
            ++FAt;
        const QStringView word = FLine.sliced(start, FAt - start);
        // After a point even a keyword is a member's name.
        const bool keyword = !FAfterPoint && IsKeyword(word);
        if (keyword)
            Add(start, word.size(), TScriptSpanKind::Keyword);
        const QString lower = word.toString().toLower();
        // Keywords that are values count as operands: in "nil < x" the "<" compares, whereas after
        // "then" it may open a reference.
        FAfterOperand = !keyword || lower == u"true" || lower == u"false" || lower == u"nil" || lower == u"null";
        FAfterPoint = false;
    }

    // Changes nothing when it returns false, so Run can still read the "<" as an operator.
    bool Reference()
    {
        const qsizetype end = FLine.indexOf(u'>', FAt + 1);
        if (end < 0)
            return false;
        Add(FAt, end + 1 - FAt, TScriptSpanKind::Reference);
        FAt = end + 1;
        FAfterOperand = true;
        return true;
    }

    QStringView FLine;
    std::vector<TScriptSpan>& FSpans;
    qsizetype FAt = 0;
    bool FAfterOperand = false;
    bool FAfterPoint = false;
};

} // namespace

TLineState HighlightLine(QStringView line, TLineState start, std::vector<TScriptSpan>& spans)
{
    return TLineScanner(line, spans).Run(start);
}

} // namespace harbane::reports
