/*
 * Turns touches, slides and releases into calls on the typist, which collects the resulting
 * strokes. PointerDown opens a hold for the pointer, PointerMove exchanges it for one on the new
 * key, and PointerUp removes it. The holds also decide whether a latched modifier survives the key
 * just typed.
 */
#include "common/keyboard/VXKeyPanel.h"

#include <algorithm>
#include <utility>

namespace harbane {

TKeyPanel::TKeyPanel(const TVirtualKeyLayout& layout, TKeymap keymap, bool capsLock)
    : FLayout(&layout), FTypist(std::move(keymap))
{
    // Resize comes first because it fills FButtons, which the loop walks.
    Resize({layout.Width, layout.Height});
    for (const TKeyboardButton& button : FButtons) {
        if (capsLock && button.Key->IsModifier() && FixedKeyOf(*button.Key) == Qt::Key_CapsLock)
            FTypist.Latch(*button.Key);
    }
}

void TKeyPanel::Resize(QSize size)
{
    FButtons = ArrangeKeys(*FLayout, size);
}

bool TKeyPanel::IsPressed(const TVirtualKey& key) const
{
    return std::ranges::any_of(FHolds, [&](const auto& entry) { return entry.second.Key == &key; })
           || (key.IsModifier() && FTypist.IsLatched(key));
}

bool TKeyPanel::PointerDown(int pointer, QPoint position)
{
    const TVirtualKey* key = KeyAt(position);
    // A touch beside the keys leaves no hold, so later moves and the release of this pointer do
    // nothing.
    if (!key)
        return false;
    THold& hold = FHolds[pointer] = {.Key = key};
    if (!key->IsModifier())
        return true;

    // The first touch of Shift latches it. A second touch only marks the hold, and the latch ends
    // when that pointer goes; a kfToggle key unlatches at once.
    if (!FTypist.IsLatched(*key))
        FTypist.Latch(*key);
    else if (key->Has(kfToggle))
        FTypist.Unlatch(*key);
    else
        hold.EndsLatch = true;
    return false;
}

bool TKeyPanel::PointerMove(int pointer, QPoint position)
{
    const auto entry = FHolds.find(pointer);
    const TVirtualKey* key = KeyAt(position);
    if (entry == FHolds.end() || entry->second.Key == key)
        return false;

    // Sliding off Caps takes it back, whereas Shift stays for the key on which the slide ends.
    const THold left = std::exchange(entry->second, {.Key = key, .Slid = true});
    if (left.Key && left.Key->Has(kfToggle) && !left.Slid)
        FTypist.Unlatch(*left.Key);
    LetGo(left);
    return true;
}

const TVirtualKey* TKeyPanel::PointerUp(int pointer)
{
    const auto entry = FHolds.extract(pointer);
    if (!entry || !entry.mapped().Key)
        return nullptr;
    const THold& hold = entry.mapped();
    const TVirtualKey& key = *hold.Key;

    // An ordinary key goes down only here, and LetGo adds its key-up. A toggle sends its strokes
    // here too, as Latch and Unlatch send none for it.
    if (!key.IsModifier() || (key.Has(kfToggle) && !hold.Slid))
        FTypist.KeyDown(key);
    LetGo(hold);
    if (key.IsModifier())
        return nullptr;
    // Comes after LetGo, so that both the key-down and the key-up still carry Shift or Ctrl.
    SpendModifiers();
    return &key;
}

void TKeyPanel::Repeat()
{
    for (const auto& [pointer, hold] : FHolds) {
        if (hold.Key && !hold.Key->IsModifier())
            FTypist.KeyDown(*hold.Key, true);
    }
}

void TKeyPanel::ReleaseAll()
{
    FHolds.clear();
    FTypist.Reset();
}

const TVirtualKey* TKeyPanel::KeyAt(QPoint position) const
{
    const auto found =
        std::ranges::find_if(FButtons, [&](const TKeyboardButton& button) { return button.Bounds.contains(position); });
    return found == FButtons.end() ? nullptr : found->Key;
}

void TKeyPanel::LetGo(const THold& hold)
{
    // KeyUp sends nothing for a key that never went down, so a key slid off before any repeat
    // leaves no stroke.
    if (hold.EndsLatch)
        FTypist.Unlatch(*hold.Key);
    else if (hold.Key)
        FTypist.KeyUp(*hold.Key);
}

/// Shift, Ctrl and Alt serve one key, unless a finger stays on them.
void TKeyPanel::SpendModifiers()
{
    // Loops over a copy, because Unlatch removes entries from the typist's own list.
    for (const std::vector latched = FTypist.Latched(); const TVirtualKey* modifier : latched) {
        if (modifier->Has(kfToggle))
            continue;
        // With a finger resting on Shift, A and then B are both shifted, and lifting that finger
        // ends the latch. A finger that slid onto Shift does not count.
        const auto holder = std::ranges::find_if(FHolds, [&](const auto& entry) {
            return entry.second.Key && !entry.second.Slid && entry.second.Key->ModifierName == modifier->ModifierName;
        });
        if (holder != FHolds.end())
            holder->second.EndsLatch = true;
        else
            FTypist.Unlatch(*modifier);
    }
}

} // namespace harbane
