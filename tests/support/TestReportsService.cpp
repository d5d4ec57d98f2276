/*
 * Plays the shared-report web service on a TWebServer and keeps its reports in memory. Each
 * request reaches Answer, which first obeys Mode, then notes faults, decodes the query and checks
 * the user key before it acts on the script named in the path. What one request stores in Reports
 * is what later searches and rating queries find. Most refusals travel as JSON messages rather
 * than as HTTP errors.
 */
#include "tests/support/TestReportsService.h"

#include "common/settings/VXIniFile.h"
#include "common/system/VXFolders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace harbane::test {
namespace {

THttpAnswer Json(const QJsonObject& object)
{
    return {.Body = QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

THttpAnswer Refusal(const QString& code, const QString& message)
{
    return Json({{"messages", QJsonArray{QJsonObject{{"code", code}, {"message", message}}}}});
}

/// Form decoding: "+" is a blank, "%XX" a byte of UTF-8.
QString FormDecoded(QByteArray value)
{
    // Blanks come first, so that an encoded plus survives: "a%2Bb+c" becomes "a+b c".
    return QString::fromUtf8(QByteArray::fromPercentEncoding(value.replace('+', ' ')));
}

/// The two requests that are encoded twice are decoded twice.
bool EncodedTwice(const QString& script)
{
    return script == "getreports.php" || script == "getuserrating.php";
}

int Stars(const TReportsService::TReport& report)
{
    // Avoids dividing by zero; an unrated report has no stars.
    if (report.Ratings.isEmpty())
        return 0;
    int sum = 0;
    for (const int rating : report.Ratings)
        sum += rating;
    // Halves round up: ratings of 4 and 5 average 4.5 and give 5 stars.
    return int(std::lround(double(sum) / double(report.Ratings.size())));
}

} // namespace

TReportsService::TReportsService(TWebServer::TScheme scheme)
    : FServer([this](const THttpRequest& request) { return Answer(request); }, scheme)
{
}

TReportsService::TReportsService(const QSslConfiguration& tls, quint16 port)
    : FServer([this](const THttpRequest& request) { return Answer(request); }, tls, port)
{
}

void TReportsService::Install(const QString& installation) const
{
    const QString file = installation.isEmpty() ? ProgramFolder() + "installation.ini" : installation;
    WriteIniString(file, "MESSAGE_API", "BASE_URL", Url());
    WriteIniString(file, "MESSAGE_API", "USER_KEY", UserKey);
}

std::optional<THttpAnswer> TReportsService::Answer(const THttpRequest& request)
{
    // Every mode but Normal returns here, so such a request leaves Reports, LastValues() and
    // Faults() as they were.
    switch (Mode) {
    case TMode::Silence:
        return std::nullopt;
    case TMode::HttpError:
        return THttpAnswer{500, "Internal Server Error"};
    case TMode::Garbage:
        return THttpAnswer{200, "<html>Service Unavailable"};
    case TMode::ErrorReply:
        return Refusal("602", "The service is down for maintenance.");
    case TMode::Normal:
        break;
    }

    const qsizetype question = request.Target.indexOf('?');
    const QString script = QString(request.Target.left(question)).section('/', -1);
    // Only notes the fault; the request is still answered, so a test has to look at Faults() to
    // learn of it.
    const auto fault = [&](const QString& what) { FFaults += script + ": " + what; };
    const QByteArray expected = script == "getuserrating.php" ? "GET" : "POST";
    if (request.Method != expected)
        fault("sent with " + request.Method);
    if (!request.Body.isEmpty())
        fault("a body of " + request.Body);

    QHash<QString, QString> values;
    // Splits before decoding, so that an encoded "&" or "=" inside a value does not break the pair
    // apart.
    for (const QByteArray& pair : request.Target.mid(question + 1).split('&')) {
        const qsizetype equals = pair.indexOf('=');
        QByteArray value = pair.mid(equals + 1);
        // The first of two rounds: "a%2526b" becomes "a%26b" here and "a&b" in FormDecoded.
        if (EncodedTwice(script))
            value = QByteArray::fromPercentEncoding(value);
        values[QString(pair.left(equals))] = FormDecoded(value);
    }
    // Stored before the key is checked, so LastValues() also shows a request that is refused for
    // its key.
    FLastValues[script] = values;
    if (values.value("user_key") != UserKey)
        return Refusal("401", "Unknown user key.");

    // Gives the first report with the requested GUID, or null. The pointer leads into Reports and
    // holds only until that list changes.
    const auto byGuid = [this, &values]() -> TReport* {
        for (TReport& report : Reports)
            if (report.ReportGUID == values.value("rguid"))
                return &report;
        return nullptr;
    };
    if (script == "getreports.php")
        return Search(values);
    if (script == "sharereport.php") {
        // Numbers follow the list's length: the first report gets 1, and entries that a test has
        // put in itself count too. The fixed date keeps answers predictable.
        Reports += TReport{.ReportID = int(Reports.size()) + 1,
                           .ReportGUID = values.value("rguid"),
                           .Category = values.value("cat").toInt(),
                           .ReportName = values.value("rname"),
                           .ReportDesc = values.value("rdesc"),
                           .Keywords = values.value("rwords"),
                           .UploadDate = "2024-03-10 09:30:00"};
        return Json({{"status", 200}, {"data", QJsonArray{}}});
    }
    if (script == "setrating.php") {
        TReport* report = byGuid();
        if (!report)
            return Refusal("404", "No such report.");
        // One rating per address: a second one from the same reader replaces the first and does
        // not weigh twice in the average.
        report->Ratings[values.value("email")] = values.value("rating").toInt();
        return Json({{"status", 200}});
    }
    if (script == "getuserrating.php") {
        const TReport* report = byGuid();
        QJsonArray data;
        // An unknown report and a reader who has not rated get the same answer, status 200 with
        // empty data. The rating itself goes out as a string.
        if (report && report->Ratings.contains(values.value("email")))
            data += QJsonObject{{"rating", QString::number(report->Ratings.value(values.value("email")))}};
        return Json({{"status", 200}, {"data", data}});
    }
    if (script == "setdownload.php") {
        // An unknown number counts nothing, yet the answer is still 200.
        for (TReport& report : Reports)
            if (report.ReportID == values.value("rid").toInt())
                ++report.DownloadCount;
        return Json({{"status", 200}});
    }
    fault("no such script");
    return THttpAnswer{404, "Not Found"};
}

THttpAnswer TReportsService::Search(const QHash<QString, QString>& values) const
{
    const QString text = values.value("searchtxt");
    const int type = values.value("searchtype").toInt();
    QJsonArray data;
    for (const TReport& report : Reports) {
        // Type 0 compares the category, 1 looks in name and description, 2 in the keywords, and 3
        // takes the text as the least number of stars: "4" finds an average of 3.5, which rounds
        // to 4, but not 3.4. A missing type reads as 0, and other numbers match nothing. Empty
        // text matches every report for types 1 and 2.
        const bool match = (type == 0 && report.Category == text.toInt())
                           || (type == 1
                               && (report.ReportName.contains(text, Qt::CaseInsensitive)
                                   || report.ReportDesc.contains(text, Qt::CaseInsensitive)))
                           || (type == 2 && report.Keywords.contains(text, Qt::CaseInsensitive))
                           || (type == 3 && Stars(report) >= text.toInt());
        if (!match)
            continue;
        data += QJsonObject{{"reportid", report.ReportID},     {"reportguid", report.ReportGUID},
                            {"reportname", report.ReportName}, {"reportdesc", report.ReportDesc},
                            {"keywords", report.Keywords},     {"stars", Stars(report)},
                            {"dlcount", report.DownloadCount}, {"uploaddate", report.UploadDate}};
    }
    // Finding nothing is told by the status inside the JSON; the HTTP answer is built like that of
    // a successful search.
    if (data.isEmpty())
        return Json({{"status", 404}, {"data", data}});
    return Json({{"status", 200}, {"data", data}});
}

} // namespace harbane::test
