/*
 * Gives out the page totals of the pass before while counting the pages of this one. It remembers
 * which totals were asked for, so that TotalsWereRight compares only those.
 */
#include "reports/engine/prepare/host/uPageNumbers.h"

namespace harbane::reports {

void TPageNumbers::CountPage()
{
    ++FCounted.OfTemplatePage[FTemplatePage];
    ++FCounted.OfReport;
}

int TPageNumbers::TotalPages()
{
    return FTotalsGiven[FTemplatePage] = FExpected.OfTemplatePage.value(FTemplatePage, 1);
}

int TPageNumbers::TotalPagesOfReport()
{
    FReportTotalGiven = true;
    return FExpected.OfReport;
}

bool TPageNumbers::TotalsWereRight() const
{
    // A template page without an entry counts as 1, the same default that TotalPages gives out.
    for (auto given = FTotalsGiven.cbegin(); given != FTotalsGiven.cend(); ++given)
        if (given.value() != FCounted.OfTemplatePage.value(given.key(), 1))
            return false;
    return !FReportTotalGiven || FExpected.OfReport == FCounted.OfReport;
}

} // namespace harbane::reports
