#include "common/text/VXEncoding.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace harbane {

QString MD5Hex(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper();
}

QString Base64Encode(const QString& text)
{
    return text.toUtf8().toBase64();
}

QByteArray JsonString(const QString& text)
{
    // Qt writes only whole documents, so the brackets of an array are taken off again.
    return QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

} // namespace harbane
