#pragma once

#include "reports/engine/pages/uPageSelection.h"

namespace harbane::reports {

struct TPrintOptions
{
    QString Printer; ///< empty for the default printer
    int Copies = 1;  ///< less than one is one
    TPageRange Pages;
    bool Collate = true;
    bool BothSides = false; ///< where the printer can
    TPageProgress Progress;
};

/// Silent printing, as logic sees it.
class TReportPrinter
{
public:
    virtual ~TReportPrinter() = default;

    /// One call is one job, on the first page's paper and unscaled. When it returns, that very printer has the job;
    /// else it throws EError with the reason (EPrintError when it is the printer's doing), and nothing is printed.
    virtual void Print(const TPreparedPages& pages, const TPrintOptions& options) = 0;
};

/// Prints through the system's print service. It needs no widgets, and costs nothing to make or to keep.
class TSystemPrinter final : public TReportPrinter
{
public:
    void Print(const TPreparedPages& pages, const TPrintOptions& options) override;
};

} // namespace harbane::reports
