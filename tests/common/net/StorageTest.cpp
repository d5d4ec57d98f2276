/*
 * Exercises the storage service and the free upload and download functions built on it. The first
 * tests check pure results, namely the signed text, the date and the object address, without a
 * server. The later ones start a storage server, or a web server that plays one, and talk to it
 * through Service, which puts test keys into the inherited key fields. The order of steps matters
 * in the longer tests, since a bucket has to exist before an upload and has to be empty before it
 * is deleted. The last test has openssl compute the signatures a second time.
 */
#include "common/net/VXStorage.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "tests/support/Test.h"
#include "tests/support/TestProcess.h"
#include "tests/support/TestStorageServer.h"
#include "tests/support/TestWebServer.h"

#include <QBuffer>
#include <QFileInfo>

namespace harbane::test {
namespace {

/// The service with a pair of keys in place of those of the key file.
struct Service : TStorageService
{
    explicit Service(const QUrl& endpoint, const QString& access = TStorageServer::AccessKey,
                     const QString& secret = TStorageServer::SecretKey)
        : TStorageService(endpoint)
    {
        // The base constructor takes only the endpoint, so the keys are put in once it has run and
        // before the first request is signed.
        AccessKeyID = access;
        SecretAccessKeyID = secret;
    }
};

TEST(Storage, SignedTextHasItsFiveLinesAndNoTrailingBreak)
{
    // A GET without a body leaves the second and third lines empty, but their breaks stay, which
    // is why three breaks stand in a row after the method. The PUT below fills the third line with
    // its content type.
    EXPECT_EQ(TStorageService::StringToSign("GET", {}, "Sun, 10 Mar 2024 08:30:00 GMT", "/b/a.png"),
              "GET\n\n\nSun, 10 Mar 2024 08:30:00 GMT\n/b/a.png");
    EXPECT_EQ(TStorageService::StringToSign("PUT", "application/file", "D", "/b/x.hb8rpt"),
              "PUT\n\napplication/file\nD\n/b/x.hb8rpt");
}

TEST(Storage, DateIsEnglishGmtInEveryLocale)
{
    // A default-constructed QLocale holds the current default, which is put back at the end
    // because the setting is global to the process and would reach later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
    // Berlin is one hour ahead of GMT on this day, so 09:30 has to come out as 08:30. The German
    // default would show itself in the names of the day and month.
    const QDateTime moment(QDate(2024, 3, 10), QTime(9, 30), QTimeZone("Europe/Berlin"));
    EXPECT_EQ(TStorageService::HttpDate(moment), "Sun, 10 Mar 2024 08:30:00 GMT");
    QLocale::setDefault(before);
}

TEST(Storage, BucketGoesBeforeAHostNameAndIntoThePathOfAnAddress)
{
    // With a host name the bucket becomes a subdomain, the port is kept and the space in the key
    // is encoded as %20. A numeric address can have no subdomain, so there the bucket is the first
    // part of the path.
    EXPECT_EQ(TStorageService(QUrl("https://s3.example.org:8443"))
                  .ObjectUrl("reports", "a b.png")
                  .toString(QUrl::FullyEncoded),
              "https://reports.s3.example.org:8443/a%20b.png");
    EXPECT_EQ(TStorageService(QUrl("http://127.0.0.1:4568")).ObjectUrl("reports", "a.png").toString(),
              "http://127.0.0.1:4568/reports/a.png");
    // Without a key the address names the bucket itself and ends in a slash.
    EXPECT_EQ(TStorageService(QUrl("http://[::1]:4568")).ObjectUrl("reports").toString(), "http://[::1]:4568/reports/");
}

TEST(Storage, AllEightOperationsWorkOnARealServer)
{
    const TStorageServer server;
    Service storage(server.Endpoint());
    // The length is given because the literal holds a zero byte, at which a plain C string would
    // end. The same bytes have to come back from the download.
    const QByteArray package("PK\x03\x04 not really a zip, but bytes \x00\xff", 36);
    const QString file = WriteTestFile("0A1B2C3D-0000-4000-8000-00000000AB01.hb8rpt", package);

    storage.CreateBucket("reports");
    storage.CreateBucket("reports"); // a second time is no error
    const auto buckets = storage.ListBuckets();
    ASSERT_EQ(buckets.size(), 1);
    EXPECT_EQ(buckets[0].Name, "reports");
    EXPECT_FALSE(buckets[0].CreationDate.isEmpty());

    storage.UploadObject("reports", QFileInfo(file).fileName(), file, "application/file");
    EXPECT_TRUE(storage.CheckObject("reports", "0A1B2C3D-0000-4000-8000-00000000AB01.hb8rpt"));
    // The name without its extension must not be found: a key counts as a whole, not as the
    // beginning of another.
    EXPECT_FALSE(storage.CheckObject("reports", "0A1B2C3D-0000-4000-8000-00000000AB01"));
    const auto objects = storage.BucketContent("reports");
    ASSERT_EQ(objects.size(), 1);
    EXPECT_EQ(objects[0].Key, "0A1B2C3D-0000-4000-8000-00000000AB01.hb8rpt");
    EXPECT_EQ(objects[0].Size, package.size());
    EXPECT_FALSE(objects[0].ETag.isEmpty());
    EXPECT_FALSE(objects[0].LastModified.isEmpty());

    QBuffer downloaded;
    downloaded.open(QIODevice::WriteOnly);
    storage.DownloadObject("reports", "0A1B2C3D-0000-4000-8000-00000000AB01.hb8rpt", downloaded);
    EXPECT_EQ(downloaded.data(), package);

    // The refused deletion must leave the bucket as it was, since the next steps still delete its
    // object and then the bucket.
    EXPECT_THROW(storage.DeleteBucket("reports"), EStorageError); // not empty
    storage.DeleteObject("reports", "0A1B2C3D-0000-4000-8000-00000000AB01.hb8rpt");
    EXPECT_TRUE(storage.BucketContent("reports").isEmpty());
    storage.DeleteBucket("reports");
    EXPECT_TRUE(storage.ListBuckets().isEmpty());
    // Listing a deleted bucket throws, while listing the empty one above returned an empty list,
    // so callers can tell the two apart.
    EXPECT_THROW(storage.BucketContent("reports"), EStorageError);
}

TEST(Storage, ServerRefusesAnUnknownKey)
{
    const TStorageServer server;
    // The secret keeps its default, so the access key is the only thing wrong with this request.
    EXPECT_THROW(Service(server.Endpoint(), "NOSUCHKEY").ListBuckets(), EStorageError);
}

TEST(Storage, ClientReportsFailureAndLeavesNoPartialFile)
{
    const TStorageServer server;
    // This comes before the settings are installed, because the test later overwrites
    // installation.ini in the program folder. The free functions below take no endpoint or keys
    // and depend on those settings.
    UsePrivateProgramFolder();
    server.Install("shared");
    Service(server.Endpoint()).CreateBucket("shared");

    EXPECT_FALSE(UploadSharedReportFile(TestFolder() + "missing.png"));
    const QString picture = WriteTestFile("upload/F00D.png", "\x89PNG picture");
    EXPECT_TRUE(UploadSharedReportFile(picture));
    EXPECT_TRUE(SharedReportStorageIsSet());

    const QString target = TestFolder() + "down/F00D.png";
    QDir().mkpath(TestFolder() + "down");
    EXPECT_TRUE(DownloadSharedReportFile("F00D.png", target));
    EXPECT_EQ(ReadFileBytes(target), "\x89PNG picture");
    // A failed download returns false and must leave no file at the target, or a caller that looks
    // only for the file would take it for a picture.
    EXPECT_FALSE(DownloadSharedReportFile("none.png", TestFolder() + "down/none.png"));
    EXPECT_FALSE(QFileInfo::exists(TestFolder() + "down/none.png"));

    // The base ends in a slash, so a file name can be appended to it as it is.
    EXPECT_EQ(SharedReportPictureBase(), server.Endpoint().toString() + "/shared/");
    // An empty bucket name takes effect within the running process: the client's constructor
    // throws, while the upload function turns the same state into false.
    WriteIniString(ProgramFolder() + "installation.ini", "STORAGE", "BUCKET", "");
    EXPECT_THROW(TStorageClient(""), EStorageError);
    EXPECT_FALSE(UploadSharedReportFile(picture));
    EXPECT_FALSE(SharedReportStorageIsSet());
}

TEST(Storage, NoAnswerIsANetworkError)
{
    // The port was free a moment ago, so the connection is expected to fail. That has to be an
    // ENetworkError, unlike the EStorageError for a server that answers with a refusal.
    Service storage(QUrl(QString("http://127.0.0.1:%1").arg(FreePort())));
    EXPECT_THROW(storage.ListBuckets(), ENetworkError);
    const TWebServer silent([](const THttpRequest&) { return std::nullopt; }, TWebServer::TScheme::Https);
    // An untrusted certificate ends the request before anything is sent.
    EXPECT_THROW(Service(QUrl(silent.Url({}))).ListBuckets(), ENetworkError);
    EXPECT_TRUE(silent.Requests().isEmpty());
}

/// What openssl makes of the request as it arrived: its method, the content type and date that it carried, and the
/// resource that its path names.
QByteArray IndependentAuthorization(const THttpRequest& request, const QString& secret)
{
    // A missing content type gives an empty value, so its line stays. For the download the text is
    // GET, two empty lines, the date and /reports/a.png.
    const QByteArray text = request.Method + "\n\n" + request.Headers.value("content-type") + "\n"
                            + request.Headers.value("date") + "\n" + QByteArray::fromPercentEncoding(request.Target);
    // The binary option gives the raw 20 bytes of the SHA-1 digest, which become 28 Base64
    // characters. Encoding the hexadecimal text instead would give a different signature.
    const QByteArray digest = ToolOutput("openssl", {"dgst", "-sha1", "-hmac", secret, "-binary"}, text);
    return "AWS " + TStorageServer::AccessKey.toLatin1() + ":" + digest.toBase64();
}

TEST(Storage, SignaturesAsSentEqualAnIndependentComputation)
{
    const QString secret = "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY";
    const TWebServer recorder([](const THttpRequest& request) -> std::optional<THttpAnswer> {
        // Of the four calls below, CheckObject is the one that can use a listing, and this one
        // names a.png.
        if (request.Method == "GET" && request.Target == "/reports/")
            return THttpAnswer{200, "<ListBucketResult><Contents><Key>a.png</Key></Contents></ListBucketResult>"};
        return THttpAnswer{200, "ok"};
    });
    Service storage(QUrl(recorder.Url({})), TStorageServer::AccessKey, secret);
    const QString file = WriteTestFile("a.png", "picture");

    storage.UploadObject("reports", "a.png", file, "application/file");
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    storage.DownloadObject("reports", "a.png", sink);
    EXPECT_TRUE(storage.CheckObject("reports", "a.png"));
    storage.DeleteObject("reports", "a.png");

    const auto& sent = recorder.Requests();
    // Each operation sends exactly one request, so the indexes follow the calls: upload, download,
    // check, delete. ASSERT stops the test here, before a missing entry could be indexed.
    ASSERT_EQ(sent.size(), 4);
    EXPECT_EQ(sent[0].Headers.value("content-type"), "application/file");
    for (const THttpRequest& request : sent) {
        SCOPED_TRACE((request.Method + " " + request.Target).toStdString());
        EXPECT_EQ(request.Headers.value("authorization"), IndependentAuthorization(request, secret));
    }
    // The check sends no content type, so its signed text has to keep an empty third line.
    EXPECT_EQ(sent[2].Headers.value("content-type"), "");
}

} // namespace
} // namespace harbane::test
