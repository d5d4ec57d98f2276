/*
 * Translates a layout's key codes into strokes with a Qt key, text and modifiers. Codes found in
 * FixedKeys take key and text from that table; others go through the keymap by scan code. In both
 * code fields -1 means that none is given. TShiftState feeds in twice: its level selects the
 * character, and its Shift, Ctrl and Alt become event flags.
 */
#include "common/keyboard/VXKeyStrokes.h"

#include <algorithm>
#include <string_view>

namespace harbane {
namespace {

struct TFixedKey
{
    qint16 Vk;
    qint16 ScanCode;
    Qt::Key Key;
    const char* Text = "";
};

/// Here the scan codes of the numeric pad stand for Del and the arrows, and F11 and F12 follow on F10.
constexpr TFixedKey FixedKeys[] = {
    {8, 14, Qt::Key_Backspace, "\b"},
    {9, 15, Qt::Key_Tab, "\t"},
    {13, 28, Qt::Key_Return, "\r"},
    {27, 1, Qt::Key_Escape, "\x1b"},
    {46, 83, Qt::Key_Delete, "\x7f"},
    {16, 42, Qt::Key_Shift},
    {161, 54, Qt::Key_Shift},
    {17, 29, Qt::Key_Control},
    {163, 285, Qt::Key_Control},
    {18, 56, Qt::Key_Alt},
    {165, 312, Qt::Key_AltGr},
    {20, 58, Qt::Key_CapsLock},
    {37, 75, Qt::Key_Left},
    {38, 72, Qt::Key_Up},
    {39, 77, Qt::Key_Right},
    {40, 80, Qt::Key_Down},
    {112, 59, Qt::Key_F1},
    {113, 60, Qt::Key_F2},
    {114, 61, Qt::Key_F3},
    {115, 62, Qt::Key_F4},
    {116, 63, Qt::Key_F5},
    {117, 64, Qt::Key_F6},
    {118, 65, Qt::Key_F7},
    {119, 66, Qt::Key_F8},
    {120, 67, Qt::Key_F9},
    {121, 68, Qt::Key_F10},
    {122, 69, Qt::Key_F11},
    {123, 70, Qt::Key_F12},
    {21, 112, Qt::Key_Hiragana_Katakana},
    {28, 121, Qt::Key_Henkan},
    {29, 123, Qt::Key_Muhenkan},
};

/// The virtual-key codes of letters and digits are their characters; each stands at the place of its scan code.
constexpr std::string_view VkByScanCode = "..1234567890....QWERTYUIOP....ASDFGHJKL.....ZXCVBNM...... ";

/// The scan codes of the numeric pad, by virtual-key code: 0 to 9, multiply, add, separator, subtract, decimal, divide.
constexpr int FirstPadVk = 96;
// Indexed by Vk - FirstPadVk, so the order must follow the codes: 97 gives index 1 and scan code
// 79.
constexpr int PadScanCodes[] = {82, 79, 80, 81, 75, 76, 77, 71, 72, 73, 55, 78, 83, 74, 83, 309};

const TFixedKey* FindFixed(const TKeyCodes& codes)
{
    // The scan code counts only when there is no virtual-key code. Vk 110 with scan code 83
    // therefore stays the pad's decimal key and does not become Del.
    const auto* found = codes.Vk != -1 ? std::ranges::find(FixedKeys, codes.Vk, &TFixedKey::Vk)
                                       : std::ranges::find(FixedKeys, codes.ScanCode, &TFixedKey::ScanCode);
    return found == std::end(FixedKeys) ? nullptr : found;
}

bool IsOnPad(const TKeyCodes& codes)
{
    return codes.Vk >= FirstPadVk && codes.Vk < FirstPadVk + std::ssize(PadScanCodes);
}

int ScanCodeOf(const TKeyCodes& codes)
{
    // A stated scan code wins over one derived from the virtual-key code.
    if (codes.ScanCode != -1 || codes.Vk == -1)
        return codes.ScanCode;
    if (IsOnPad(codes))
        return PadScanCodes[codes.Vk - FirstPadVk];
    // The index in the string is the scan code: Q is at 16, the space at 57. For a character that
    // is not there, npos turns into -1, which again means no scan code.
    return static_cast<int>(VkByScanCode.find(static_cast<char>(codes.Vk)));
}

int KeyOf(const QString& character)
{
    // Takes the first whole code point, so a surrogate pair is not split. "a" gives 0x41, which is
    // Qt::Key_A.
    return character.isEmpty() ? Qt::Key_unknown : static_cast<int>(QChar::toUpper(character.toUcs4().first()));
}

/// Ctrl+C copies in a Cyrillic layout too: there a chord goes by the Latin letter at the key's place.
int ChordKeyOf(int key, int scanCode)
{
    // The Cyrillic letter U+0421 at scan code 46 becomes C. Keys up to 0xFF stay as they are, so a
    // Latin layout keeps its own letter in a chord even where its keys are placed differently.
    const bool hasLetter = scanCode >= 0 && scanCode < std::ssize(VkByScanCode) && VkByScanCode[scanCode] != '.';
    return key > 0xFF && hasLetter ? VkByScanCode[scanCode] : key;
}

} // namespace

void TShiftState::Note(const TKeyCodes& codes, bool down)
{
    switch (FixedKeyOf(codes)) {
    case Qt::Key_Shift:
        Shift = down;
        break;
    case Qt::Key_Control:
        Ctrl = down;
        break;
    case Qt::Key_Alt:
        Alt = down;
        break;
    case Qt::Key_AltGr:
        AltGr = down;
        break;
    case Qt::Key_CapsLock:
        CapsLock = down;
        break;
    default:
        break;
    }
}

std::vector<TKeyCodes> CodesSentBy(const TKeyMeaning& meaning)
{
    // Combo keys replace the key's own codes; they are not sent in addition to them.
    return meaning.ComboKeys.empty() ? std::vector{meaning.Codes()} : meaning.ComboKeys;
}

Qt::Key FixedKeyOf(const TKeyCodes& codes)
{
    const TFixedKey* fixed = FindFixed(codes);
    return fixed ? fixed->Key : Qt::Key_unknown;
}

TKeySymbol SymbolOf(const TKeyCodes& codes, const TKeyLevel& level, const TKeymap& keymap)
{
    return FindFixed(codes) ? TKeySymbol() : keymap.Translate(ScanCodeOf(codes), level);
}

TKeyStroke StrokeOf(const TKeyCodes& codes, bool down, const TShiftState& state, const TKeymap& keymap)
{
    // For a fixed key the symbol is empty, so this starts with an unknown key and no text, and the
    // table then fills in both.
    TKeyStroke stroke = StrokeOf(SymbolOf(codes, state, keymap).Text, down);
    if (const TFixedKey* fixed = FindFixed(codes)) {
        stroke.Key = fixed->Key == Qt::Key_Tab && state.Shift ? Qt::Key_Backtab : fixed->Key;
        stroke.Text = fixed->Text;
    } else if (state.Ctrl) {
        // A chord has no text, so that Ctrl+C does not also type a "c". Fixed keys took the branch
        // above and keep theirs.
        stroke.Key = ChordKeyOf(stroke.Key, ScanCodeOf(codes));
        stroke.Text.clear();
    }
    // AltGr and CapsLock set no flag here; they take effect through the level passed to SymbolOf.
    stroke.Modifiers.setFlag(Qt::ShiftModifier, state.Shift)
        .setFlag(Qt::ControlModifier, state.Ctrl)
        .setFlag(Qt::AltModifier, state.Alt)
        .setFlag(Qt::KeypadModifier, IsOnPad(codes));
    return stroke;
}

TKeyStroke StrokeOf(const QString& character, bool down)
{
    return {.Down = down, .Key = KeyOf(character), .Text = character};
}

} // namespace harbane
