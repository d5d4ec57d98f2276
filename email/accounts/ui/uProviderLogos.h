#pragma once

#include <QPixmap>

namespace harbane::email {

/// The picture beside the provider box: one for each preset provider, and a blank one for the rest.
QPixmap ProviderLogo(int service, qreal devicePixelRatio = 1);

} // namespace harbane::email
