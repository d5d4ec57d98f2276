#pragma once

#include "reports/engine/script/uScriptErrors.h"
#include "reports/engine/script/uValue.h"

namespace harbane::reports::syntax {

enum class TTokenKind {
    End,
    Name,
    Keyword, ///< its text is in lower case
    Symbol,
    Literal,  ///< a number or a text
    Reference ///< what stands between angle brackets
};

struct TToken
{
    TTokenKind Kind = TTokenKind::End;
    QString Text;
    TValue Value;
    TSourcePosition Position;
    qsizetype Offset = 0;

    /// Is this keyword or symbol.
    bool Is(QStringView text) const
    {
        return (Kind == TTokenKind::Keyword || Kind == TTokenKind::Symbol) && Text == text;
    }
};

/// Cuts a source into tokens, one at a time. Throws EScriptError.
class TLexer
{
public:
    explicit TLexer(QString source) : FSource(std::move(source)) {}

    TToken Next();
    const QString& Source() const { return FSource; }

private:
    QChar Peek(qsizetype ahead = 0) const;
    bool At(QStringView text) const;
    void Skip(qsizetype count = 1);
    QStringView SkipWhile(bool (*belongs)(QChar));
    void SkipBlanksAndComments();

    void ReadWord(TToken& token);
    TValue ReadNumber();
    QString ReadText();
    QString ReadReference();
    QString ReadSymbol();

    QString FSource;
    qsizetype FOffset = 0;
    TSourcePosition FPosition;
    /// After an operand "<" compares; anywhere else it opens a reference.
    bool FAfterOperand = false;
    /// After a point even a keyword is a name.
    bool FAfterPoint = false;
};

} // namespace harbane::reports::syntax
