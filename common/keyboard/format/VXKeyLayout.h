#pragma once

#include <QString>

#include <vector>

// What a touch keyboard layout consists of; docs/keyboard-layouts.md describes how one is written and stored.

namespace harbane {

/// The picture that a key shows in place of a caption.
enum class TKeyImage : quint8 { Tab, Shift, Enter, Backspace, Up, Down, Left, Right, ShortEnter, None = 255 };

enum TKeyFlag : quint8 {
    kfStretch = 1, ///< shares the room that the other keys of the row leave
    kfToggle = 2,  ///< stays latched until it is tapped again
    kfRepeat = 4   ///< stored only: every ordinary key repeats
};

/// A key as PC keyboards number it. A code of -1 is derived from the other one.
struct TKeyCodes
{
    qint16 Vk = -1;
    qint16 ScanCode = -1;

    bool operator==(const TKeyCodes&) const = default;
};

/// What a key, or a variant of one, shows and sends.
struct TKeyMeaning : TKeyCodes
{
    QString Caption; ///< empty: the character of the system's layout
    TKeyImage KeyImage = TKeyImage::None;
    std::vector<TKeyCodes> ComboKeys; ///< sent in order, in place of the key's own codes

    const TKeyCodes& Codes() const { return *this; }
};

/// What a key becomes for an input language.
struct TKeyLanguage : TKeyMeaning
{
    QString Language;
};

/// What a key becomes while a modifier is latched.
struct TKeyModifier : TKeyMeaning
{
    QString ModifierName;
    QString Language; ///< empty: in any language
    quint16 FontSize = 14;
    std::vector<TKeyLanguage> Languages;
};

struct TVirtualKey : TKeyMeaning
{
    static constexpr quint16 DefaultSize = 48;
    static constexpr quint8 DefaultMargin = 2;

    quint16 FontSize = 14;
    quint16 Width = DefaultSize;
    quint16 Height = DefaultSize; ///< more than the row's height reaches through the next row
    quint8 Flags = 0;
    quint8 LeftMargin = DefaultMargin;
    quint8 RightMargin = DefaultMargin;
    quint16 GroupIndex = 0;
    QString ModifierName;  ///< not empty: the key is itself a modifier
    QString PublishedName; ///< the name under which a form may give it another caption
    std::vector<TKeyModifier> Modifiers;
    std::vector<TKeyLanguage> Languages;

    bool IsModifier() const { return !ModifierName.isEmpty(); }
    bool Has(TKeyFlag flag) const { return Flags & flag; }
};

/// One row, from left to right.
struct TVirtualKeys
{
    quint8 TopMargin = 0;
    quint8 BottomMargin = 0;
    std::vector<TVirtualKey> Keys;
};

struct TLayoutLanguage
{
    QString Language;
    QString Name;
};

struct TVirtualKeyLayout
{
    QString KeyboardName;
    QString KeyboardType;
    quint16 Width = 0; ///< the design size, against which the keys' widths scale
    quint16 Height = 0;
    quint16 MinWidth = 0; ///< the control's size limits; 0 is none
    quint16 MinHeight = 0;
    quint16 MaxWidth = 0;
    quint16 MaxHeight = 0;
    quint16 RowHeight = 48;
    std::vector<TLayoutLanguage> Languages;
    std::vector<TVirtualKeys> Keys;
};

} // namespace harbane
