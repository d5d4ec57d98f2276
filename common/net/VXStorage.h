#pragma once

#include "common/net/VXHTTP.h"

#include <QDateTime>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

namespace harbane {

/// A bucket of a listing of the service.
struct TBucketInfo
{
    QString Name;
    QString CreationDate;
};

/// An object of a bucket's listing.
struct TObjectInfo
{
    QString Key;
    qint64 Size = 0;
    QString LastModified;
    QString StorageClass;
    QString OwnerName;
    QString ETag;
};

/// The storage answered with an error, or its listing could not be read.
class EStorageError : public EError
{
public:
    using EError::EError;
};

/// The children of every `element` of a listing or an error reply, by their local names, in the order of the
/// elements. Throws EStorageError for a reply that is no well-formed XML.
QList<QHash<QString, QString>> ReadStorageElements(const QByteArray& xml, const QString& element);

/// The REST interface of the object storage in which shared reports and their pictures lie, with requests signed by
/// an HMAC-SHA1 of the method, the content type, the date and the resource (signature version 2).
///
/// The endpoint is the service's address with its scheme and, if need be, a port. A bucket goes before its host
/// name; where the host is an IP address, which has no sub-domains, it is the first part of the path. Requests wait
/// for their answer without taking user input; without one they throw ENetworkError, and after an error status
/// EStorageError.
class TStorageService
{
public:
    /// The keys are read from `keyFileName`, section [keys], in the user's documents folder.
    explicit TStorageService(QUrl endpoint, const QString& keyFileName = "StorageKeys.ini");

    QString AccessKeyID;
    QString SecretAccessKeyID;

    QList<TBucketInfo> ListBuckets();
    /// Fails silently: a bucket that exists already is what the caller wants.
    void CreateBucket(const QString& bucketName);
    void DeleteBucket(const QString& bucketName);
    /// The first page of the listing.
    QList<TObjectInfo> BucketContent(const QString& bucketName);
    void UploadObject(const QString& bucketName, const QString& name, const QString& fileName,
                      const QByteArray& contentType);
    void DownloadObject(const QString& bucketName, const QString& name, QIODevice& stream);
    /// Whether the first page of the bucket's listing holds `name` exactly.
    bool CheckObject(const QString& bucketName, const QString& name);
    void DeleteObject(const QString& bucketName, const QString& name);

    /// Where an object lies, or the bucket when `name` is empty.
    QUrl ObjectUrl(const QString& bucketName, const QString& name = {}) const;

    /// The lines that are signed, joined by line feeds.
    static QByteArray StringToSign(const QByteArray& method, const QByteArray& contentType, const QByteArray& date,
                                   const QString& resource);
    /// "AWS " is the scheme's own word, which the service expects.
    static QByteArray Authorization(const QString& accessKey, const QString& secretKey, const QByteArray& stringToSign);
    /// The Date header: RFC 1123, in GMT and in English whatever the locale.
    static QByteArray HttpDate(const QDateTime& moment);

private:
    struct TAnswer
    {
        int Status = 0;
        QByteArray Body;
    };

    TAnswer Send(const QByteArray& method, const QString& bucketName, const QString& name,
                 const QByteArray& contentType = {}, QIODevice* body = nullptr, QIODevice* target = nullptr);
    QByteArray Checked(const QByteArray& method, const QString& bucketName, const QString& name = {});

    QUrl FEndpoint;
    QNetworkAccessManager FHttp;
};

/// Puts and fetches the files of one bucket with the keys of installation.ini.
class TStorageClient
{
public:
    /// Throws EStorageError when the bucket's name is empty.
    explicit TStorageClient(const QString& bucketName);

    /// The object takes the file's name without its folder. False after any failure.
    bool UploadFile(const QString& fileName);
    /// Writes object `name` into `fileName`, which is removed again unless all of it arrived.
    bool DownloadFile(const QString& name, const QString& fileName);

private:
    TStorageService FService;
    QString FBucketName;
};

/// With the bucket of shared reports. Uploading a missing file is false without a request.
bool UploadSharedReportFile(const QString& fileName);
bool DownloadSharedReportFile(const QString& name, const QString& fileName);

/// Whether installation.ini names the storage, its bucket and both keys.
bool SharedReportStorageIsSet();

/// Where the pictures of shared reports are read without a signature: the bucket's address with a slash.
QString SharedReportPictureBase();

} // namespace harbane
