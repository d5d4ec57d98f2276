/*
 * Cuts a text into plain stretches and delimited expressions, and prints it with values in their
 * place. Compile takes the spans that FindExpressions returns and pairs each compiled expression
 * with the plain text before it. Render walks those pairs in order, so printing never searches the
 * source again and leaves the template unchanged.
 */
#include "reports/engine/script/uTextTemplate.h"

#include "reports/engine/script/uInterpreter.h"

namespace harbane::reports {
namespace {

/// Where the right delimiter stands, passing over quoted texts and the brackets of indexes; -1 when there is none.
qsizetype FindClosing(QStringView text, qsizetype from, const QString& right)
{
    // With "[,]" and the text "[a[1]]" the scan starts at "a": the index raises the count to 1,
    // its "]" lowers it to 0, and the last "]" is the one returned.
    int brackets = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar character = text[i];
        if (brackets == 0 && text.sliced(i).startsWith(right))
            return i;
        // The apostrophe of "Mother's Name" opens no text.
        const bool opensText = character == u'"' || (character == u'\'' && (i == from || !text[i - 1].isLetter()));
        // A quote without a partner makes indexOf give -1; max then leaves i where it is, and the
        // quote counts as an ordinary character.
        if (opensText)
            i = std::max(i, text.indexOf(character, i + 1));
        else if (character == u'[')
            ++brackets;
        else if (character == u']' && brackets > 0)
            --brackets;
    }
    return -1;
}

} // namespace

std::vector<TExpressionSpan> FindExpressions(const QString& text, const QString& delimiters)
{
    const QString left = delimiters.section(',', 0, 0);
    // Everything after the first comma belongs to the right delimiter, further commas included.
    const QString right = delimiters.section(',', 1);
    std::vector<TExpressionSpan> spans;
    if (left.isEmpty() || right.isEmpty())
        return spans;

    // Each delimiter that is never closed costs a search to the end of the text.
    int unclosedLeft = 100;
    for (qsizetype start = text.indexOf(left); start >= 0 && unclosedLeft > 0;) {
        const qsizetype inner = start + left.size();
        const qsizetype end = FindClosing(text, inner, right);
        if (end < 0) {
            --unclosedLeft;
            // The search resumes inside the unclosed stretch, so "[a [x]" still yields the
            // expression "x".
            start = text.indexOf(left, inner);
            continue;
        }
        const QString source = text.sliced(inner, end - inner);
        if (!source.trimmed().isEmpty())
            spans.push_back({start, end + right.size() - start, source});
        start = text.indexOf(left, end + right.size());
    }
    return spans;
}

TTextTemplate TTextTemplate::Compile(const QString& text, const QString& delimiters, const TScriptLimits& limits)
{
    TTextTemplate compiled;
    qsizetype done = 0;
    for (const TExpressionSpan& span : FindExpressions(text, delimiters)) {
        compiled.FParts.push_back({text.sliced(done, span.Start - done), TExpression::Compile(span.Source, limits)});
        compiled.FReferences.Add(compiled.FParts.back().Expression.References());
        done = span.Start + span.Length;
    }
    if (done < text.size())
        compiled.FParts.push_back({text.sliced(done), {}});
    return compiled;
}

QString TTextTemplate::Render(TInterpreter& interpreter, const TDisplayFormat& format, TValue* soleValue) const
{
    if (soleValue)
        *soleValue = {};
    QString text;
    for (const TPart& part : FParts) {
        text += part.Text;
        if (part.Expression.IsEmpty())
            continue;
        TValue value = interpreter.Evaluate(part.Expression);
        const QString shown = FormatValue(value, format);
        // Checked with the new piece counted in, but before it is appended.
        interpreter.CheckTextSize(text.size() + shown.size());
        text += shown;
        // One part without leading text means that the expression fills the whole text, since
        // trailing text would have made a second part. The value may be moved because it is
        // already formatted.
        if (soleValue && FParts.size() == 1 && part.Text.isEmpty())
            *soleValue = std::move(value);
    }
    return text;
}

} // namespace harbane::reports
