/*
 * Derives page numbers and item ranges from two counts; moves end in SetCurrentPage, which ignores
 * impossible pages.
 */
#include "common/text/VXListIterator.h"

#include <algorithm>

namespace harbane {

void TVXListIterator::Initialize()
{
    FCurrentPage = FRangeStart = FRangeEnd = 0;
    // Rounds up: 25 items in pages of 10 give 3 pages, the last with items 21 to 25.
    FTotalPages = HasItems() ? (FTotalItems - 1) / FPageSize + 1 : 0;
    First();
}

void TVXListIterator::Reset()
{
    FTotalItems = FPageSize = 0;
    Initialize();
    emit Changed();
}

void TVXListIterator::SetCurrentPage(int page)
{
    if (page < 1 || page > FTotalPages || !HasItems())
        return;
    FCurrentPage = page;
    FRangeStart = (page - 1) * FPageSize + 1;
    FRangeEnd = std::min(page * FPageSize, FTotalItems);
    emit Changed();
}

void TVXListIterator::GoPage(int page)
{
    SetCurrentPage(std::min(std::max(page, 1), FTotalPages));
}

} // namespace harbane
