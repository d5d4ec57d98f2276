#pragma once

#include "reports/engine/prepare/host/uRunContext.h"

namespace harbane::reports {

/// Goes through the rows of data bands, and shows each header, row, detail and footer when its turn comes.
class TSectionWalker
{
public:
    TSectionWalker(TRunContext& run, TBandOutput& output) : FRun(run), FOutput(output) {}

    void Walk(const std::vector<const TSection*>& sections);

private:
    void WalkFramed(const TSection& section, const TSection::TGroup& frame, size_t nextGroup, const TRowRange& rows);
    void WalkGroups(const TSection& section, size_t level, const TRowRange& rows);
    void WalkRows(const TSection& section, const TRowRange& rows);
    int GroupSize(const TBand& header, const TRowRange& rows, int first);

    TRunContext& FRun;
    TBandOutput& FOutput;
};

} // namespace harbane::reports
