/*
 * Cuts a source into tokens on demand: Next skips blanks and comments, then picks a reader by the
 * first character. The readers move forward through Skip, which keeps offset, line and column in
 * step. Two flags kept from the previous token decide how "<" and keywords are read, so the
 * meaning of a token depends on the one before it. At the end of the source, Next returns an End
 * token however often it is called.
 */
#include "reports/engine/script/uLexer.h"

#include "reports/engine/script/uScriptReference.h"

#include <QObject>

namespace harbane::reports {

QStringList ScriptKeywords()
{
    static const QStringList keywords = QString("and array begin break case const continue div do downto else end exit "
                                                "false for function if in mod nil not null of or procedure program "
                                                "repeat then to true until var while xor")
                                            .split(' ');
    return keywords;
}

namespace syntax {
namespace {

bool IsDigit(QChar character)
{
    // Takes ASCII digits alone, whereas QChar::isDigit would also accept those of other scripts.
    return character >= u'0' && character <= u'9';
}

bool IsHexDigit(QChar character)
{
    return QStringView(u"0123456789abcdefABCDEF").contains(character);
}

bool IsWordCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == u'_';
}

bool IsOnLine(QChar character)
{
    return character != u'\n';
}

} // namespace

TToken TLexer::Next()
{
    SkipBlanksAndComments();
    TToken token{.Position = FPosition, .Offset = FOffset};
    if (FOffset == FSource.size())
        return token;

    const QChar first = Peek();
    // Digits must be tested before words, since IsWordCharacter accepts them too.
    if (IsDigit(first) || first == u'$') {
        token.Kind = TTokenKind::Literal;
        token.Value = ReadNumber();
    } else if (first == u'\'' || first == u'#') {
        token.Kind = TTokenKind::Literal;
        token.Value = ReadText();
    } else if (IsWordCharacter(first)) {
        ReadWord(token);
    } else if (first == u'<' && !FAfterOperand) {
        token.Kind = TTokenKind::Reference;
        token.Text = ReadReference();
    } else {
        token.Kind = TTokenKind::Symbol;
        token.Text = ReadSymbol();
    }

    FAfterPoint = token.Is(u".");
    // In `a < b` the name before "<" makes it a comparison; in `x := <Total>` the symbol before it
    // opens a reference. The listed words are keywords that stand for values, so "<" compares
    // after them as well.
    FAfterOperand = (token.Kind != TTokenKind::Symbol && token.Kind != TTokenKind::Keyword)
                    || std::ranges::any_of(std::array{u")", u"]", u"true", u"false", u"null", u"nil"},
                                           [&](QStringView text) { return token.Is(text); });
    return token;
}

QChar TLexer::Peek(qsizetype ahead) const
{
    // Beyond the end this yields a null character, so callers may look ahead freely. SkipWhile
    // still tests the end itself, because IsOnLine would accept that null character.
    return FOffset + ahead < FSource.size() ? FSource[FOffset + ahead] : QChar();
}

bool TLexer::At(QStringView text) const
{
    return QStringView(FSource).sliced(FOffset).startsWith(text);
}

void TLexer::Skip(qsizetype count)
{
    // Nothing here stops at the end of the source: the caller must not skip more than is left.
    for (; count > 0; --count, ++FOffset) {
        if (Peek() == u'\n')
            FPosition = {FPosition.Line + 1, 1};
        else
            ++FPosition.Column;
    }
}

QStringView TLexer::SkipWhile(bool (*belongs)(QChar))
{
    const qsizetype start = FOffset;
    while (FOffset < FSource.size() && belongs(Peek()))
        Skip();
    return QStringView(FSource).sliced(start, FOffset - start);
}

void TLexer::SkipBlanksAndComments()
{
    while (true) {
        SkipWhile([](QChar character) { return character.isSpace(); });
        if (At(u"//")) {
            SkipWhile(IsOnLine);
        } else if (At(u"{") || At(u"(*")) {
            const QStringView closing = At(u"{") ? QStringView(u"}") : QStringView(u"*)");
            // Both kinds of opening are as long as their closing, so the search starts just behind
            // the opening, and `(*)` does not close itself. The first closing ends the comment, so
            // comments of one kind do not nest.
            const qsizetype end = FSource.indexOf(closing, FOffset + closing.size());
            if (end < 0)
                throw EScriptError(QObject::tr("The comment is not closed."), FPosition);
            Skip(end + closing.size() - FOffset);
        } else {
            return;
        }
    }
}

void TLexer::ReadWord(TToken& token)
{
    token.Text = SkipWhile(IsWordCharacter).toString();
    if (Peek() == u'#') { // as in Page#
        token.Text += '#';
        Skip();
    }
    // Keywords match in any case and are then folded, since TToken::Is compares exactly. Names
    // keep their spelling.
    const bool isKeyword = !FAfterPoint && ScriptKeywords().contains(token.Text, Qt::CaseInsensitive);
    token.Kind = isKeyword ? TTokenKind::Keyword : TTokenKind::Name;
    if (isKeyword)
        token.Text = token.Text.toCaseFolded();
}

TValue TLexer::ReadNumber()
{
    const TSourcePosition position = FPosition;
    const qsizetype start = FOffset;
    TValue number;
    if (Peek() == u'$') {
        Skip();
        bool ok = false;
        // With no digits after "$", or a value too large for 64 bits, the number stays null and is
        // refused below.
        if (const qint64 value = SkipWhile(IsHexDigit).toLongLong(&ok, 16); ok)
            number = value;
    } else {
        SkipWhile(IsDigit);
        // A point belongs to the number only if a digit follows. So `1..5` yields 1, ".." and 5.
        if (Peek() == u'.' && IsDigit(Peek(1))) {
            Skip();
            SkipWhile(IsDigit);
        }
        // The exponent needs a digit too: in `1e-3` the sign is skipped to find the 3, while in
        // `2e` the number ends before the letter.
        const qsizetype sign = Peek(1) == u'+' || Peek(1) == u'-' ? 1 : 0;
        if (Peek().toLower() == u'e' && IsDigit(Peek(1 + sign))) {
            Skip(1 + sign);
            SkipWhile(IsDigit);
        }
        number = TValue(FSource.sliced(start, FOffset - start)).AsNumber();
    }
    if (number.IsNull())
        throw EScriptError(QObject::tr("This is not a valid number."), position);
    return number;
}

/// Quoted pieces and character codes in a row: 'one'#13#10'two'.
QString TLexer::ReadText()
{
    QString text;
    while (Peek() == u'\'' || Peek() == u'#') {
        const TSourcePosition position = FPosition;
        const bool isCode = Peek() == u'#';
        Skip();
        if (isCode) {
            // ReadNumber also accepts the hexadecimal form, so `#$41` gives the letter A.
            const qint64 code = ReadNumber().ToInteger();
            if (code > QChar::LastValidCodePoint)
                throw EScriptError(QObject::tr("There is no character with this code."), position);
            text += QStringView(QChar::fromUcs4(char32_t(code)));
            continue;
        }
        text += SkipWhile([](QChar character) { return character != u'\'' && IsOnLine(character); });
        if (Peek() != u'\'')
            throw EScriptError(QObject::tr("The text is not closed with an apostrophe."), position);
        Skip();
        // A second apostrophe stands for one in the text and also opens the next piece. For
        // 'it''s' the loop reads `it`, adds the apostrophe, then reads `s`.
        if (Peek() == u'\'')
            text += '\'';
    }
    return text;
}

QString TLexer::ReadReference()
{
    bool inQuotes = false;
    // Only looks ahead until the closing ">" is found, so an error is reported at the "<". A ">"
    // within double quotes does not close the reference.
    for (qsizetype length = 1; FOffset + length < FSource.size() && IsOnLine(Peek(length)); ++length) {
        if (Peek(length) == u'"') {
            inQuotes = !inQuotes;
        } else if (Peek(length) == u'>' && !inQuotes) {
            const QString inner = FSource.sliced(FOffset + 1, length - 1).trimmed();
            if (inner.isEmpty())
                break;
            Skip(length + 1);
            return inner;
        }
    }
    throw EScriptError(QObject::tr("A field or a variable and \">\" must follow \"<\"."), FPosition);
}

QString TLexer::ReadSymbol()
{
    // Pairs come before single characters, or `<=` would be cut into "<" and "=".
    for (const QStringView pair : {u":=", u"<=", u">=", u"<>", u".."}) {
        if (At(pair)) {
            Skip(2);
            return pair.toString();
        }
    }
    const QChar character = Peek();
    if (!QStringView(u"+-*/=<>()[].,:;").contains(character))
        throw EScriptError(QObject::tr("The character %1 is not expected here.").arg(character), FPosition);
    Skip();
    return character;
}

} // namespace syntax
} // namespace harbane::reports
