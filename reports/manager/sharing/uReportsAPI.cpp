/*
 * Turns calls for searching, rating and sharing reports into HTTP requests and hands the replies
 * back as signals. A URL builder encodes the values, and one of two senders starts the request.
 * When the request finishes, the HTTP result and the body's error code are reduced to a
 * TReportsReply, which goes to the handler that was passed along. Searches, rating questions and
 * shares use FHttp and end with this object, while ratings and download counts use FUnanswered,
 * which may outlive it. The JSON readers take numbers as numerals or as text and answer malformed
 * replies with a fallback value instead of an exception.
 */
#include "reports/manager/sharing/uReportsAPI.h"

#include "common/net/VXTls.h"
#include "common/settings/VXInstallation.h"

#include <QNetworkReply>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

namespace harbane::reports {
namespace {

using TJson = nlohmann::ordered_json;

/// "%XX" for every byte of `text` that `keep` does not accept.
QByteArray PercentEncoded(const QByteArray& text, const std::function<bool(char)>& keep)
{
    QByteArray encoded;
    for (const char c : text) {
        // The byte is read as unsigned and padded to two digits: 0xC3 gives "%C3" and a line feed
        // gives "%0A". A plain char may be negative and would not give two digits.
        if (keep(c))
            encoded += c;
        else
            encoded += '%' + QByteArray::number(uchar(c), 16).rightJustified(2, '0').toUpper();
    }
    return encoded;
}

// True for bytes that EncodeUrlAgain must escape: controls and blanks, everything beyond ASCII,
// and the listed signs. The percent sign is among them, so text that is already encoded gets a
// second layer: "%20" becomes "%2520".
bool OutsideUrls(char c)
{
    const auto code = uchar(c);
    return code <= ' ' || code >= 128 || QByteArrayView("*<>#%\"{}|\\^[]`").contains(c);
}

std::optional<TJson> Parsed(const QString& text)
{
    // With exceptions switched off, a syntax error yields a discarded value, which the next line
    // turns into nullopt.
    TJson json = TJson::parse(text.toStdString(), nullptr, false);
    return json.is_discarded() ? std::nullopt : std::optional(std::move(json));
}

// Takes integers, fractions and numeric strings, and throws for everything else, including
// booleans, null and numbers out of range. Callers catch this and choose their own fallback.
int IntegerOf(const TJson& value)
{
    // A number that no int can hold is no count, star or code of this service.
    const auto fits = [](auto number) {
        return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    };
    // The parser stores numbers without a minus sign as unsigned, so they are compared in 64 bits
    // before the cast. 3000000000 fails here, passes by the other branches and ends at the throw.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max()))
        return int(value.get<std::uint64_t>());
    if (value.is_number_integer() && !value.is_number_unsigned() && fits(value.get<std::int64_t>()))
        return int(value.get<std::int64_t>());
    // The fraction is cut off, so 4.7 gives 4. The range is checked first because converting a
    // double that int cannot hold is undefined.
    if (value.is_number_float() && fits(value.get<double>()))
        return int(value.get<double>());
    if (value.is_string()) {
        bool ok = false;
        // " 7 " gives 7, while "4.5" and an empty string leave ok false.
        const int number = QString::fromStdString(value.get<std::string>()).trimmed().toInt(&ok);
        if (ok)
            return number;
    }
    throw std::invalid_argument("not a number");
}

QString TextOf(const TJson& object, const char* member)
{
    const auto found = object.find(member);
    if (found == object.end() || found->is_null())
        return {};
    // A value that is no string is given as its JSON text, so the number 12 becomes "12".
    return found->is_string() ? QString::fromStdString(found->get<std::string>())
                              : QString::fromStdString(found->dump());
}

int NumberOf(const TJson& object, const char* member)
{
    const auto found = object.find(member);
    try {
        // A missing member and an unusable value both give 0, so callers cannot tell them from a
        // real 0.
        return found == object.end() ? 0 : IntegerOf(*found);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

QString UrlEncodeText(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    QByteArray encoded;
    // Works on UTF-8 bytes, not characters, so "é" becomes "%C3%A9".
    for (const char c : text.toUtf8()) {
        if (c == ' ')
            encoded += '+';
        else
            encoded += PercentEncoded(QByteArray(1, c), [](char k) {
                return (k >= 'a' && k <= 'z') || (k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9')
                       || QByteArrayView("!$'()*-.@_").contains(k);
            });
    }
    return QString::fromLatin1(encoded);
}

QByteArray EncodeUrlAgain(const QByteArray& url)
{
    const qsizetype authority = url.indexOf("://");
    // The search starts behind "://", so the slashes of the scheme are not taken for the path.
    // Without a scheme it starts at the beginning.
    const qsizetype pathStart = url.indexOf('/', authority < 0 ? 0 : authority + 3);
    if (pathStart < 0)
        return url;
    const qsizetype queryStart = url.indexOf('?', pathStart);
    const QByteArray path = url.mid(pathStart, queryStart < 0 ? -1 : queryStart - pathStart);
    // Scheme and host are copied unchanged. A plus is escaped to "%2B" in the path but kept in the
    // query, where it stands for a blank that UrlEncodeText has encoded.
    QByteArray result = url.left(pathStart) + PercentEncoded(path, [](char c) { return !OutsideUrls(c) && c != '+'; });
    if (queryStart >= 0)
        result += '?' + PercentEncoded(url.mid(queryStart + 1), [](char c) { return !OutsideUrls(c); });
    return result;
}

int GetErrorResponse(const QString& response)
{
    const auto json = Parsed(response);
    // The order of members matters: TJson keeps them as they came, and only a reply that begins
    // with "messages" counts as an error reply. Text that is no JSON also gives 0, so
    // ReadSearchReply has to parse again and judge that case itself. The check for empty must come
    // before begin() is read.
    if (!json || !json->is_object() || json->empty() || json->begin().key() != "messages")
        return 0;

    std::optional<TJson> code;
    if (const TJson& messages = json->begin().value(); messages.is_array()) {
        for (const TJson& message : messages) {
            if (!message.is_object())
                continue;
            // Later codes replace earlier ones: codes "401" and then 602 leave 602, which is
            // returned as 1.
            for (const auto& [key, value] : message.items())
                if (key == "code")
                    code = value;
        }
    }
    int result = 0;
    try {
        result = code ? IntegerOf(*code) : 0;
    } catch (const std::exception&) {
        result = 0;
    }
    return result == 602 || result == 603 ? 1 : result;
}

bool IsGuidText(const QString& text)
{
    // Built once, on the first call. A GUID in braces does not match.
    static const QRegularExpression guid(
        "^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$");
    return guid.match(text).hasMatch();
}

TReportSearchResult ReadSearchReply(const TReportsReply& reply)
{
    using enum TReportSearchResult::TOutcome;
    if (reply.Outcome == TReportsReply::TOutcome::Unreachable)
        return {Unreachable, {}};
    // An error reply counts as nothing found, so the user is not told that the service is out of
    // reach.
    if (reply.Outcome == TReportsReply::TOutcome::Refused)
        return {NotFound, {}};
    const auto json = Parsed(reply.Text);
    if (!json)
        return {Unreachable, {}};
    // This status is a member of the JSON body, separate from the HTTP status, and may be 200 or
    // "200". The test with contains must precede the access, because reading a missing key of a
    // constant object is undefined.
    if (!json->is_object() || NumberOf(*json, "status") != 200 || !json->contains("data")
        || !(*json)["data"].is_array())
        return {NotFound, {}};

    TReportSearchResult result{Found, {}};
    for (const TJson& item : (*json)["data"]) {
        if (!item.is_object() || !IsGuidText(TextOf(item, "reportguid")))
            continue;
        result.Reports += TSharedReport{.ReportID = NumberOf(item, "reportid"),
                                        .ReportGUID = TextOf(item, "reportguid"),
                                        .ReportName = TextOf(item, "reportname"),
                                        .ReportDesc = TextOf(item, "reportdesc"),
                                        .Keywords = TextOf(item, "keywords"),
                                        .Stars = NumberOf(item, "stars"),
                                        .DownloadCount = NumberOf(item, "dlcount"),
                                        .UploadDate = TextOf(item, "uploaddate")};
    }
    // Also reached when the service listed reports but none had a usable GUID.
    if (result.Reports.isEmpty())
        result.Outcome = NotFound;
    return result;
}

int ReadRating(const QString& response)
{
    const auto json = Parsed(response);
    try {
        if (!json || !json->is_object())
            return -1;
        // A missing "data" throws and so ends as -1, whereas an empty list skips the loop and
        // gives 0.
        const TJson& data = json->at("data");
        int rating = 0;
        for (const TJson& item : data) {
            if (!item.is_object() || item.empty())
                return -1;
            // The first member of each item is read whatever its name, and the last item wins:
            // [{"a":"7"}] gives 7.
            rating = IntegerOf(item.begin().value());
        }
        return rating;
    } catch (const std::exception&) {
        return -1;
    }
}

// FUnanswered gets no parent, so it is not destroyed along with this object; the destructor and
// SendUnanswered decide when it goes.
TReportsAPI::TReportsAPI(const QString& baseUrl, const QString& userKey, std::chrono::milliseconds patience)
    : FBaseUrl(baseUrl), FUserKey(userKey), FPatience(patience), FUnanswered(new QNetworkAccessManager)
{
    // The URL builders append "reports/..." directly and rely on this slash. An empty address
    // stays empty, or IsSetUp would take "/" for a setting.
    if (!FBaseUrl.isEmpty() && !FBaseUrl.endsWith('/'))
        FBaseUrl += '/';
    // A reply may not lead from HTTPS to plain HTTP, where the user key could be read on the way.
    FHttp.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    FUnanswered->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

std::unique_ptr<TReportsAPI> TReportsAPI::FromInstallation()
{
    return std::make_unique<TReportsAPI>(InstallationSetting("MESSAGE_API", "BASE_URL"),
                                         InstallationSetting("MESSAGE_API", "USER_KEY"));
}

TReportsAPI::~TReportsAPI()
{
    // Nobody waits any longer for the answers to searches, rating questions and shares.
    for (QNetworkReply* reply : FHttp.findChildren<QNetworkReply*>()) {
        // Must come before abort, which emits finished and would otherwise run the handler on an
        // object that is being destroyed.
        reply->disconnect(this);
        reply->abort();
    }
    // The requests still under way finish on their own; their manager goes when the last of them is done.
    QNetworkAccessManager* unanswered = FUnanswered;
    // Replies are children of their manager, so having none means that nothing is under way.
    // Otherwise the flag leaves the deletion to the finished handler in SendUnanswered.
    if (unanswered && unanswered->findChildren<QNetworkReply*>().isEmpty())
        delete unanswered;
    else if (unanswered)
        unanswered->setProperty("orphaned", true);
}

bool TReportsAPI::IsSetUp() const
{
    return !FBaseUrl.isEmpty() && !FUserKey.isEmpty();
}

QByteArray TReportsAPI::SearchUrl(TReportSearch searchType, const QString& searchText) const
{
    // The text is encoded twice: "é" becomes "%C3%A9" and then "%25C3%25A9", while a blank stays
    // "+". The user key is inserted as it stands and gets only the second pass.
    return EncodeUrlAgain((FBaseUrl + "reports/getreports.php?user_key=" + FUserKey + "&searchtype="
                           + QString::number(int(searchType)) + "&searchtxt=" + UrlEncodeText(searchText))
                              .toUtf8());
}

QByteArray TReportsAPI::SetRatingUrl(const QString& reportGuid, const QString& userEmail, int rating) const
{
    // Encoded once, unlike SearchUrl and UserRatingUrl, so "é" goes out as "%C3%A9".
    return (FBaseUrl + "reports/setrating.php?user_key=" + FUserKey + "&rguid=" + UrlEncodeText(reportGuid)
            + "&email=" + UrlEncodeText(userEmail) + "&rating=" + QString::number(rating))
        .toUtf8();
}

QByteArray TReportsAPI::UserRatingUrl(const QString& reportGuid, const QString& userEmail) const
{
    return EncodeUrlAgain((FBaseUrl + "reports/getuserrating.php?user_key=" + FUserKey
                           + "&rguid=" + UrlEncodeText(reportGuid) + "&email=" + UrlEncodeText(userEmail))
                              .toUtf8());
}

QByteArray TReportsAPI::ShareUrl(const QString& reportGuid, int category, const QString& reportName,
                                 const QString& reportDesc, const QString& keywords) const
{
    return (FBaseUrl + "reports/sharereport.php?user_key=" + FUserKey + "&rguid=" + UrlEncodeText(reportGuid)
            + "&cat=" + UrlEncodeText(QString::number(category)) + "&rname=" + UrlEncodeText(reportName)
            + "&rdesc=" + UrlEncodeText(reportDesc) + "&rwords=" + UrlEncodeText(keywords))
        .toUtf8();
}

QByteArray TReportsAPI::DownloadCountUrl(int reportID) const
{
    return (FBaseUrl + "reports/setdownload.php?user_key=" + FUserKey + "&rid=" + QString::number(reportID)).toUtf8();
}

int TReportsAPI::GetReports(TReportSearch searchType, const QString& searchText)
{
    if (!IsSetUp())
        return 0;
    // Counting starts at 1, which keeps 0 free for "not sent". Earlier searches are not cancelled,
    // so the number lets a receiver ignore the reply to an older one.
    const int search = ++FSearches;
    Send(TMethod::Post, SearchUrl(searchType, searchText),
         [this, search](const TReportsReply& reply) { emit ReportData(search, reply); });
    return search;
}

bool TReportsAPI::SubmitReportData(const QString& reportGuid, int category, const QString& reportName,
                                   const QString& reportDesc, const QString& keywords)
{
    if (!IsSetUp())
        return false;
    Send(TMethod::Post, ShareUrl(reportGuid, category, reportName, reportDesc, keywords),
         [this](const TReportsReply& reply) { emit ReportSubmitted(reply); });
    return true;
}

void TReportsAPI::SetReportRating(const QString& reportGuid, const QString& userEmail, int rating)
{
    if (IsSetUp())
        SendUnanswered(SetRatingUrl(reportGuid, userEmail, std::clamp(rating, 0, 10)),
                       [this](const TReportsReply& reply) {
                           emit RatingSaved(reply.Outcome == TReportsReply::TOutcome::Answered);
                       });
    else
        emit RatingSaved(false);
}

void TReportsAPI::GetUserReportRating(const QString& reportGuid, const QString& userEmail)
{
    if (!IsSetUp()) {
        // Emitted during the call itself, so the receiver must be connected before asking.
        emit ReportRatingData(-1);
        return;
    }
    Send(TMethod::Get, UserRatingUrl(reportGuid, userEmail), [this](const TReportsReply& reply) {
        emit ReportRatingData(reply.Outcome == TReportsReply::TOutcome::Answered ? ReadRating(reply.Text) : -1);
    });
}

void TReportsAPI::SetDownloadCount(int reportID)
{
    if (IsSetUp())
        SendUnanswered(DownloadCountUrl(reportID));
}

QNetworkRequest TReportsAPI::Request(const QByteArray& url) const
{
    // Strict, so that Qt sends the query as it was encoded.
    QNetworkRequest request(QUrl::fromEncoded(url, QUrl::StrictMode));
    request.setRawHeader("Accept", "text/html/json, */*");
    request.setRawHeader("Content-Type", "application/x-www-form-urlencoded, application/json");
    // The limit applies to time without progress, so a slow reply that keeps arriving is not cut
    // off.
    request.setTransferTimeout(int(FPatience.count()));
    if (request.url().scheme() == "https")
        request.setSslConfiguration(ClientTlsConfiguration());
    return request;
}

namespace {

TReportsReply ReplyOf(QNetworkReply& reply)
{
    // Without any HTTP response the attribute is empty and the status 0, which falls under
    // Unreachable, as does a redirect that was not followed.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() != QNetworkReply::NoError || status < 200 || status >= 300)
        return {TReportsReply::TOutcome::Unreachable, {}};
    const QString text = QString::fromUtf8(reply.readAll());
    return {GetErrorResponse(text) == 0 ? TReportsReply::TOutcome::Answered : TReportsReply::TOutcome::Refused, text};
}

} // namespace

void TReportsAPI::Send(TMethod method, const QByteArray& url, THandler handler)
{
    const QNetworkRequest request = Request(url);
    // The POST body is empty because all values travel in the URL.
    QNetworkReply* reply = method == TMethod::Get ? FHttp.get(request) : FHttp.post(request, QByteArray());
    connect(reply, &QNetworkReply::finished, this, [this, reply, handler = std::move(handler)] {
        // The reply is still emitting its signal here, so it may only be deleted later, from the
        // event loop.
        reply->deleteLater();
        const TReportsReply answer = ReplyOf(*reply);
        // Set before the handler runs, so that a slot connected to the signal already sees this
        // text in ReportAPIResponse.
        FResponse = answer.Text;
        handler(answer);
    });
}

void TReportsAPI::SendUnanswered(const QByteArray& url, THandler handler)
{
    QNetworkAccessManager* http = FUnanswered;
    QNetworkReply* reply = http->post(Request(url), QByteArray());
    // The manager is the context, not this object, so the handler also runs after this object has
    // gone. FResponse is left alone on this path.
    QObject::connect(reply, &QNetworkReply::finished, http, [http, reply, self = QPointer(this), handler] {
        reply->deleteLater();
        // The handlers passed in hold a bare pointer to this object, so they may run only while
        // self is still set.
        if (self && handler)
            handler(ReplyOf(*reply));
        // The finished reply is still a child, as its deletion is deferred, so a count of 1 means
        // that it was the last. With two replies pending, the first to finish counts 2 and leaves
        // the manager to the other.
        if (http->property("orphaned").toBool() && http->findChildren<QNetworkReply*>().size() <= 1)
            http->deleteLater();
    });
}

} // namespace harbane::reports
