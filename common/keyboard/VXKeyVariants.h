#pragma once

#include "common/keyboard/format/VXKeyLayout.h"

#include <QStringList>

namespace harbane {

/// The first variant of the key that one of the latched modifiers brings about in this language, or null.
const TKeyModifier* ActiveVariant(const TVirtualKey& key, const QString& language, const QStringList& latched);

/// What the key shows and sends in this language while the modifiers of these names are latched.
TKeyMeaning ResolveKey(const TVirtualKey& key, const QString& language, const QStringList& latched = {});

} // namespace harbane
