#include "common/keyboard/VXKeyGeometry.h"

#include <algorithm>

namespace harbane {
namespace {

/// Ordinary keys scale with the keyboard; stretching ones share the rest of the row, to the last pixel.
std::vector<int> KeyWidths(const TVirtualKeys& row, int designWidth, int width)
{
    // Rounding the usual width first makes a double key exactly as wide as two.
    const int usual = TVirtualKey::DefaultSize * width / std::max(designWidth, 1);
    const auto scaled = [&](const TVirtualKey& key) { return key.Width * usual / TVirtualKey::DefaultSize; };
    int room = width;
    int stretchTotal = 0;
    for (const TVirtualKey& key : row.Keys) {
        if (key.Has(kfStretch))
            stretchTotal += key.Width;
        else
            room -= scaled(key);
    }

    std::vector<int> widths;
    for (const TVirtualKey& key : row.Keys) {
        if (!key.Has(kfStretch)) {
            widths.push_back(scaled(key));
            continue;
        }
        widths.push_back(std::max(room, 0) * key.Width / std::max(stretchTotal, 1));
        room -= widths.back();
        stretchTotal -= key.Width;
    }
    return widths;
}

} // namespace

std::vector<TKeyboardButton> ArrangeKeys(const TVirtualKeyLayout& layout, QSize size)
{
    const int rows = static_cast<int>(layout.Keys.size());
    // The upper rows get one each of the pixels that are left over.
    const auto topOf = [&](int row) { return row * (size.height() / rows) + std::min(row, size.height() % rows); };

    std::vector<TKeyboardButton> buttons;
    for (int index = 0; index < rows; ++index) {
        const TVirtualKeys& row = layout.Keys[index];
        const std::vector<int> widths = KeyWidths(row, layout.Width, size.width());
        int left = 0;
        for (size_t column = 0; column < row.Keys.size(); ++column) {
            const TVirtualKey& key = row.Keys[column];
            const int lastRow = std::min(key.Height > layout.RowHeight ? index + 1 : index, rows - 1);
            const int right = std::min(left + widths[column], size.width());
            const QRect bounds(left, topOf(index), right - left, topOf(lastRow + 1) - topOf(index));

            // A row that ends beside a tall key keeps its distance from it.
            const bool endsShort = column + 1 == row.Keys.size() && right < size.width();
            const QMargins margins(key.LeftMargin, row.TopMargin,
                                   endsShort ? TVirtualKey::DefaultMargin : key.RightMargin,
                                   layout.Keys[lastRow].BottomMargin);
            buttons.push_back({&key, bounds, bounds - margins});
            left = right;
        }
    }
    return buttons;
}

} // namespace harbane
