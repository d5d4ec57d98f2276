#include "common/system/keymap/VXKeymap.h"

#include "common/system/VXErrors.h"
#include "common/system/keymap/VXInputLanguages.h"
#include "common/system/keymap/VXXkbHandles.h"

#include <QCoreApplication>

#include <linux/input-event-codes.h>
#include <xkbcommon/xkbcommon-compose.h>

#include <array>

namespace harbane {
namespace {

/// The kernel numbers most keys by their scan codes, and XKB adds 8.
xkb_keycode_t KeycodeOf(int scanCode)
{
    constexpr int Offset = 8;
    switch (scanCode) {
    case 115:
        return KEY_RO + Offset;
    case 125:
        return KEY_YEN + Offset;
    case 309:
        return KEY_KPSLASH + Offset;
    default:
        return scanCode > 0 && scanCode <= KEY_F12 ? scanCode + Offset : XKB_KEYCODE_INVALID;
    }
}

/// Read when the first dead key is met; null on a system without compose tables.
xkb_compose_table* ComposeTable()
{
    static const TOwned<xkb_compose_table, xkb_compose_table_unref> table(
        xkb_compose_table_new_from_locale(XkbContext(), "en_US.UTF-8", XKB_COMPOSE_COMPILE_NO_FLAGS));
    return table.get();
}

QString ComposeSymbols(xkb_keysym_t first, xkb_keysym_t second)
{
    if (!ComposeTable())
        return {};
    const TOwned<xkb_compose_state, xkb_compose_state_unref> state(
        xkb_compose_state_new(ComposeTable(), XKB_COMPOSE_STATE_NO_FLAGS));
    xkb_compose_state_feed(state.get(), first);
    xkb_compose_state_feed(state.get(), second);
    std::array<char, 32> text{};
    xkb_compose_state_get_utf8(state.get(), text.data(), text.size());
    return QString::fromUtf8(text.data());
}

bool IsDead(xkb_keysym_t symbol)
{
    return symbol >= XKB_KEY_dead_grave && symbol <= XKB_KEY_dead_longsolidusoverlay;
}

QString TextOf(xkb_keysym_t symbol)
{
    if (IsDead(symbol)) {
        const QString accent = ComposeSymbols(symbol, symbol);
        return accent.isEmpty() ? ComposeSymbols(symbol, XKB_KEY_space) : accent;
    }
    const char32_t character = xkb_keysym_to_utf32(symbol);
    return character == 0 ? QString() : QString::fromUcs4(&character, 1);
}

} // namespace

xkb_context* XkbContext()
{
    static const TOwned<xkb_context, xkb_context_unref> context(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    if (!context)
        throw EError(QCoreApplication::translate("TKeymap", "The system's keyboard layouts are not installed."));
    return context.get();
}

TKeymap TKeymap::Named(const QString& layout)
{
    const QByteArray name = layout.toUtf8();
    const xkb_rule_names names{.layout = name.constData()};
    xkb_keymap* keymap = xkb_keymap_new_from_names(XkbContext(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap)
        throw EError(QCoreApplication::translate("TKeymap", "There is no keyboard layout \"%1\".").arg(layout));
    return {keymap, 0};
}

TKeymap::TKeymap(xkb_keymap* keymap, quint32 group) : FKeymap(keymap, xkb_keymap_unref), FGroup(group) {}

QString TKeymap::Language() const
{
    return InputLanguageOf(QString::fromUtf8(xkb_keymap_layout_get_name(FKeymap.get(), FGroup)));
}

TKeySymbol TKeymap::Translate(int scanCode, TKeyLevel level) const
{
    const auto mask = [this](const char* modifier, bool active) -> xkb_mod_mask_t {
        const xkb_mod_index_t index = xkb_keymap_mod_get_index(FKeymap.get(), modifier);
        return active && index != XKB_MOD_INVALID ? 1U << index : 0;
    };
    const xkb_mod_mask_t held = mask(XKB_MOD_NAME_SHIFT, level.Shift) | mask("Mod5", level.AltGr);
    const xkb_mod_mask_t locked = mask(XKB_MOD_NAME_CAPS, level.CapsLock) | mask(XKB_MOD_NAME_NUM, true);

    const TOwned<xkb_state, xkb_state_unref> state(xkb_state_new(FKeymap.get()));
    xkb_state_update_mask(state.get(), held, 0, locked, 0, 0, FGroup);
    const xkb_keysym_t symbol = xkb_state_key_get_one_sym(state.get(), KeycodeOf(scanCode));
    return {.Code = symbol, .Text = TextOf(symbol), .IsDead = IsDead(symbol)};
}

bool TKeymap::operator==(const TKeymap& other) const
{
    for (int scanCode = 1; scanCode <= KEY_F12; ++scanCode) {
        for (const TKeyLevel level : {TKeyLevel{}, {.Shift = true}, {.AltGr = true}}) {
            if (Translate(scanCode, level).Code != other.Translate(scanCode, level).Code)
                return false;
        }
    }
    return Language() == other.Language();
}

QString Compose(const TKeySymbol& dead, const TKeySymbol& next)
{
    return ComposeSymbols(dead.Code, next.Code);
}

} // namespace harbane
