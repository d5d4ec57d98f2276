#pragma once

#include "common/keyboard/VXKeyGeometry.h"
#include "common/keyboard/VXTypist.h"

#include <map>

namespace harbane {

/// The keys of a touch keyboard under the mouse and any number of fingers, each known by a pointer number.
/// An ordinary key types when it is let go; a modifier latches as soon as it is touched.
class TKeyPanel
{
public:
    /// `layout` has to outlive the panel.
    TKeyPanel(const TVirtualKeyLayout& layout, TKeymap keymap, bool capsLock);

    const TVirtualKeyLayout& Layout() const { return *FLayout; }
    const TTypist& Typist() const { return FTypist; }
    const std::vector<TKeyboardButton>& Buttons() const { return FButtons; }
    void Resize(QSize size);

    /// Whether the key is under a pointer or latched.
    bool IsPressed(const TVirtualKey& key) const;

    /// Whether any pointer, or this one, is down.
    bool IsHeld() const { return !FHolds.empty(); }
    bool IsHeldBy(int pointer) const { return FHolds.contains(pointer); }

    /// Returns whether the key is one that repeats while it is held.
    bool PointerDown(int pointer, QPoint position);

    /// Returns whether the pointer has slid off its key, which then is not typed.
    bool PointerMove(int pointer, QPoint position);

    /// Returns the key that was typed, or null.
    const TVirtualKey* PointerUp(int pointer);

    /// Sends every ordinary key that is held going down once more.
    void Repeat();

    /// Lets go of all keys, latched ones too, without typing them.
    void ReleaseAll();

    TKeyStrokes TakeStrokes() { return FTypist.TakeStrokes(); }

private:
    struct THold
    {
        const TVirtualKey* Key = nullptr; ///< null while the pointer is off the keys
        bool Slid = false;                ///< it came from another key, so it latches nothing
        bool EndsLatch = false;           ///< the modifier is let go with the pointer
    };

    const TVirtualKey* KeyAt(QPoint position) const;
    void LetGo(const THold& hold);
    void SpendModifiers();

    const TVirtualKeyLayout* FLayout;
    TTypist FTypist;
    std::vector<TKeyboardButton> FButtons;
    std::map<int, THold> FHolds;
};

} // namespace harbane
