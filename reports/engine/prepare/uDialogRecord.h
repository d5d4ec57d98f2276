#pragma once

#include "reports/engine/prepare/host/uRunContext.h"

namespace harbane::reports {

/// What the user did in the dialog pages. Each pass starts with a fresh script, but only the first may ask.
class TDialogRecord
{
public:
    /// Throws EScriptStopped when the user cancels.
    void ShowOrReplay(TRunContext& run);

private:
    /// The controls as they stood at a click, or when their dialog closed.
    struct TMoment
    {
        QString Page;
        std::vector<QVariantMap> Controls;
        int Clicked = -1;
    };

    void Show(TRunContext& run, TDialogPage& page);
    void Replay(TRunContext& run) const;
    void Record(const TDialogPage& page, int clicked);

    bool FAsked = false;
    std::vector<TMoment> FMoments;
};

} // namespace harbane::reports
