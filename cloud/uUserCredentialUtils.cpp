#include "cloud/uUserCredentialUtils.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>

namespace harbane::cloud {

std::optional<TCustomerCredentials> ReadEncodedCredentials(const QString& text)
{
    const QStringList pieces = text.trimmed().split(':');
    const QString encoded = pieces.size() == 1 ? pieces.first() : pieces.at(1);

    const auto decoded = QByteArray::fromBase64Encoding(encoded.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || encoded.isEmpty())
        return std::nullopt;
    const QStringList values = QString::fromUtf8(*decoded).split('|');
    if (values.size() != 3 || std::ranges::any_of(values, &QString::isEmpty))
        return std::nullopt;
    return TCustomerCredentials{values.at(0), values.at(1), values.at(2)};
}

} // namespace harbane::cloud
