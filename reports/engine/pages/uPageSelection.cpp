/*
 * Turns a typed list of pages into spans and visits the pages of a report that fall within them.
 * Spans count pages from 1, the selection keeps indexes from 0, and a range without spans means
 * every page.
 */
#include "reports/engine/pages/uPageSelection.h"

#include <QRegularExpression>

namespace harbane::reports {

TPageRange TPageRange::Single(int page)
{
    TPageRange range;
    range.FSpans.append({page, page});
    return range;
}

TPageRange TPageRange::Parse(const QString& text)
{
    // Nine digits at most, so that toInt cannot overflow.
    static const QRegularExpression pattern(R"(^\s*([0-9]{1,9})\s*(?:(-)\s*([0-9]{1,9})?\s*)?$)");
    TPageRange range;
    if (text.trimmed().isEmpty())
        return range;
    for (const QString& part : text.split(u',')) {
        const QRegularExpressionMatch match = pattern.match(part);
        const int first = match.captured(1).toInt();
        int last = first;
        // "7" gives the span 7 to 7, "5-" runs from 5 to the largest int.
        if (match.hasCaptured(2))
            last = match.hasCaptured(3) ? match.captured(3).toInt() : std::numeric_limits<int>::max();
        // A part that does not match has empty captures, which read as 0, so "1,,3" ends up here
        // too.
        if (first < 1 || last < first)
            throw EConvertError(QObject::tr("\"%1\" is not a list of pages such as 1,3,5-12.").arg(text));
        range.FSpans.append({first, last});
    }
    return range;
}

bool TPageRange::Contains(int page) const
{
    return FSpans.isEmpty() || std::ranges::any_of(FSpans, [page](const auto& span) {
               return span.first <= page && page <= span.second;
           });
}

ECancelled::ECancelled() : EError(QObject::tr("Cancelled.")) {}

TPageSelection::TPageSelection(const TPreparedPages& pages, const TPageRange& range, TPageProgress progress)
    : FPages(pages), FProgress(std::move(progress))
{
    // Going through the pages rather than the spans keeps them in order and without repeats:
    // "5,1,1-2" selects 1, 2 and 5.
    for (int index = 0; index < pages.PageCount(); ++index)
        if (range.Contains(index + 1))
            FIndexes.push_back(index);
    if (pages.Pages.empty())
        throw EError(QObject::tr("The report has no pages."));
    if (FIndexes.empty())
        throw EError(QObject::tr("The report ends on page %1, before the pages asked for.").arg(pages.PageCount()));
}

void TPageSelection::ForEach(const std::function<void(const TPreparedPage&)>& visit) const
{
    for (int index = 0; index < Count(); ++index) {
        // Asked before each page with the number already done.
        if (FProgress && !FProgress(index, Count()))
            throw ECancelled();
        visit(Page(index));
    }
}

} // namespace harbane::reports
