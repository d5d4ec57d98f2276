/*
 * Keeps one shared copy of each distinct style, found by value, so that equal styles end up behind
 * the same pointer.
 */
#include "reports/engine/pages/uStyles.h"

#include <QHash>

namespace harbane::reports {

TSharedStyle DefaultStyle()
{
    static const auto style = std::make_shared<const TItemStyle>();
    return style;
}

TSharedStyle TStylePool::Share(const TItemStyle& style)
{
    // A pointer that owns nothing will do for the look-up.
    const auto known = FStyles.find(TSharedStyle(TSharedStyle(), &style));
    return known != FStyles.end() ? *known : *FStyles.insert(std::make_shared<const TItemStyle>(style)).first;
}

size_t TStylePool::TByValue::operator()(const TSharedStyle& style) const
{
    // Two styles that differ only in Italic, which is not hashed, get the same hash; the full
    // comparison tells them apart.
    const TFont& font = style->Text.Font;
    return qHashMulti(0, font.Name, font.Size, font.Color.rgba(), font.Bold, int(style->Text.HAlign),
                      style->Fill.Color.rgba(), style->Fill.EndColor.rgba(), style->Frame.Color.rgba(),
                      style->Frame.Width);
}

} // namespace harbane::reports
