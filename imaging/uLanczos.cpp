/*
 * Resizes pictures with a Lanczos filter and works out the size that fits a box. The filter is
 * applied in two passes, across and then down, each with a table of weights computed once for its
 * axis. Both passes split their rows among a few threads, which share the tables read-only and
 * write separate rows, so no lock is needed.
 */
#include "imaging/uLanczos.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

namespace harbane::imaging {
namespace {

constexpr double Lobes = 3.0;
// Both 32-bit formats used below have four bytes to a pixel, the fourth being alpha or unused.
constexpr int Channels = 4;

double Sinc(double x)
{
    // The limit at zero, where the formula would divide zero by zero.
    if (x == 0.0)
        return 1.0;
    const double angle = std::numbers::pi * x;
    return std::sin(angle) / angle;
}

// 1 at the centre, about 0.61 at 0.5 and about -0.14 at 1.5. The negative parts keep edges sharp,
// but can push a sum outside 0 to 255.
double Lanczos3(double x)
{
    return std::abs(x) < Lobes ? Sinc(x) * Sinc(x / Lobes) : 0.0;
}

/// For each pixel of the result along one axis: the first source pixel that it draws on, and their weights.
struct TTaps
{
    std::vector<int> First;
    std::vector<int> Count;
    std::vector<float> Weights; ///< `Width` of them for each pixel, the unused ones 0
    int Width = 0;

    TTaps(int source, int target)
    {
        const double scale = double(source) / target;
        // When shrinking, the filter widens with the scale so that no source pixel is skipped;
        // when enlarging, it keeps its natural width.
        const double stretch = std::max(scale, 1.0);
        const double support = Lobes * stretch;
        // Room for the widest window. From 400 to 100 pixels the support is 12 and the room 25;
        // result pixel 50 has its centre at 202 and uses the 24 source pixels 190 to 213.
        Width = int(std::ceil(support)) * 2 + 1;
        First.resize(target);
        Count.resize(target);
        Weights.assign(size_t(target) * Width, 0.0f);

        for (int i = 0; i < target; ++i) {
            const double center = (i + 0.5) * scale;
            // The window's ends are rounded as the common resamplers round them, so that results agree.
            const int first = std::max(0, int(center - support + 0.5));     // NOLINT(bugprone-incorrect-roundings)
            const int last = std::min(source, int(center + support + 0.5)); // NOLINT(bugprone-incorrect-roundings)
            double total = 0.0;
            std::vector<double> weights;
            for (int x = first; x < last; ++x) {
                // The distance from the middle of source pixel x to the centre, in units of the
                // widened filter.
                weights.push_back(Lanczos3((x - center + 0.5) / stretch));
                total += weights.back();
            }
            First[i] = first;
            Count[i] = int(weights.size());
            // Divided by their total, the weights add up to 1, so an even area keeps its
            // brightness, also at the borders where the window is cut short.
            for (size_t k = 0; k < weights.size(); ++k)
                Weights[size_t(i) * Width + k] = float(total != 0.0 ? weights[k] / total : 0.0);
        }
    }

    const float* Of(int i) const { return &Weights[size_t(i) * Width]; }
};

quint8 Clamp(float value)
{
    return quint8(std::clamp(std::lround(value), 0L, 255L));
}

/// Runs `rows(first, last)` on slices of [0, count) in a few threads.
template <class TRows>
void InSlices(int count, const TRows& rows)
{
    // hardware_concurrency may give 0 when the number is unknown; that counts as one thread.
    const int threads = std::clamp(int(std::thread::hardware_concurrency()), 1, 4);
    if (threads == 1 || count < 64)
        return rows(0, count);
    // The destructor joins the threads, so the function returns only when every row is done. The
    // second pass relies on that, and so does the reference to `rows`.
    std::vector<std::jthread> workers;
    // Rounded up so that no row is left over: 100 rows on three threads go as 34, 34 and 32.
    const int slice = (count + threads - 1) / threads;
    for (int first = 0; first < count; first += slice)
        workers.emplace_back([&rows, first, last = std::min(count, first + slice)] { rows(first, last); });
}

} // namespace

QImage ResampleLanczos3(const QImage& picture, QSize size)
{
    // With alpha, the colours are premultiplied before they are mixed, or the hidden colour of
    // transparent pixels would bleed into the edges.
    const bool opaque = !picture.hasAlphaChannel();
    const QImage source = picture.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (source.isNull() || size.isEmpty())
        return {};
    // Converted from the picture itself, since the premultiplied copy has already lost some colour
    // precision.
    if (source.size() == size)
        return opaque ? source : picture.convertToFormat(QImage::Format_ARGB32);

    QImage result(size, source.format());
    if (result.isNull())
        return {}; // too large to hold
    const int sourceWidth = source.width();
    const int sourceHeight = source.height();
    const TTaps across(sourceWidth, size.width());
    const TTaps down(sourceHeight, size.height());

    // Across first: the rows of the source at the new width, with the precision kept for the second pass.
    std::vector<float> between(size_t(size.width()) * sourceHeight * Channels);
    InSlices(sourceHeight, [&](int firstRow, int lastRow) {
        for (int y = firstRow; y < lastRow; ++y) {
            const uchar* line = source.constScanLine(y);
            float* out = &between[size_t(y) * size.width() * Channels];
            for (int x = 0; x < size.width(); ++x, out += Channels) {
                const float* weights = across.Of(x);
                const uchar* pixel = line + size_t(across.First[x]) * Channels;
                float sum[Channels] = {};
                for (int k = 0; k < across.Count[x]; ++k, pixel += Channels) {
                    for (int c = 0; c < Channels; ++c)
                        sum[c] += weights[k] * pixel[c];
                }
                std::copy(sum, sum + Channels, out);
            }
        }
    });

    const size_t rowLength = size_t(size.width()) * Channels;
    InSlices(size.height(), [&](int firstRow, int lastRow) {
        // One buffer per slice, so threads never add into each other's sums.
        std::vector<float> sum(rowLength);
        for (int y = firstRow; y < lastRow; ++y) {
            std::fill(sum.begin(), sum.end(), 0.0f);
            const float* weights = down.Of(y);
            for (int k = 0; k < down.Count[y]; ++k) {
                // Whole rows are added up with one weight each, which reads memory in order
                // instead of jumping down a column.
                const float* in = &between[size_t(down.First[y] + k) * rowLength];
                const float weight = weights[k];
                for (size_t i = 0; i < rowLength; ++i)
                    sum[i] += weight * in[i];
            }
            uchar* out = result.scanLine(y);
            for (size_t i = 0; i < rowLength; i += Channels) {
                // A premultiplied colour may not exceed its alpha, and the lobes can overshoot.
                const quint8 alpha = opaque ? 255 : Clamp(sum[i + 3]);
                for (int c = 0; c < 3; ++c)
                    out[i + c] = std::min(Clamp(sum[i + c]), alpha);
                out[i + 3] = alpha;
            }
        }
    });
    return opaque ? result : result.convertToFormat(QImage::Format_ARGB32);
}

// One side meets its limit and the other is rounded down, but not below 1: 3000 x 2000 in 800 x
// 800 gives 800 x 533. The sides of `size` are divisors and must not be zero.
QSize FitWithin(QSize size, QSize limits)
{
    const qint64 width = size.width();
    const qint64 height = size.height();
    // Compared without rounding: limits.width / width <= limits.height / height.
    if (limits.width() * height <= limits.height() * width)
        return {limits.width(), int(std::max<qint64>(1, height * limits.width() / width))};
    return {int(std::max<qint64>(1, width * limits.height() / height)), limits.height()};
}

// Leaves a picture that already fits alone: 640 x 480 in 800 x 800 stays, where FitWithin would
// give 800 x 600.
QSize ShrinkToFit(QSize size, QSize limits)
{
    if (size.width() <= limits.width() && size.height() <= limits.height())
        return size;
    return FitWithin(size, limits);
}

} // namespace harbane::imaging
