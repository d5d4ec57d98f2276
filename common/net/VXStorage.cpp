/*
 * Keeps files in an S3-style object storage. TStorageService builds each request's address, signs
 * it with an HMAC and waits for the reply in Send; Checked adds the test for a refusal, and
 * ReadStorageElements turns XML answers into rows. Send throws only when no complete answer came
 * and leaves HTTP errors to its callers. TStorageClient binds the service to one bucket and
 * reports a failed transfer as false. The functions for shared reports take the address, bucket
 * and keys from the installation's settings.
 */
#include "common/net/VXStorage.h"

#include "common/net/VXTls.h"
#include "common/settings/VXIniFile.h"
#include "common/settings/VXInstallation.h"
#include "common/system/VXClock.h"
#include "common/system/VXFolders.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkReply>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>

namespace harbane {
namespace {

// Milliseconds without any progress. A large file may take longer than this as long as bytes keep
// moving.
constexpr int NoProgressLimit = 30'000;

QUrl SettingUrl(const QString& setting)
{
    // A bare host name gets HTTPS; a setting that names its scheme keeps it.
    return QUrl::fromUserInput(setting.contains("://") ? setting : "https://" + setting);
}

} // namespace

// Gives one hash for each `element` in the document, from the path below that element to its text.
// An element that does not occur gives an empty list.
QList<QHash<QString, QString>> ReadStorageElements(const QByteArray& xml, const QString& element)
{
    QList<QHash<QString, QString>> rows;
    QXmlStreamReader reader(xml);
    int depth = 0;
    // -1 means outside a row; otherwise it is the depth of the element that began the row.
    int rowDepth = -1;
    QStringList path;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            path += reader.name().toString();
            // Inside a row, an element of the same name is treated as a value and begins no row of
            // its own.
            if (rowDepth < 0 && reader.name() == element) {
                // With Contents at depth 2, the path ListBucketResult, Contents, Owner,
                // DisplayName loses its first two names and gives the key "Owner/DisplayName".
                // Text directly in the row is mere layout and is skipped.
                rowDepth = depth;
                rows += QHash<QString, QString>();
            }
        } else if (reader.isCharacters() && rowDepth >= 0 && depth > rowDepth) {
            // Nested values such as Owner/DisplayName keep their path below the row.
            rows.last()[path.mid(rowDepth).join('/')] += reader.text().toString();
        } else if (reader.isEndElement()) {
            // Compared before the depth goes down, because the end tag still has the depth of its
            // start tag.
            if (depth == rowDepth)
                rowDepth = -1;
            --depth;
            path.removeLast();
        }
    }
    // XML that is broken or cut short throws, and the rows read so far are dropped with it.
    if (reader.hasError())
        throw EStorageError(QObject::tr("The storage's listing could not be read: %1").arg(reader.errorString()));
    return rows;
}

TStorageService::TStorageService(QUrl endpoint, const QString& keyFileName) : FEndpoint(std::move(endpoint))
{
    const QString keyFile = DocumentsFolder() + keyFileName;
    // These keys are a starting value that can be replaced before the first request, as
    // TStorageClient does.
    AccessKeyID = ReadIniString(keyFile, "keys", "AccessKey");
    SecretAccessKeyID = ReadIniString(keyFile, "keys", "SecretAccessKey");
    // A package holds script: it must not fall to plain HTTP on the way.
    FHttp.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QList<TBucketInfo> TStorageService::ListBuckets()
{
    QList<TBucketInfo> buckets;
    // Without a bucket the request goes to the service itself, which answers with the list of
    // buckets.
    for (const auto& row : ReadStorageElements(Checked("GET", {}), "Bucket"))
        buckets += TBucketInfo{row.value("Name"), row.value("CreationDate")};
    return buckets;
}

void TStorageService::CreateBucket(const QString& bucketName)
{
    // No failure reaches the caller: neither that the bucket exists already nor that the storage
    // did not answer.
    try {
        Checked("PUT", bucketName);
    } catch (const EError&) {
    }
}

void TStorageService::DeleteBucket(const QString& bucketName)
{
    Checked("DELETE", bucketName);
}

QList<TObjectInfo> TStorageService::BucketContent(const QString& bucketName)
{
    QList<TObjectInfo> objects;
    // A value that the listing leaves out becomes an empty text, and a missing size becomes 0.
    for (const auto& row : ReadStorageElements(Checked("GET", bucketName), "Contents")) {
        objects += TObjectInfo{.Key = row.value("Key"),
                               .Size = row.value("Size").toLongLong(),
                               .LastModified = row.value("LastModified"),
                               .StorageClass = row.value("StorageClass"),
                               .OwnerName = row.value("Owner/DisplayName"),
                               .ETag = row.value("ETag")};
    }
    return objects;
}

void TStorageService::UploadObject(const QString& bucketName, const QString& name, const QString& fileName,
                                   const QByteArray& contentType)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFileError(QObject::tr("The file %1 could not be read.").arg(fileName));
    // The file is read while the request runs. It may be a local object because Send returns only
    // when the reply is done.
    const TAnswer answer = Send("PUT", bucketName, name, contentType, &file);
    if (answer.Status >= 300)
        throw EStorageError(QObject::tr("The storage refused %1 (HTTP %2).").arg(name).arg(answer.Status));
}

void TStorageService::DownloadObject(const QString& bucketName, const QString& name, QIODevice& stream)
{
    // The body of a refusal is not written to the stream. If the transfer breaks off, however, the
    // stream keeps what came before, and the caller has to discard it, as DownloadFile does.
    const TAnswer answer = Send("GET", bucketName, name, {}, nullptr, &stream);
    if (answer.Status >= 300)
        throw EStorageError(QObject::tr("The storage has no %1 to give (HTTP %2).").arg(name).arg(answer.Status));
}

// Looks for the exact key in the bucket's listing. A listing that fails throws and does not count
// as "not there".
bool TStorageService::CheckObject(const QString& bucketName, const QString& name)
{
    return std::ranges::any_of(BucketContent(bucketName),
                               [&](const TObjectInfo& object) { return object.Key == name; });
}

void TStorageService::DeleteObject(const QString& bucketName, const QString& name)
{
    Checked("DELETE", bucketName, name);
}

QUrl TStorageService::ObjectUrl(const QString& bucketName, const QString& name) const
{
    QUrl url = FEndpoint;
    // A slash in the name is encoded as well: "a/b" becomes "a%2Fb" and stays one path segment.
    const QByteArray object = QUrl::toPercentEncoding(name);
    if (bucketName.isEmpty()) {
        url.setPath("/");
    } else if (QHostAddress address; address.setAddress(url.host())) {
        // StrictMode takes the percent signs as encoding; the default mode would encode them once
        // more.
        url.setPath("/" + QUrl::toPercentEncoding(bucketName) + "/" + object, QUrl::StrictMode);
    } else {
        // With a host name the bucket becomes its first label: bucket "b" on "storage.example" is
        // reached at "b.storage.example".
        url.setHost(bucketName + "." + url.host());
        url.setPath("/" + object, QUrl::StrictMode);
    }
    return url;
}

// The storage builds the same text from the request it receives, so the order and the line feeds
// must not change. The empty second line is the place of a content checksum, which is not sent. A
// GET without a content type has an empty third line too.
QByteArray TStorageService::StringToSign(const QByteArray& method, const QByteArray& contentType,
                                         const QByteArray& date, const QString& resource)
{
    return method + "\n\n" + contentType + "\n" + date + "\n" + resource.toUtf8();
}

QByteArray TStorageService::Authorization(const QString& accessKey, const QString& secretKey,
                                          const QByteArray& stringToSign)
{
    const QByteArray key = secretKey.toLatin1();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // HMAC sets the length to the 20 bytes of SHA-1, which make 28 characters in Base64. Only that
    // part of the larger buffer is used.
    HMAC(EVP_sha1(), key.constData(), int(key.size()), reinterpret_cast<const unsigned char*>(stringToSign.constData()),
         size_t(stringToSign.size()), digest, &length);
    return "AWS " + accessKey.toLatin1() + ":"
           + QByteArray(reinterpret_cast<const char*>(digest), qsizetype(length)).toBase64();
}

// The zone is written as a fixed word, so the moment must be turned into UTC first: 14:05 at two
// hours ahead becomes 12:05:00 GMT.
QByteArray TStorageService::HttpDate(const QDateTime& moment)
{
    // QLocale::c() keeps day and month names English, as the header must have them.
    return QLocale::c().toString(moment.toUTC(), "ddd, dd MMM yyyy hh:mm:ss 'GMT'").toLatin1();
}

// `body` and `target` stay the caller's and must live until the return. Without a complete answer
// it throws ENetworkError; an HTTP error comes back in Status, with its text in Body.
TStorageService::TAnswer TStorageService::Send(const QByteArray& method, const QString& bucketName, const QString& name,
                                               const QByteArray& contentType, QIODevice* body, QIODevice* target)
{
    const QUrl url = ObjectUrl(bucketName, name);
    QNetworkRequest request(url);
    // Taken once, since the header and the signature must hold the same second.
    const QByteArray date = HttpDate(Now());
    // The signature names the bucket in the path even where the address has it in the host:
    // "/b/a.txt" for object a.txt in bucket b.
    const QString resource = bucketName.isEmpty() ? QString("/") : "/" + bucketName + "/" + name;
    request.setRawHeader("Date", date);
    request.setRawHeader("Authorization", Authorization(AccessKeyID, SecretAccessKeyID,
                                                        StringToSign(method, contentType, date, resource)));
    // Without a type of its own Qt would announce a form, which the signature does not name.
    request.setRawHeader("Content-Type", contentType);
    request.setTransferTimeout(NoProgressLimit);
    if (url.scheme() == "https")
        request.setSslConfiguration(ClientTlsConfiguration());

    const std::unique_ptr<QNetworkReply> reply(body ? FHttp.sendCustomRequest(request, method, body)
                                                    : FHttp.sendCustomRequest(request, method));
    TAnswer answer;
    QEventLoop loop;
    // A successful download is passed on piece by piece, so that a large object need not fit into
    // memory. The text of an error stays in the reply until the end.
    QObject::connect(reply.get(), &QNetworkReply::readyRead, [&] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (target && status > 0 && status < 300)
            target->write(reply->readAll());
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    answer.Status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    // A transport error counts even after a good status, so a download cut short after its 200 is
    // not taken for complete.
    if (answer.Status == 0 || (error != QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError)) {
        const QString reason = error == QNetworkReply::OperationCanceledError ? QObject::tr("The request timed out.")
                                                                              : reply->errorString();
        throw ENetworkError(QObject::tr("No answer from %1: %2").arg(url.host(), reason));
    }
    // Fetches what is left after the last readyRead. Body stays empty when the target got the
    // data.
    if (target && answer.Status < 300)
        target->write(reply->readAll());
    else
        answer.Body = reply->readAll();
    return answer;
}

QByteArray TStorageService::Checked(const QByteArray& method, const QString& bucketName, const QString& name)
{
    TAnswer answer = Send(method, bucketName, name);
    if (answer.Status >= 300) {
        // The storage explains a refusal in XML, and its Code, such as NoSuchBucket, goes into the
        // message. Without an Error element value(0) gives an empty row and the reason is empty.
        const auto reason = ReadStorageElements(answer.Body, "Error").value(0).value("Code");
        throw EStorageError(
            QObject::tr("The storage refused the request (HTTP %1 %2).").arg(answer.Status).arg(reason).trimmed());
    }
    return answer.Body;
}

TStorageClient::TStorageClient(const QString& bucketName)
    : FService(SettingUrl(InstallationSetting("STORAGE", "URL"))), FBucketName(bucketName)
{
    if (FBucketName.isEmpty())
        throw EStorageError(QObject::tr("The storage bucket's name cannot be blank."));
    // Replaces the keys that the service's constructor read from its file.
    FService.AccessKeyID = InstallationSetting("STORAGE", "ACCESS_KEY");
    FService.SecretAccessKeyID = InstallationSetting("STORAGE", "SECRET_KEY");
}

bool TStorageClient::UploadFile(const QString& fileName)
{
    try {
        // The object's key is the file's name without its folder: "reports/a.txt" is stored as
        // "a.txt", in place of an object that already has this name.
        FService.UploadObject(FBucketName, QFileInfo(fileName).fileName(), fileName, "application/file");
        return true;
    } catch (const EError&) {
        return false;
    }
}

bool TStorageClient::DownloadFile(const QString& name, const QString& fileName)
{
    // The data goes to a temporary file that takes the real name only on commit. A failed download
    // leaves an existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    try {
        FService.DownloadObject(FBucketName, name, file);
    } catch (const EError&) {
        file.cancelWriting();
        return false;
    }
    // False also when an earlier write failed, for instance on a full disk.
    return file.commit();
}

bool UploadSharedReportFile(const QString& fileName)
{
    // A folder or a missing file is turned down before the settings are read.
    if (!QFileInfo(fileName).isFile())
        return false;
    try {
        // A blank bucket name makes the client's constructor throw, which gives false here as
        // well.
        return TStorageClient(InstallationSetting("STORAGE", "BUCKET")).UploadFile(fileName);
    } catch (const EError&) {
        return false;
    }
}

bool DownloadSharedReportFile(const QString& name, const QString& fileName)
{
    try {
        return TStorageClient(InstallationSetting("STORAGE", "BUCKET")).DownloadFile(name, fileName);
    } catch (const EError&) {
        return false;
    }
}

bool SharedReportStorageIsSet()
{
    // One empty setting of the four is enough for false. The storage itself is not asked.
    return std::ranges::none_of(QStringList{"URL", "BUCKET", "ACCESS_KEY", "SECRET_KEY"},
                                [](const QString& key) { return InstallationSetting("STORAGE", key).isEmpty(); });
}

QString SharedReportPictureBase()
{
    TStorageService service(SettingUrl(InstallationSetting("STORAGE", "URL")));
    // An empty object name leaves the bucket's own address. It ends in "/", so a picture's name
    // can be put straight after it.
    return service.ObjectUrl(InstallationSetting("STORAGE", "BUCKET"), {}).toString(QUrl::FullyEncoded);
}

} // namespace harbane
