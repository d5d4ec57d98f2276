#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace harbane::reports {

class TDesignDocument;
class TTextView;

struct TFindOptions
{
    QString Text;
    bool MatchCase = false;
    bool WholeWords = false;
};

struct TTextMatch
{
    qsizetype Start = 0;
    qsizetype Length = 0;

    bool operator==(const TTextMatch&) const = default;
};

/// The first match at or after `from`; none for an empty search.
std::optional<TTextMatch> FindInText(QStringView text, qsizetype from, const TFindOptions& options);

/// Every match, left to right, none overlapping.
std::vector<TTextMatch> FindAllInText(QStringView text, const TFindOptions& options);

/// A match in what a text object prints.
struct TObjectMatch
{
    TTextView* Object = nullptr;
    TTextMatch Match;
};

/// The next match in the text objects of the report's pages, in their order, after `after` (or from the start).
/// The search wraps round once, so the match that was found last is found again when it is the only one.
std::optional<TObjectMatch> FindInObjects(const TDesignDocument& document, const TFindOptions& options,
                                          const std::optional<TObjectMatch>& after = {});

/// Replaces every match in the text objects that may be changed, as one step. Returns how many were replaced.
int ReplaceInObjects(TDesignDocument& document, const TFindOptions& options, const QString& replacement);

/// Replaces one match that `FindInObjects` gave, as one step, unless the object may not be changed or no longer holds
/// the text there.
bool ReplaceMatch(TDesignDocument& document, const TObjectMatch& match, const TFindOptions& options,
                  const QString& replacement);

} // namespace harbane::reports
