#pragma once

#include "reports/engine/pages/uPreparedPages.h"

namespace harbane::reports {

inline const QString SampleScanCode = "*S2024031012345678";
inline const QString SampleSecurityCode = "K7M2QX";

/// One label of 4 × 2 inches with two barcodes.
TPreparedPages SampleBadge();

/// Letter pages that say "Page 1", "Page 2" and so on.
TPreparedPages NumberedPages(int count);

/// One page with every kind of item, frame and fill.
TPreparedPages Sampler();

/// A list on two landscape pages, with a title and a page number, names in several scripts and some that look like
/// code.
TPreparedPages SampleRoster();

TPageItem MakeItem(const QRectF& bounds, TItemContent content, const TItemStyle& style = {});

} // namespace harbane::reports
