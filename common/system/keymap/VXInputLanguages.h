#pragma once

#include <QString>

namespace harbane {

/// The input language of an XKB layout that calls itself `layoutName`: "German (no dead keys)" gives "de-DE".
/// Languages for which no touch layout is made are all "und", undetermined.
QString InputLanguageOf(const QString& layoutName);

/// "de" for "de-DE".
QString ShortLanguage(const QString& language);

} // namespace harbane
