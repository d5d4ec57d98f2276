#pragma once

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

namespace harbane::reports {

/// How a shared report is looked for: the search type's number is what goes on the wire.
enum class TReportSearch { Category = 0, NameAndDescription = 1, Keywords = 2, Rating = 3 };

/// A report of the shared library, as a search lists it.
struct TSharedReport
{
    int ReportID = 0;
    QString ReportGUID;
    QString ReportName;
    QString ReportDesc;
    QString Keywords;
    int Stars = 0; ///< half stars, 0 to 10
    int DownloadCount = 0;
    QString UploadDate;

    bool operator==(const TSharedReport&) const = default;
};

/// How a request to the library's web service ended.
struct TReportsReply
{
    enum class TOutcome {
        Answered,   ///< a reply that is no error reply
        Refused,    ///< an error reply
        Unreachable ///< no connection, no trusted certificate, no progress for 30 seconds, or an HTTP error
    };

    TOutcome Outcome = TOutcome::Unreachable;
    QString Text;
};

/// What a search found. A search whose service cannot be reached, or whose reply is no JSON, differs from one that
/// found nothing, so the user can be told to try again.
struct TReportSearchResult
{
    enum class TOutcome { Found, NotFound, Unreachable };

    TOutcome Outcome = TOutcome::Unreachable;
    QList<TSharedReport> Reports;
};

/// The client of the shared-report library's web service, with the address and user key of installation.ini.
///
/// Requests never wait: each reply comes back on this object's thread through a signal, which a window connects
/// with itself as the context, so that a reply after the window has closed goes nowhere. Ratings and download counts
/// report nothing; they still go out when this object ends before they were answered.
class TReportsAPI : public QObject
{
    Q_OBJECT

public:
    /// `baseUrl` has its scheme; "https://" is checked against the trusted certificate authorities. A request that
    /// makes no progress for `patience` fails.
    TReportsAPI(const QString& baseUrl, const QString& userKey,
                std::chrono::milliseconds patience = std::chrono::seconds(30));
    /// With the settings of installation.ini, [MESSAGE_API] BASE_URL and USER_KEY.
    static std::unique_ptr<TReportsAPI> FromInstallation();
    ~TReportsAPI() override;

    /// Whether both settings are there; without them no request is sent.
    bool IsSetUp() const;
    QString UserKey() const { return FUserKey; }
    /// The text of the last search, rating question or share that ended: empty after a failure.
    QString ReportAPIResponse() const { return FResponse; }

    /// The reply arrives with ReportData and the number returned here; 0 when nothing was sent.
    int GetReports(TReportSearch searchType, const QString& searchText);
    /// Announces a report whose package and picture are in the storage already; the verdict comes with
    /// ReportSubmitted. False when nothing was sent.
    bool SubmitReportData(const QString& reportGuid, int category, const QString& reportName, const QString& reportDesc,
                          const QString& keywords);
    /// `rating` is in half stars, 0 to 10. Whether it was stored comes with RatingSaved, while this object lives.
    void SetReportRating(const QString& reportGuid, const QString& userEmail, int rating);
    /// The answer arrives with ReportRatingData: the rating, or -1 when there is none to show.
    void GetUserReportRating(const QString& reportGuid, const QString& userEmail);
    void SetDownloadCount(int reportID);

    /// The URLs as they go out, with the values encoded as the service reads them.
    QByteArray SearchUrl(TReportSearch searchType, const QString& searchText) const;
    QByteArray SetRatingUrl(const QString& reportGuid, const QString& userEmail, int rating) const;
    QByteArray UserRatingUrl(const QString& reportGuid, const QString& userEmail) const;
    QByteArray ShareUrl(const QString& reportGuid, int category, const QString& reportName, const QString& reportDesc,
                        const QString& keywords) const;
    QByteArray DownloadCountUrl(int reportID) const;

signals:
    void ReportData(int search, const TReportsReply& reply);
    void ReportRatingData(int rating);
    void ReportSubmitted(const TReportsReply& reply);
    void RatingSaved(bool saved);

private:
    enum class TMethod { Get, Post };
    using THandler = std::function<void(const TReportsReply&)>;

    QNetworkRequest Request(const QByteArray& url) const;
    void Send(TMethod method, const QByteArray& url, THandler handler);
    void SendUnanswered(const QByteArray& url, THandler handler = {});

    QString FBaseUrl;
    QString FUserKey;
    QString FResponse;
    std::chrono::milliseconds FPatience;
    int FSearches = 0;
    QNetworkAccessManager FHttp;
    /// Requests whose answer nobody waits for; it outlives this object until they are done.
    QPointer<QNetworkAccessManager> FUnanswered;
};

/// Form encoding: letters, digits and !$'()*-.@_ stay, a blank is "+", all else is "%XX" of its UTF-8 bytes.
/// A text that is blank when trimmed is empty.
QString UrlEncodeText(const QString& text);

/// The encoding that the service's HTTP client gives a whole URL once more, the path and the query each by its rule.
QByteArray EncodeUrlAgain(const QByteArray& url);

/// 0 when the reply is no error reply, else its last code; 602 and 603 are 1, and a code that is no number 0.
int GetErrorResponse(const QString& response);

/// The search's result. Reports whose GUID has no GUID form are left out: it names files and addresses.
TReportSearchResult ReadSearchReply(const TReportsReply& reply);

/// The rating that a reply to the rating question holds, or -1.
int ReadRating(const QString& response);

/// Whether the text has the form 8-4-4-4-12 of hexadecimal digits.
bool IsGuidText(const QString& text);

} // namespace harbane::reports
