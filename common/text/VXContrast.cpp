/*
 * Chooses a legible text colour by comparing relative luminances, which are weighted sums of the
 * linearised sRGB channels.
 */
#include "common/text/VXContrast.h"

#include <cmath>

namespace harbane {

namespace {

double Luminance(const QColor& color)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05. Taking
    // the larger of ratio and inverse makes the order of the colours irrelevant.
    const double ratio = (Luminance(a) + 0.05) / (Luminance(b) + 0.05);
    return std::max(ratio, 1 / ratio);
}

QColor ReadableTextColor(const QColor& text, const QColor& background)
{
    if (ContrastRatio(text, background) >= 3)
        return text;
    return ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background) ? Qt::black : Qt::white;
}

} // namespace harbane
