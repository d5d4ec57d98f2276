#pragma once

#include <QImage>
#include <QSize>

namespace harbane::imaging {

/// Resamples with a Lanczos window of three lobes. When the picture shrinks, the window widens by the same factor, so
/// that every source pixel counts. Transparency is kept; the result is ARGB32, or RGB32 for an opaque picture, and null
/// when it would be too large to hold.
QImage ResampleLanczos3(const QImage& picture, QSize size);

/// The largest size within `limits` with the proportions of `size`, which may be larger than `size`. A side that
/// follows the other is truncated, and is at least 1. Both limits must be at least 1.
QSize FitWithin(QSize size, QSize limits);

/// `size` itself when it lies within `limits`, else FitWithin.
QSize ShrinkToFit(QSize size, QSize limits);

} // namespace harbane::imaging
