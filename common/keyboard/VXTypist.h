#pragma once

#include "common/keyboard/VXKeyStrokes.h"

#include <QStringList>

#include <optional>

namespace harbane {

/// Turns the keys of a layout into strokes. It knows which modifiers are latched and which accent is waiting,
/// but nothing of fingers or places. The strokes collect until they are taken.
class TTypist
{
public:
    explicit TTypist(TKeymap keymap);

    const QString& Language() const { return FLanguage; }

    /// What the key is at present; its caption is the character it would type, unless it has one of its own.
    TKeyMeaning Meaning(const TVirtualKey& key) const;
    int FontSize(const TVirtualKey& key) const;

    /// Whether the modifier, or its twin on the other side, is in effect.
    bool IsLatched(const TVirtualKey& modifier) const;
    const std::vector<const TVirtualKey*>& Latched() const { return FLatched; }
    void Latch(const TVirtualKey& modifier);
    void Unlatch(const TVirtualKey& modifier);

    /// Sends the key going down. A dead key sends nothing: its accent waits for the next key.
    void KeyDown(const TVirtualKey& key, bool autoRepeat = false);
    void KeyUp(const TVirtualKey& key);

    /// Unlatches every modifier and forgets a waiting accent.
    void Reset();

    TKeyStrokes TakeStrokes();

private:
    QStringList LatchedNames() const;
    TShiftState LatchedState() const;
    TShiftState StateFor(const TVirtualKey& key) const;
    TKeyMeaning Resolve(const TVirtualKey& key) const;
    bool IsSameKey(const TVirtualKey& one, const TVirtualKey& other) const;
    bool SpendAccent(const TKeyMeaning& meaning, const TKeySymbol& symbol);
    void Send(const TVirtualKey& key, bool down, bool autoRepeat = false);

    TKeymap FKeymap;
    QString FLanguage;
    std::vector<const TVirtualKey*> FLatched;
    std::optional<TKeySymbol> FAccent;
    std::vector<const TVirtualKey*> FDown; ///< the ordinary keys that still owe their key-up
    TKeyStrokes FStrokes;
};

} // namespace harbane
