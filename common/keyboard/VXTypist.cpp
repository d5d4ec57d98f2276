/*
 * Resolves keys against the language and the latched modifiers and queues the strokes until
 * TakeStrokes empties the queue. Latch and Unlatch maintain FLatched, from which each stroke's
 * shift state is computed afresh. KeyDown records an ordinary key in FDown, and KeyUp sends only
 * for keys recorded there. A dead key's accent waits in FAccent and is spent by the next key that
 * is not a modifier.
 */
#include "common/keyboard/VXTypist.h"

#include "common/keyboard/VXKeyVariants.h"

#include <algorithm>
#include <utility>

namespace harbane {

TTypist::TTypist(TKeymap keymap) : FKeymap(std::move(keymap)), FLanguage(FKeymap.Language()) {}

TKeyMeaning TTypist::Meaning(const TVirtualKey& key) const
{
    TKeyMeaning meaning = Resolve(key);
    if (meaning.Caption.isEmpty() && meaning.KeyImage == TKeyImage::None)
        meaning.Caption = SymbolOf(meaning, StateFor(key), FKeymap).Text;
    return meaning;
}

int TTypist::FontSize(const TVirtualKey& key) const
{
    const TKeyModifier* variant = ActiveVariant(key, FLanguage, LatchedNames());
    return variant ? variant->FontSize : key.FontSize;
}

bool TTypist::IsLatched(const TVirtualKey& modifier) const
{
    return std::ranges::any_of(FLatched, [&](const TVirtualKey* latched) { return IsSameKey(*latched, modifier); });
}

void TTypist::Latch(const TVirtualKey& modifier)
{
    // A modifier replaces those of its group, except the one latched last: two can always be combined.
    for (const std::vector latched = FLatched; const TVirtualKey* other : latched) {
        // With Shift and then Ctrl latched, an Alt of the same group drops Shift and keeps Ctrl.
        // The loop runs over a copy because Unlatch changes FLatched.
        if (other != latched.back() && other->GroupIndex == modifier.GroupIndex)
            Unlatch(*other);
    }
    FLatched.push_back(&modifier);
    if (!modifier.Has(kfToggle))
        Send(modifier, true);
}

void TTypist::Unlatch(const TVirtualKey& modifier)
{
    // Matches by IsSameKey, so the right Shift can end a latch that the left one began.
    const auto removed = std::erase_if(FLatched, [&](const TVirtualKey* key) { return IsSameKey(*key, modifier); });
    if (removed > 0 && !modifier.Has(kfToggle))
        Send(modifier, false);
}

void TTypist::KeyDown(const TVirtualKey& key, bool autoRepeat)
{
    const TKeyMeaning meaning = Resolve(key);
    const TKeySymbol symbol = SymbolOf(meaning, StateFor(key), FKeymap);
    if (symbol.IsDead) {
        // A second dead key replaces the waiting accent. The key is not put into FDown, so its
        // release sends nothing.
        FAccent = symbol;
        return;
    }
    // Modifiers leave the accent waiting, so Shift can come between accent and letter. When the
    // accent uses up the key, FDown is skipped, as the strokes sent already include the key-up.
    if (FAccent && !key.IsModifier() && SpendAccent(meaning, symbol))
        return;
    // Repeats enter the key only once, so it gets a single key-up.
    if (std::ranges::count(FDown, &key) == 0)
        FDown.push_back(&key);
    Send(key, true, autoRepeat);
}

void TTypist::KeyUp(const TVirtualKey& key)
{
    if (std::erase(FDown, &key) > 0)
        Send(key, false);
}

void TTypist::Reset()
{
    // Ordinary keys come up before the modifiers, so their key-ups still carry the modifiers.
    while (!FDown.empty())
        KeyUp(*FDown.back());
    while (!FLatched.empty())
        Unlatch(*FLatched.back());
    FAccent.reset();
}

TKeyStrokes TTypist::TakeStrokes()
{
    return std::exchange(FStrokes, {});
}

QStringList TTypist::LatchedNames() const
{
    QStringList names;
    for (const TVirtualKey* modifier : FLatched)
        names << modifier->ModifierName;
    return names;
}

TShiftState TTypist::LatchedState() const
{
    TShiftState state;
    for (const TVirtualKey* modifier : FLatched) {
        for (const TKeyCodes& codes : CodesSentBy(Resolve(*modifier)))
            state.Note(codes, true);
    }
    return state;
}

/// Caps reaches only the keys that have a variant for it, and the system's layout says what it does to them.
TShiftState TTypist::StateFor(const TVirtualKey& key) const
{
    TShiftState state = LatchedState();
    // A key without a "caps" variant is treated as if Caps were off, both in its caption and in
    // what it sends.
    state.CapsLock = state.CapsLock && ActiveVariant(key, FLanguage, {"caps"});
    return state;
}

TKeyMeaning TTypist::Resolve(const TVirtualKey& key) const
{
    // A modifier resolves as if nothing were latched, so its key-up has the same codes as its
    // key-down, whatever was latched in between.
    return ResolveKey(key, FLanguage, key.IsModifier() ? QStringList() : LatchedNames());
}

bool TTypist::IsSameKey(const TVirtualKey& one, const TVirtualKey& other) const
{
    return one.ModifierName == other.ModifierName && CodesSentBy(Resolve(one)) == CodesSentBy(Resolve(other));
}

/// Puts the waiting accent on the character, or before it when the two do not combine. Backspace only takes the
/// accent back. Returns whether that was all the key had to do.
bool TTypist::SpendAccent(const TKeyMeaning& meaning, const TKeySymbol& symbol)
{
    // Needs a waiting accent, which KeyDown has checked. It is cleared on every path, even when
    // the key has no character.
    const TKeySymbol accent = *std::exchange(FAccent, std::nullopt);
    if (symbol.Text.isEmpty() || LatchedState().Ctrl)
        return FixedKeyOf(meaning) == Qt::Key_Backspace;

    const QString composed = Compose(accent, symbol);
    // If an acute accent and e combine, é goes down and up here and the key is done. Otherwise
    // only the accent is sent, and the false result makes KeyDown send the character after it.
    for (const bool down : {true, false})
        FStrokes.push_back(StrokeOf(composed.isEmpty() ? accent.Text : composed, down));
    return !composed.isEmpty();
}

void TTypist::Send(const TVirtualKey& key, bool down, bool autoRepeat)
{
    TShiftState state = StateFor(key);
    for (const TKeyCodes& codes : CodesSentBy(Resolve(key))) {
        // Noted before the stroke is made, so in a combo of Ctrl and C the C already carries Ctrl,
        // and Shift's own key-down carries the Shift flag.
        state.Note(codes, down);
        TKeyStroke stroke = StrokeOf(codes, down, state, FKeymap);
        stroke.AutoRepeat = autoRepeat;
        // Codes that yield no key are dropped.
        if (stroke.Key != Qt::Key_unknown)
            FStrokes.push_back(stroke);
    }
}

} // namespace harbane
