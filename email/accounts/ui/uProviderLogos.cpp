#include "email/accounts/ui/uProviderLogos.h"

#include <QIcon>

namespace harbane::email {

QPixmap ProviderLogo(int service, qreal devicePixelRatio)
{
    static const QStringList names{"GMAIL", "YAHOO", "AOL", "OUTLOOK365"};
    const QString name = service >= 1 && service <= 4 ? names[service - 1] : "BLANK";
    return QIcon(":/harbane/providers/" + name + ".svg").pixmap(QSize(48, 32), devicePixelRatio);
}

} // namespace harbane::email
