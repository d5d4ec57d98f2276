/*
 * Works out what a key means by choosing a base and laying a language variant over it. The base is
 * the variant for a latched modifier if one applies, else the key itself.
 */
#include "common/keyboard/VXKeyVariants.h"

#include "common/system/keymap/VXInputLanguages.h"

#include <algorithm>

namespace harbane {
namespace {

/// A language variant changes only what it states.
TKeyMeaning Overlaid(TKeyMeaning meaning, const TKeyLanguage& variant)
{
    // Caption and image change as a pair: a variant that states only an image also clears the
    // inherited caption.
    if (!variant.Caption.isEmpty() || variant.KeyImage != TKeyImage::None) {
        meaning.Caption = variant.Caption;
        meaning.KeyImage = variant.KeyImage;
    }
    if (variant.Vk != -1)
        meaning.Vk = variant.Vk;
    if (variant.ScanCode != -1)
        meaning.ScanCode = variant.ScanCode;
    // A variant with codes of its own drops the inherited combo keys even if it lists none, since
    // CodesSentBy would otherwise prefer them to the new codes.
    if (!variant.ComboKeys.empty() || variant.Codes() != TKeyCodes())
        meaning.ComboKeys = variant.ComboKeys;
    return meaning;
}

TKeyMeaning InLanguage(const TKeyMeaning& meaning, const std::vector<TKeyLanguage>& variants, const QString& language)
{
    // The exact language is tried before its short form, and only one variant is applied.
    for (const QString& code : {language, ShortLanguage(language)}) {
        if (const auto variant = std::ranges::find(variants, code, &TKeyLanguage::Language); variant != variants.end())
            return Overlaid(meaning, *variant);
    }
    return meaning;
}

} // namespace

const TKeyModifier* ActiveVariant(const TVirtualKey& key, const QString& language, const QStringList& latched)
{
    // The order of the key's variants decides, not the order in which the modifiers were latched.
    const auto found = std::ranges::find_if(key.Modifiers, [&](const TKeyModifier& variant) {
        return latched.contains(variant.ModifierName)
               && (variant.Language.isEmpty() || variant.Language == language
                   || variant.Language == ShortLanguage(language));
    });
    return found == key.Modifiers.end() ? nullptr : &*found;
}

TKeyMeaning ResolveKey(const TVirtualKey& key, const QString& language, const QStringList& latched)
{
    // A modifier variant brings its own language list; the key's list is then not consulted.
    if (const TKeyModifier* variant = ActiveVariant(key, language, latched))
        return InLanguage(*variant, variant->Languages, language);
    return InLanguage(key, key.Languages, language);
}

} // namespace harbane
