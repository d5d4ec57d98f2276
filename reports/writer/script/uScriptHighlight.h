#pragma once

#include <QString>

#include <vector>

namespace harbane::reports {

enum class TScriptSpanKind { Keyword, Comment, Text, Number, Reference };

/// A stretch of one line that the script editor colours.
struct TScriptSpan
{
    qsizetype Start = 0;
    qsizetype Length = 0;
    TScriptSpanKind Kind = TScriptSpanKind::Keyword;

    bool operator==(const TScriptSpan&) const = default;
};

/// What a line leaves open for the next one: a comment of either kind may span lines.
enum class TLineState { Code, BraceComment, ParenComment };

/// Cuts a line of script into the stretches that the editor colours. It never fails: text that does not compile is
/// coloured as far as it goes, so that the editor can follow the user while they type.
TLineState HighlightLine(QStringView line, TLineState start, std::vector<TScriptSpan>& spans);

} // namespace harbane::reports
