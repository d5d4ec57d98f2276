#pragma once

#include "reports/engine/pages/uPreparedPages.h"

#include <functional>

namespace harbane::reports {

/// Page numbers, counted from 1.
class TPageRange
{
public:
    /// All pages.
    TPageRange() = default;
    static TPageRange Single(int page);
    /// Reads "1,3,5-12" or "4-"; an empty text is all pages. Throws EConvertError.
    static TPageRange Parse(const QString& text);

    bool Contains(int page) const;

private:
    QList<std::pair<int, int>> FSpans;
};

/// Told before each page how many are done. False cancels.
using TPageProgress = std::function<bool(int done, int total)>;

/// The user has stopped an export or a print job.
class ECancelled : public EError
{
public:
    ECancelled();
};

/// The pages that go into one file or print job. It refers to the prepared pages, which must outlive it.
class TPageSelection
{
public:
    /// Throws EError when the range holds no page.
    TPageSelection(const TPreparedPages& pages, const TPageRange& range, TPageProgress progress = {});

    int Count() const { return static_cast<int>(FIndexes.size()); }
    const TPreparedPage& Page(int index) const { return FPages.Pages[FIndexes[index]]; }
    /// Its number in the report.
    int PageNumber(int index) const { return FIndexes[index] + 1; }

    /// Goes through the pages, reporting progress. Throws ECancelled.
    void ForEach(const std::function<void(const TPreparedPage&)>& visit) const;

private:
    const TPreparedPages& FPages;
    std::vector<int> FIndexes;
    TPageProgress FProgress;
};

} // namespace harbane::reports
