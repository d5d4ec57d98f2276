#pragma once

#include "reports/engine/script/uDisplayFormat.h"
#include "reports/engine/script/uExpression.h"

namespace harbane::reports {

class TInterpreter;

/// The left and the right delimiter, parted by the first comma.
inline const QString DefaultDelimiters = QStringLiteral("[,]");

/// Where an expression stands in a text.
struct TExpressionSpan
{
    qsizetype Start = 0;  ///< of the left delimiter
    qsizetype Length = 0; ///< with both delimiters
    QString Source;       ///< without them
};

/// Delimiters with only blanks between them, and one that is never closed, are plain text.
std::vector<TExpressionSpan> FindExpressions(const QString& text, const QString& delimiters = DefaultDelimiters);

/// A text with expressions in it, compiled once. The values that it takes in are never searched for delimiters.
class TTextTemplate
{
public:
    /// Plain text and the expression after it, which is empty at the end of the text.
    struct TPart
    {
        QString Text;
        TExpression Expression;
    };

    /// Throws as `TExpression::Compile` does.
    static TTextTemplate Compile(const QString& text, const QString& delimiters = DefaultDelimiters,
                                 const TScriptLimits& limits = {});

    const std::vector<TPart>& Parts() const { return FParts; }
    /// Those of all its expressions.
    const TReferences& References() const { return FReferences; }

    /// `soleValue` gets the value when the text is one expression and nothing else, and otherwise null.
    QString Render(TInterpreter& interpreter, const TDisplayFormat& format = {}, TValue* soleValue = nullptr) const;

private:
    std::vector<TPart> FParts;
    TReferences FReferences;
};

} // namespace harbane::reports
