/*
 * Searches on two levels: in a single string, and across the text objects of a design's pages,
 * gathered afresh on each call. The object level builds on the string level, so match case and
 * whole words mean the same for finding and for replacing. Both replacing functions change texts
 * inside a TDesignEdit and commit it only once something was replaced.
 */
#include "reports/writer/script/uFindText.h"

#include "reports/engine/template/uTextViews.h"
#include "reports/writer/uDesignDocument.h"

#include <ranges>

namespace harbane::reports {

namespace {

bool IsWordCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == u'_';
}

// The ends of the text count as word limits, and each is tested first so that no index falls
// outside. "Sum" does not stand alone in "Sum_1", because the underscore belongs to the word.
bool StandsAlone(QStringView text, qsizetype start, qsizetype length)
{
    return (start == 0 || !IsWordCharacter(text[start - 1]))
           && (start + length == text.size() || !IsWordCharacter(text[start + length]));
}

std::vector<TTextView*> TextObjects(const TDesignDocument& document)
{
    std::vector<TTextView*> objects;
    for (const TPage* page : document.Pages())
        for (TComponent* component : page->Descendants())
            if (auto* text = dynamic_cast<TTextView*>(component))
                objects.push_back(text);
    return objects;
}

// Goes from the last match to the first, so a replacement of another length leaves the offsets
// still to be used valid. With "a b a" and "xyz", position 4 changes before position 0.
QString Replaced(const QString& text, const std::vector<TTextMatch>& matches, const QString& replacement)
{
    QString result = text;
    for (const TTextMatch& match : matches | std::views::reverse)
        result.replace(match.Start, match.Length, replacement);
    return result;
}

} // namespace

std::optional<TTextMatch> FindInText(QStringView text, qsizetype from, const TFindOptions& options)
{
    if (options.Text.isEmpty())
        return std::nullopt;
    const Qt::CaseSensitivity sensitivity = options.MatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // A hit inside a longer word moves the search on by one character: for the whole word "cat",
    // "concat cat" is refused at 3 and matches at 7.
    for (qsizetype at = text.indexOf(options.Text, from, sensitivity); at >= 0;
         at = text.indexOf(options.Text, at + 1, sensitivity))
        if (!options.WholeWords || StandsAlone(text, at, options.Text.size()))
            return TTextMatch{at, options.Text.size()};
    return std::nullopt;
}

std::vector<TTextMatch> FindAllInText(QStringView text, const TFindOptions& options)
{
    std::vector<TTextMatch> matches;
    for (auto match = FindInText(text, 0, options); match;
         match = FindInText(text, match->Start + match->Length, options))
        matches.push_back(*match);
    return matches;
}

std::optional<TObjectMatch> FindInObjects(const TDesignDocument& document, const TFindOptions& options,
                                          const std::optional<TObjectMatch>& after)
{
    const std::vector<TTextView*> objects = TextObjects(document);
    if (objects.empty())
        return std::nullopt;
    size_t index = 0;
    qsizetype from = 0;
    if (after)
        if (const auto found = std::ranges::find(objects, after->Object); found != objects.end()) {
            index = size_t(found - objects.begin());
            from = after->Match.Start + 1;
        }
    // Once round every object, and then the start of the one where the search began.
    for (size_t visited = 0; visited <= objects.size(); ++visited) {
        // With two objects and a start in the second, the visits are second, first, second; the
        // last one covers the part before the first `from`.
        TTextView* object = objects[index];
        if (const auto match = FindInText(object->Text, from, options))
            return TObjectMatch{object, *match};
        index = (index + 1) % objects.size();
        from = 0;
    }
    return std::nullopt;
}

int ReplaceInObjects(TDesignDocument& document, const TFindOptions& options, const QString& replacement)
{
    int replaced = 0;
    TDesignEdit edit(document);
    for (TTextView* object : TextObjects(document)) {
        // Matches come from the text as it was, so a replacement that contains the search text is
        // not searched again.
        const std::vector<TTextMatch> matches = FindAllInText(object->Text, options);
        if (matches.empty() || object->Restrictions.DontModify)
            continue;
        edit.Touch(*object);
        object->Text = Replaced(object->Text, matches, replacement);
        replaced += int(matches.size());
    }
    if (replaced > 0)
        edit.Commit();
    return replaced;
}

bool ReplaceMatch(TDesignDocument& document, const TObjectMatch& match, const TFindOptions& options,
                  const QString& replacement)
{
    TTextView& object = *match.Object;
    // The object must still exist, since it is read here. Searching again from the old start must
    // give the same start and length, or the text has changed since.
    if (object.Restrictions.DontModify || FindInText(object.Text, match.Match.Start, options) != match.Match)
        return false;
    TDesignEdit edit(document);
    edit.Touch(object);
    object.Text = Replaced(object.Text, {match.Match}, replacement);
    edit.Commit();
    return true;
}

} // namespace harbane::reports
