#pragma once

#include "tests/support/TestWebServer.h"

#include <QHash>
#include <QMap>
#include <QStringList>

namespace harbane::test {

/// The web service of the shared-report library, on loopback. It keeps what it is told, so that a shared report can
/// be found by each kind of search, counted and rated. What was wrong with a request lands in Faults().
class TReportsService
{
public:
    static inline const QString UserKey = "6F9619FF-8B86-D011-B42D-00C04FC964FF";

    /// How it answers: as it should, or with an error reply, an HTTP error, no JSON, or not at all.
    enum class TMode { Normal, ErrorReply, HttpError, Garbage, Silence };

    struct TReport
    {
        int ReportID = 0;
        QString ReportGUID;
        int Category = 0;
        QString ReportName;
        QString ReportDesc;
        QString Keywords;
        int DownloadCount = 0;
        QString UploadDate;
        QMap<QString, int> Ratings; ///< by e-mail address
    };

    explicit TReportsService(TWebServer::TScheme scheme = TWebServer::TScheme::Http);
    /// Over https with the certificate of `tls`, at `port` or else at a free one.
    TReportsService(const QSslConfiguration& tls, quint16 port);

    /// Points `installation` at this service, or else installation.ini of the program folder, for which the test
    /// must use a private one.
    void Install(const QString& installation = {}) const;
    QString Url() const { return FServer.Url("/"); }

    TMode Mode = TMode::Normal;
    QList<TReport> Reports;

    /// The values of the latest request to `script` ("sharereport.php"), decoded as the service decodes them.
    QHash<QString, QString> LastValues(const QString& script) const { return FLastValues.value(script); }
    const QList<THttpRequest>& Requests() const { return FServer.Requests(); }
    const QStringList& Faults() const { return FFaults; }
    TWebServer& Server() { return FServer; }

private:
    std::optional<THttpAnswer> Answer(const THttpRequest& request);
    THttpAnswer Search(const QHash<QString, QString>& values) const;

    QStringList FFaults;
    QHash<QString, QHash<QString, QString>> FLastValues;
    TWebServer FServer;
};

} // namespace harbane::test
