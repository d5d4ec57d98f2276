#pragma once

#include "reports/engine/prepare/layout/uBandPrinter.h"
#include "reports/engine/prepare/layout/uPieceSplitter.h"
#include "reports/engine/prepare/layout/uSheets.h"

#include <list>

namespace harbane::reports {

/// Fills pages and their columns with the bands of one template page. A page is begun only for a band that needs it,
/// so that none is ever empty.
class TPageFlow : private TBandPrinter, private TPageControl
{
    Q_DECLARE_TR_FUNCTIONS(TPageFlow)

public:
    TPageFlow(TRunContext& run, TReportPage& page);

    void Run();

private:
    /// With its children. It waits for the first row, so that it is never left alone at the foot of a page.
    struct THeader
    {
        std::vector<TLaidBand> Bands;
        bool Repeats = false;
        bool Waits = true;
    };

    /// A sub-report outside any band continues in the same place on the next page.
    struct TLooseSubreport
    {
        QPointF Corner;
        TPieceSplitter Rest;
    };

    enum class TBreak { None, Column, Page };

    // The bands that flow: uPageFlow.cpp
    void ShowTitle();
    void ShowHeader(TBand& header) override;
    void EndHeader() override;
    void Print(TBand& band) override;
    void EndChildren() override;
    void NewPage() override { FWantedBreak = TBreak::Page; }
    void NewColumn() override { FWantedBreak = std::max(FWantedBreak, TBreak::Column); }
    qreal FreeSpace() const override;

    void MakeWantedBreak();
    void MakeRoom(qreal height);
    qreal WaitingHeight() const;
    void Place(TLaidBand band);
    void PutWaitingBands();
    void Put(TLaidBand band);
    void Put(TPiece piece);
    qreal Room() const;

    // Pages, columns and their own bands: uPageFlowPages.cpp
    void StartPage(bool withHeader);
    void FinishPage();
    void NextPage();
    void StartColumns();
    void StartColumn();
    void FinishColumn();
    void NextColumn();
    void RepeatHeaders();
    void ShowPageHeader();
    void ShowLooseObjects();
    TPiece LayOutHeader(TBandType type);
    TPiece LayOutFooter(TBandType type, std::span<const TPrintedRow> rows);
    TPiece LayOutOwnBand(TBandType type);
    qreal ReservedHeight(TBandType type) const;
    QPointF Corner() const;

    TReportPage& FPage;
    const TPageStructure& FStructure;
    std::optional<TSheets> FSheets;
    std::list<TLooseSubreport> FLooseSubreports;

    QRectF FArea;
    qreal FY = 0;
    qreal FFoot = 0; ///< where the page footer begins
    bool FHasPageHeader = false;
    bool FIsFirstPage = true;

    bool FInColumns = false; ///< title and summary span the columns
    int FColumn = 0;
    qreal FColumnsTop = 0;
    qreal FColumnsBottom = 0;
    qreal FColumnFooterHeight = 0;
    qreal FHeadingsHeight = 0; ///< of the page header, the column header and the repeated ones

    bool FColumnIsUsed = false; ///< by more than what the next one would have too
    bool FPageIsUsed = false;
    bool FPageHasRows = false;
    bool FShortenedByTitle = false;
    TBreak FWantedBreak = TBreak::None;

    std::vector<THeader> FHeaders;
    bool FInHeader = false;
    std::vector<TLaidBand> FParents; ///< wait for their child, so that an allergy stays on the page of its name
    std::vector<TPrintedRow> FPrinted;
    size_t FFirstOfColumn = 0;
    std::optional<TDataCursors::TPosition> FLastPosition;
};

} // namespace harbane::reports
