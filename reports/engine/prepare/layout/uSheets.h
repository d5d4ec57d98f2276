#pragma once

#include "reports/engine/prepare/host/uRunContext.h"
#include "reports/engine/prepare/layout/uPiece.h"

namespace harbane::reports {

/// The page being filled, and those to its right on which vertical bands continue.
class TSheets
{
    Q_DECLARE_TR_FUNCTIONS(TSheets)

public:
    /// Throws ELimitError when the report has too many pages.
    TSheets(TRunContext& run, const TReportPage& page);

    void Add(TPiece piece, QPointF corner);
    /// For page headers and the like: what no vertical band crosses is printed on every sheet.
    void AddToAll(TPiece piece, QPointF corner);

    /// Hands the pages to the report.
    void Finish();

private:
    void Put(TLooseItem loose, int sheet);
    void AddSheet();

    TRunContext& FRun;
    TPreparedPage FBlank;
    std::vector<TPreparedPage> FSheets;
    std::vector<TLooseItem> FOnEverySheet;
};

} // namespace harbane::reports
