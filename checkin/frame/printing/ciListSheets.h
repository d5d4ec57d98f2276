#pragma once

#include "checkin/frame/printing/ciListPages.h"
#include "reports/engine/pages/uTextMeasurer.h"

namespace harbane::checkin {

inline constexpr qreal ListPageMargin = reports::UnitsPerInch / 2;

struct TPrintedColumn
{
    int Column = 0;
    int Across = 0; ///< which of the pages that lie side by side
    qreal Left = 0;
    qreal Width = 0;
};

/// The pages of a list with their titles, captions and footers. As many as the columns need are filled side by side.
class TListSheets
{
public:
    TListSheets(const TGridModel& list, const TListPageSetup& setup, reports::TTextMeasurer& measurer);

    const std::vector<TPrintedColumn>& Columns() const { return FColumns; }
    int PagesAcross() const { return FColumns.empty() ? 1 : FColumns.back().Across + 1; }
    /// Between the margins.
    qreal Width() const { return FPaper.PageSize().width() - 2 * ListPageMargin; }
    qreal TableWidth(int across) const;
    reports::TSharedStyle CellStyle(reports::THAlign alignment) const;

    /// What is left for rows on this page, and on an empty one.
    qreal Room() const { return FBottom - FTop; }
    qreal PageRoom() const { return FBottom - FFirstTop; }
    /// Turns the page when that gives more room and this much is needed.
    void MakeRoom(qreal height);
    void TurnPage();
    /// Uses up the room for a row, and gives its top.
    qreal Take(qreal height) { return std::exchange(FTop, FTop + height); }
    std::vector<reports::TPageItem>& Items(int across) { return FPages.Pages.end()[across - PagesAcross()].Items; }

    reports::TPreparedPages Finish() &&;

private:
    void PlaceColumns();
    void AddTitle();
    void AddCaptions();

    const TGridModel& FList;
    const TListPageSetup& FSetup;
    reports::TTextMeasurer& FMeasurer;
    reports::TPaper FPaper;
    std::vector<TPrintedColumn> FColumns;
    reports::TPreparedPages FPages;
    qreal FBottom;
    qreal FFirstTop = 0;
    qreal FTop = 0;
};

} // namespace harbane::checkin
