#pragma once

#include "common/keyboard/format/VXKeyLayout.h"
#include "common/system/keymap/VXKeymap.h"

#include <Qt>

#include <vector>

namespace harbane {

/// A key going down or coming up, in the terms of a key event.
struct TKeyStroke
{
    bool Down = true;
    int Key = Qt::Key_unknown;
    Qt::KeyboardModifiers Modifiers;
    QString Text;
    bool AutoRepeat = false;
};

using TKeyStrokes = std::vector<TKeyStroke>;

/// The modifiers that are in effect.
struct TShiftState : TKeyLevel
{
    bool Ctrl = false;
    bool Alt = false;

    /// Notes that a key has gone down or come up; any but a modifier changes nothing.
    void Note(const TKeyCodes& codes, bool down);
};

/// The codes that a key sends, in order.
std::vector<TKeyCodes> CodesSentBy(const TKeyMeaning& meaning);

/// The Qt key for codes that mean the same in every layout, such as Enter or Shift; else Qt::Key_unknown.
Qt::Key FixedKeyOf(const TKeyCodes& codes);

/// The character of a key; nothing for one that has none, such as Del or an arrow.
TKeySymbol SymbolOf(const TKeyCodes& codes, const TKeyLevel& level, const TKeymap& keymap);

/// The stroke that a real keyboard would make.
TKeyStroke StrokeOf(const TKeyCodes& codes, bool down, const TShiftState& state, const TKeymap& keymap);

/// The stroke for a character that no single key makes.
TKeyStroke StrokeOf(const QString& character, bool down);

} // namespace harbane
