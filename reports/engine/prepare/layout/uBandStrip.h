#pragma once

#include "reports/engine/prepare/layout/uBandPrinter.h"

namespace harbane::reports {

/// Stacks bands on paper that never ends.
class TBandStrip : public TBandPrinter
{
public:
    using TBandPrinter::TBandPrinter;

    void ShowHeader(TBand& header) override;
    void EndHeader() override { FWaitingTop.reset(); }

    TPiece Take() { return std::move(FPiece); }

private:
    void Print(TBand& band) override;
    void EndChildren() override;

    TPiece FPiece;
    bool FInHeader = false;
    std::optional<qreal> FWaitingTop; ///< of the headers and parents that stay with the next band
};

/// The page's title, data and summary, and the objects that lie on it outside any band.
TPiece LayOutSubreport(TRunContext& run, TReportPage& page);

} // namespace harbane::reports
