#pragma once

#include <QHash>
#include <QString>

namespace harbane::reports {

/// How many pages each template page gives, by its name, and all of them together.
struct TPageTotals
{
    QHash<QString, int> OfTemplatePage;
    int OfReport = 1;
};

/// The page numbers of one pass. The totals are those of the pass before; the first guesses 1, which is right for a
/// label.
class TPageNumbers
{
public:
    explicit TPageNumbers(TPageTotals expected) : FExpected(std::move(expected)) { FCounted.OfReport = 0; }

    void StartTemplatePage(const QString& name) { FTemplatePage = name; }
    void CountPage();
    /// Pages that continue to the right of the one being filled are numbered after it.
    void SetSheet(int sheet) { FSheet = sheet; }

    int Page() const { return FCounted.OfTemplatePage.value(FTemplatePage) + 1 + FSheet; }
    int PageOfReport() const { return FCounted.OfReport + 1 + FSheet; }
    int TotalPages();
    int TotalPagesOfReport();

    /// False when a total was asked for and has turned out otherwise.
    bool TotalsWereRight() const;
    const TPageTotals& Counted() const { return FCounted; }

private:
    TPageTotals FExpected;
    TPageTotals FCounted;
    QString FTemplatePage;
    int FSheet = 0;
    QHash<QString, int> FTotalsGiven;
    bool FReportTotalGiven = false;
};

} // namespace harbane::reports
