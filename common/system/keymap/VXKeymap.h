#pragma once

#include <QString>

#include <memory>

struct xkb_keymap;

namespace harbane {

/// The modifiers that choose among the characters of a key.
struct TKeyLevel
{
    bool Shift = false;
    bool CapsLock = false;
    bool AltGr = false;
};

/// What a key produces at one level.
struct TKeySymbol
{
    quint32 Code = 0;
    QString Text;        ///< empty for a key without a character; a dead key's accent on its own
    bool IsDead = false; ///< types nothing, and changes the next character
};

/// One of the system's keyboard layouts: which key gives which character. Copies are cheap.
class TKeymap
{
public:
    /// The layout of an XKB name such as "us" or "de". Throws EError when there is none.
    static TKeymap Named(const QString& layout);

    /// Takes over `keymap`, which may hold several layouts, and uses the one numbered `group`.
    TKeymap(xkb_keymap* keymap, quint32 group);

    /// The input language, such as "en-US".
    QString Language() const;

    /// The meaning of the key with a PC scan code; the extended keys count from 256. Num Lock is always on.
    TKeySymbol Translate(int scanCode, TKeyLevel level = {}) const;

    /// Whether both are of one language and have the same characters on the same keys.
    bool operator==(const TKeymap& other) const;

private:
    std::shared_ptr<xkb_keymap> FKeymap;
    quint32 FGroup;
};

/// The character that a dead key and the key after it make together; empty when they make none.
QString Compose(const TKeySymbol& dead, const TKeySymbol& next);

} // namespace harbane
