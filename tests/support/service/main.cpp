// SharedReportsServer FOLDER PROGRAMS [--api-port N] [--storage-port N] [--untrusted]
//
// Runs the stand-in of the shared-report service over https, and s3rver with the bucket "shared-reports", both on
// loopback and with certificates of the test authority in FOLDER/authority. INSTALLATION, an installation.ini, is
// pointed at both, with that authority as CA_FILE, so that the stations that read it share, find and rate through
// them. With --untrusted the service shows a self-signed certificate instead.
//
// While it runs, FOLDER/reports.json lists what the service keeps, and writing normal, error-reply, http-error,
// garbage or silence into FOLDER/mode changes how it answers. It ends at SIGINT or SIGTERM, and s3rver with it.

#include "common/net/VXStorage.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "tests/support/TestAuthority.h"
#include "tests/support/TestReportsService.h"
#include "tests/support/TestStorageServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <csignal>
#include <iostream>

namespace harbane::test {
namespace {

using TMode = TReportsService::TMode;

volatile std::sig_atomic_t Stopping = 0;

const QString Bucket = "shared-reports";

std::optional<TMode> ModeNamed(const QByteArray& name)
{
    static const QHash<QByteArray, TMode> modes{{"normal", TMode::Normal},
                                                {"error-reply", TMode::ErrorReply},
                                                {"http-error", TMode::HttpError},
                                                {"garbage", TMode::Garbage},
                                                {"silence", TMode::Silence}};
    if (const auto found = modes.find(name.trimmed()); found != modes.end())
        return *found;
    return std::nullopt;
}

QByteArray Listing(const QList<TReportsService::TReport>& reports)
{
    QJsonArray list;
    for (const TReportsService::TReport& report : reports) {
        QJsonObject ratings;
        for (auto rating = report.Ratings.begin(); rating != report.Ratings.end(); ++rating)
            ratings[rating.key()] = rating.value();
        list += QJsonObject{{"reportid", report.ReportID},     {"reportguid", report.ReportGUID},
                            {"category", report.Category},     {"reportname", report.ReportName},
                            {"reportdesc", report.ReportDesc}, {"keywords", report.Keywords},
                            {"dlcount", report.DownloadCount}, {"ratings", ratings}};
    }
    return QJsonDocument(list).toJson();
}

quint16 PortOption(const QStringList& arguments, const QString& name)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 ? quint16(arguments.value(at + 1).toUInt()) : 0;
}

int Run(const QStringList& arguments)
{
    if (arguments.size() < 2) {
        std::cerr << "usage: SharedReportsServer FOLDER PROGRAMS [--api-port N] [--storage-port N] [--untrusted]\n";
        return 2;
    }
    const QString folder = QDir(arguments[0]).absolutePath() + '/';
    SetProgramFolder(QDir(arguments[1]).absolutePath());
    const QString installation = ProgramFolder() + "installation.ini";
    const TTestAuthority authority(folder + "authority");

    const TStorageServer storage(&authority, PortOption(arguments, "--storage-port"));
    storage.Install(Bucket, installation);
    WriteIniString(installation, "TLS", "CA_FILE", authority.Certificate());
    TStorageService bucket(storage.Endpoint());
    bucket.AccessKeyID = bucket.SecretAccessKeyID = TStorageServer::AccessKey;
    bucket.CreateBucket(Bucket);

    const quint16 apiPort = PortOption(arguments, "--api-port");
    std::optional<TReportsService> running;
    if (arguments.contains("--untrusted"))
        running.emplace(TWebServer::TScheme::Https);
    else
        running.emplace(authority.ServerConfiguration("reports"), apiPort);
    TReportsService& service = *running;
    service.Install(installation);

    // The mode and the listing are looked at a few times a second; nothing here has to be quicker.
    QTimer watch;
    QByteArray listed;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (Stopping)
            QCoreApplication::quit();
        if (QFile mode(folder + "mode"); mode.open(QIODevice::ReadOnly))
            service.Mode = ModeNamed(mode.readAll()).value_or(TMode::Normal);
        if (const QByteArray listing = Listing(service.Reports); listing != listed) {
            WriteFileAtomically(folder + "reports.json", listing, TFileAccess::Ordinary);
            listed = listing;
        }
    });
    watch.start(200);

    std::cout << "Shared reports at " << qPrintable(service.Url()) << ", storage at "
              << qPrintable(storage.Endpoint().toString()) << " in " << qPrintable(storage.Folder()) << std::endl;
    return QCoreApplication::exec();
}

} // namespace
} // namespace harbane::test

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    std::signal(SIGINT, [](int) { harbane::test::Stopping = 1; });
    std::signal(SIGTERM, [](int) { harbane::test::Stopping = 1; });
    try {
        return harbane::test::Run(application.arguments().mid(1));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
