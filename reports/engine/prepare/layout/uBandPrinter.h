#pragma once

#include "reports/engine/prepare/host/uRunContext.h"
#include "reports/engine/prepare/layout/uLaidBand.h"

namespace harbane::reports {

/// Shows a band with its handlers and then its child. What becomes of each is up to the derived class.
class TBandPrinter : public TBandOutput
{
public:
    explicit TBandPrinter(TRunContext& run) : FRun(run) {}

    void Show(TBand& band) final;
    void ShowIfAny(TBand* band);

protected:
    virtual void Print(TBand& band) = 0;
    /// The band printed last has no further child to stay with.
    virtual void EndChildren() {}

    TRunContext& FRun;
};

/// Evaluates a horizontal band's objects, repeating those that vertical bands cross.
TLaidBand LayOutBand(TRunContext& run, const TBand& band);

} // namespace harbane::reports
