#pragma once

#include "reports/engine/prepare/layout/uBandPrinter.h"

namespace harbane::reports {

/// Stacks bands on paper that never ends.
class TBandStrip : public TBandPrinter
{
public:
    using TBandPrinter::TBandPrinter;

    void ShowHeader(TBand& header) override;
    void EndHeader() override { FHeadersTop.reset(); }

    TPiece Take() { return std::move(FPiece); }

private:
    void Print(TBand& band) override;

    TPiece FPiece;
    bool FInHeader = false;
    std::optional<qreal> FHeadersTop; ///< of those that wait for a row
};

/// The page's title, data and summary, and the objects that lie on it outside any band.
TPiece LayOutSubreport(TRunContext& run, TReportPage& page);

} // namespace harbane::reports
