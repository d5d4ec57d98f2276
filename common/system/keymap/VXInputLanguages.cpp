#include "common/system/keymap/VXInputLanguages.h"

#include <utility>

namespace harbane {
namespace {

/// How the layouts' names begin. The first match counts, so a region stands before its language.
constexpr std::pair<const char*, const char*> Languages[] = {
    {"Albanian", "sq-AL"},
    {"Armenian", "hy-AM"},
    {"Azerbaijani", "az-AZ"},
    {"Belarusian", "be-BY"},
    {"Belgian", "nl-BE"},
    {"Bosnian", "bs-BA"},
    {"Bulgarian", "bg-BG"},
    {"Croatian", "hr-HR"},
    {"Czech", "cs-CZ"},
    {"Danish", "da-DK"},
    {"Dutch", "nl-NL"},
    {"English (UK", "en-GB"},
    {"English", "en-US"},
    {"Estonian", "et-EE"},
    {"Finnish", "fi-FI"},
    {"French (Canada", "fr-CA"},
    {"French (Switzerland", "fr-CH"},
    {"French", "fr-FR"},
    {"Georgian", "ka-GE"},
    {"German (Austria", "de-AT"},
    {"German (Switzerland", "de-CH"},
    {"German", "de-DE"},
    {"Greek", "el-GR"},
    {"Hungarian", "hu-HU"},
    {"Icelandic", "is-IS"},
    {"Irish", "ga-IE"},
    {"Italian", "it-IT"},
    {"Japanese", "ja-JP"},
    {"Latvian", "lv-LV"},
    {"Lithuanian", "lt-LT"},
    {"Norwegian", "nb-NO"},
    {"Polish", "pl-PL"},
    {"Portuguese (Brazil", "pt-BR"},
    {"Portuguese", "pt-PT"},
    {"Russian", "ru-RU"},
    {"Serbian (Latin", "sr-CS"},
    {"Serbian", "sr-RS"},
    {"Spanish (Latin American", "es-MX"},
    {"Spanish", "es-ES"},
    {"Swedish", "sv-SE"},
    {"Turkish", "tr-TR"},
    {"Ukrainian", "uk-UA"},
};

} // namespace

QString InputLanguageOf(const QString& layoutName)
{
    for (const auto& [beginning, language] : Languages) {
        if (layoutName.startsWith(QLatin1String(beginning)))
            return language;
    }
    return "und";
}

QString ShortLanguage(const QString& language)
{
    return language.section('-', 0, 0);
}

} // namespace harbane
