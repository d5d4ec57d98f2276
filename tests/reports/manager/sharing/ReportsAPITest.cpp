/*
 * Drives the shared reports API against a test service and checks both the requests it sends and
 * what it makes of the replies. TClient turns signals into return values: a call goes out, the
 * test waits until the matching signal has filled a field, and that field is returned. Setting a
 * rating or a download count has no such signal here, so tests that use them wait on the service's
 * own record instead. The functions that encode text and read replies are also tested alone, on
 * literal texts.
 */
#include "reports/manager/sharing/uReportsAPI.h"
#include "tests/support/Test.h"
#include "tests/support/TestProcess.h"
#include "tests/support/TestReportsService.h"

namespace harbane::reports {
namespace {

using namespace std::chrono_literals;
using test::TReportsService;
using enum TReportSearch;
using TMode = TReportsService::TMode;

constexpr auto RosterGuid = "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D";
constexpr auto BadgeGuid = "11111111-2222-4333-8444-555555555555";

/// An API client and what it was last told.
struct TClient
{
    // The handlers capture this and write into the fields below, so a client must stay at its
    // address for as long as API lives.
    explicit TClient(const QString& url, const QString& key = TReportsService::UserKey,
                     std::chrono::milliseconds patience = 30s)
        : API(url, key, patience)
    {
        // Number and result are stored in the same handler, so once the number is in Searches the
        // result is in Search as well. Search keeps just the latest result.
        QObject::connect(&API, &TReportsAPI::ReportData, [this](int search, const TReportsReply& reply) {
            Searches += search;
            Search = ReadSearchReply(reply);
        });
        QObject::connect(&API, &TReportsAPI::ReportSubmitted, [this](const TReportsReply& reply) { Shared = reply; });
        QObject::connect(&API, &TReportsAPI::ReportRatingData, [this](int rating) { Rating = rating; });
    }

    // Waits for this search's own number, not for just any result, so that a late reply to an
    // earlier search cannot end the wait. After a timeout the expectation fails and Search still
    // holds what came last, or a default result.
    TReportSearchResult Find(TReportSearch type, const QString& text)
    {
        const int search = API.GetReports(type, text);
        EXPECT_TRUE(test::WaitUntil([&] { return Searches.contains(search); }));
        return Search;
    }
    TReportsReply Share(const QString& guid, int category, const QString& name, const QString& keywords = "roster")
    {
        // Emptied before the call, or the reply to an earlier share would end the wait at once. If
        // nothing comes, the failure is recorded and the caller gets a default reply.
        Shared.reset();
        EXPECT_TRUE(API.SubmitReportData(guid, category, name, "Who is in which room", keywords));
        EXPECT_TRUE(test::WaitUntil([&] { return Shared.has_value(); }));
        return Shared.value_or(TReportsReply{});
    }
    int AskRating(const QString& guid, const QString& email)
    {
        Rating.reset();
        API.GetUserReportRating(guid, email);
        EXPECT_TRUE(test::WaitUntil([&] { return Rating.has_value(); }));
        // -2 means that no answer came at all. It differs from -1, the value for a rating that
        // could not be read, so a failed comparison shows which of the two happened.
        return Rating.value_or(-2);
    }

    TReportsAPI API;
    QList<int> Searches;
    TReportSearchResult Search;
    std::optional<TReportsReply> Shared;
    std::optional<int> Rating;
};

// Keeps the order and any duplicates, so comparing the whole list also proves that nothing else
// was found.
QStringList Names(const TReportSearchResult& result)
{
    QStringList names;
    for (const TSharedReport& report : result.Reports)
        names += report.ReportName;
    return names;
}

TEST(SharedReportsAPI, FormEncodingKeepsOnlyItsOwnCharacters)
{
    // Text of nothing but spaces becomes empty, yet spaces around other text survive: " x " gives
    // "+x+". Letters outside ASCII are encoded by their UTF-8 bytes, so ë turns into %C3%AB. A
    // literal plus has to become %2B, since a bare one stands for a space.
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"   ", ""},
        {"a b&c", "a+b%26c"},
        {" x ", "+x+"},
        {"Zoë=1/2?", "Zo%C3%AB%3D1%2F2%3F"},
        {"!$'()*-.@_~#%+", "!$'()*-.@_%7E%23%25%2B"},
        {"anne@grace.example", "anne@grace.example"},
    };
    for (const auto& [text, encoded] : cases)
        EXPECT_EQ(UrlEncodeText(text), encoded) << text.toStdString();
}

TEST(SharedReportsAPI, RequestsGoOutByteForByte)
{
    TReportsService service;
    TClient client(service.Url());
    client.Find(NameAndDescription, "a b&c");
    client.Share(RosterGuid, 41, "a b&c");
    client.AskRating(RosterGuid, "anne@grace.example");
    client.API.SetReportRating(RosterGuid, "anne@grace.example", 7);
    client.API.SetDownloadCount(12);
    // The first three calls wait for their answers, the last two do not; without this wait their
    // requests could be missing from the record.
    ASSERT_TRUE(test::WaitUntil([&] { return service.Requests().size() == 5; }));

    const QByteArray key = TReportsService::UserKey.toLatin1();
    QMap<QByteArray, QByteArray> sent;
    for (const auto& request : service.Requests()) {
        // The path before the question mark is the key, which works because the five calls go to
        // five different paths. Method, query and body are joined into one string, so the order of
        // the parameters is checked too.
        const qsizetype question = request.Target.indexOf('?');
        sent[request.Target.left(question)] = request.Method + " " + request.Target.mid(question + 1) + request.Body;
    }
    // The search text carries one more round of percent encoding than the shared name: & becomes
    // %26 and then %2526, while the plus for the space stays. The name below stops at %26.
    EXPECT_EQ(sent["/reports/getreports.php"], "POST user_key=" + key + "&searchtype=1&searchtxt=a+b%2526c");
    EXPECT_EQ(sent["/reports/sharereport.php"], "POST user_key=" + key + "&rguid=" + RosterGuid
                                                    + "&cat=41&rname=a+b%26c&rdesc=Who+is+in+which+room&rwords=roster");
    EXPECT_EQ(sent["/reports/getuserrating.php"],
              "GET user_key=" + key + "&rguid=" + RosterGuid + "&email=anne@grace.example");
    EXPECT_EQ(sent["/reports/setrating.php"],
              "POST user_key=" + key + "&rguid=" + RosterGuid + "&email=anne@grace.example&rating=7");
    EXPECT_EQ(sent["/reports/setdownload.php"], "POST user_key=" + key + "&rid=12");
    // Find has its answer before Share starts, so request 0 is the search.
    EXPECT_EQ(service.Requests()[0].Headers.value("accept"), "text/html/json, */*");
    EXPECT_EQ(service.Faults(), QStringList());
}

TEST(SharedReportsAPI, SharedReportIsFoundByEachSearchCountedAndRated)
{
    TReportsService service;
    TClient client(service.Url());
    EXPECT_EQ(client.Share(RosterGuid, 41, "Room Roster & Söhne", "rooms, Klasse").Outcome,
              TReportsReply::TOutcome::Answered);
    client.Share(BadgeGuid, 5, "Badge", "label");

    const auto byCategory = client.Find(Category, "41");
    EXPECT_EQ(Names(byCategory), QStringList{"Room Roster & Söhne"});
    // The search text is in lower case and the shared name is not, so the match has to ignore
    // case.
    EXPECT_EQ(Names(client.Find(NameAndDescription, "roster & söhne")), QStringList{"Room Roster & Söhne"});
    EXPECT_EQ(Names(client.Find(Keywords, "label")), QStringList{"Badge"});
    EXPECT_EQ(client.Find(Category, "99").Outcome, TReportSearchResult::TOutcome::NotFound);

    EXPECT_EQ(client.AskRating(RosterGuid, "anne@grace.example"), 0); // never rated
    client.API.SetReportRating(RosterGuid, "anne@grace.example", 7);
    // value(0) gives a default report if the search found nothing, so the test then fails on its
    // expectations instead of reading past the end of the list.
    client.API.SetDownloadCount(byCategory.Reports.value(0).ReportID);
    // Two shares, four searches and one rating question make seven requests; the rating and the
    // download count, sent without waiting, make nine. Asking for the rating before they are in
    // could still bring the old 0.
    ASSERT_TRUE(test::WaitUntil([&] { return service.Requests().size() == 9; }));
    EXPECT_EQ(client.AskRating(RosterGuid, "anne@grace.example"), 7);

    // Rating is the search type here; within TClient the same name means the field with the last
    // rating. The names are then asserted, not just expected, because the lines after them index
    // the first report.
    const auto rated = client.Find(Rating, "7");
    ASSERT_EQ(Names(rated), QStringList{"Room Roster & Söhne"});
    EXPECT_EQ(rated.Reports[0].Stars, 7);
    EXPECT_EQ(rated.Reports[0].ReportGUID, RosterGuid);
    EXPECT_EQ(rated.Reports[0].Keywords, "rooms, Klasse");
    EXPECT_EQ(service.Reports[0].DownloadCount, 1);
    EXPECT_EQ(service.Faults(), QStringList());
}

TEST(SharedReportsAPI, ErrorRepliesAreToldFromFailures)
{
    // The last message decides, so 401 followed by 17 gives 17, while 602 and 603 are both folded
    // into 1. A status of 200 outweighs any messages beside it. A code that is no number, or text
    // that is no JSON object, gives 0.
    const std::pair<QString, int> cases[] = {
        {R"({"messages":[{"code":"602","message":"down"}]})", 1},
        {R"({"messages":[{"code":"603"}]})", 1},
        {R"({"messages":[{"code":"401"},{"code":"17","message":"last"}]})", 17},
        {R"({"messages":[{"code":"x"}]})", 0},
        {R"({"status":200,"messages":[{"code":"401"}]})", 0},
        {"[1]", 0},
        {"no json", 0},
    };
    for (const auto& [reply, code] : cases)
        EXPECT_EQ(GetErrorResponse(reply), code) << reply.toStdString();

    // The last entry counts here too, so 3 followed by 7 gives 7. An empty list means not rated
    // and gives 0, whereas a rating that is no number gives -1. Numbers are taken both as JSON
    // strings and as JSON numbers.
    EXPECT_EQ(ReadRating(R"({"data":[{"rating":"3"},{"rating":"7","x":1}]})"), 7);
    EXPECT_EQ(ReadRating(R"({"data":[]})"), 0);
    EXPECT_EQ(ReadRating(R"({"data":[{"rating":"seven"}]})"), -1);
    EXPECT_EQ(ReadRating(R"({"data":[{"rating":4.0}]})"), 4);
    // Values outside the range of a 32-bit int must give -1 and not wrap round or be cut off:
    // 3000000000 lies above the limit of 2147483647.
    for (const char* beyond : {"6e33", "3000000000", "-3000000000", "18446744073709551615"})
        EXPECT_EQ(ReadRating(QString(R"({"data":[{"rating":%1}]})").arg(beyond)), -1) << beyond;
    EXPECT_EQ(ReadRating(""), -1);
}

TEST(SharedReportsAPI, OnlyGuidsOfGuidFormGetATile)
{
    // The first entry's path in place of a GUID costs that entry alone; the one after it is still
    // read, with its stars taken from a string.
    const TReportsReply reply{TReportsReply::TOutcome::Answered,
                              QString(R"({"status":200,"data":[{"reportguid":"../../etc/passwd","reportname":"evil"},)")
                                  + R"({"reportid":3,"reportguid":")" + BadgeGuid
                                  + R"(","reportname":"Badge","stars":"9"}]})"};
    const auto result = ReadSearchReply(reply);
    EXPECT_EQ(Names(result), QStringList{"Badge"});
    EXPECT_EQ(result.Reports.value(0).Stars, 9);
    // The outcome of the transfer is not enough: this reply was answered, but its own status of
    // 404 makes the search NotFound.
    EXPECT_EQ(ReadSearchReply({TReportsReply::TOutcome::Answered, R"({"status":404,"data":[]})"}).Outcome,
              TReportSearchResult::TOutcome::NotFound);
}

TEST(SharedReportsAPI, EveryFailureEndsTheWaitAndNoneClaimsSuccess)
{
    using enum TReportSearchResult::TOutcome;
    // Garbage separates the two calls: a search needs readable data and ends as Unreachable, while
    // a share just passes on that an answer came. The share outcomes are written in full because
    // both enumerations have an Unreachable.
    const std::tuple<TMode, TReportSearchResult::TOutcome, TReportsReply::TOutcome> cases[] = {
        {TMode::ErrorReply, NotFound, TReportsReply::TOutcome::Refused},
        {TMode::HttpError, Unreachable, TReportsReply::TOutcome::Unreachable},
        {TMode::Garbage, Unreachable, TReportsReply::TOutcome::Answered},
        {TMode::Silence, Unreachable, TReportsReply::TOutcome::Unreachable},
    };
    for (const auto& [mode, search, share] : cases) {
        SCOPED_TRACE(int(mode));
        TReportsService service;
        service.Mode = mode;
        // The short patience matters for Silence, where each of the three calls ends only when it
        // runs out.
        TClient client(service.Url(), TReportsService::UserKey, 300ms);
        EXPECT_EQ(client.Find(Category, "41").Outcome, search);
        EXPECT_EQ(client.Share(RosterGuid, 41, "Roster").Outcome, share);
        EXPECT_EQ(client.AskRating(RosterGuid, "anne@grace.example"), -1);
    }
}

TEST(SharedReportsAPI, WrongKeyIsRefused)
{
    TReportsService service;
    TClient client(service.Url(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(client.Share(RosterGuid, 41, "Roster").Outcome, TReportsReply::TOutcome::Refused);
    // The outcome alone would not show whether the service had kept the report before refusing.
    EXPECT_TRUE(service.Reports.isEmpty());
}

TEST(SharedReportsAPI, NothingGoesToAnUntrustedServiceOrWithoutSettings)
{
    TReportsService service(test::TWebServer::TScheme::Https);
    TClient client(service.Url());
    EXPECT_EQ(client.Find(Category, "41").Outcome, TReportSearchResult::TOutcome::Unreachable);
    EXPECT_EQ(client.Share(RosterGuid, 41, "Roster").Outcome, TReportsReply::TOutcome::Unreachable);
    EXPECT_TRUE(service.Requests().isEmpty());

    // An API that is not set up starts nothing, and tells so by its return values: 0 in place of a
    // search number, and false for a share.
    TReportsAPI unset("", TReportsService::UserKey);
    EXPECT_FALSE(unset.IsSetUp());
    EXPECT_EQ(unset.GetReports(Category, "41"), 0);
    EXPECT_FALSE(unset.SubmitReportData(RosterGuid, 41, "Roster", "", ""));

    // Has to come after the checks above, which need the certificate untrusted. The same search
    // then reaches the service, and NotFound proves it, because nothing was ever stored there.
    service.Server().TrustCertificate();
    EXPECT_EQ(TClient(service.Url()).Find(Category, "41").Outcome, TReportSearchResult::TOutcome::NotFound);
}

TEST(SharedReportsAPI, RatingStillGoesOutWhenTheClientEndsAndAnAbandonedSearchIsDropped)
{
    TReportsService service;
    service.Reports += TReportsService::TReport{.ReportID = 1, .ReportGUID = RosterGuid};
    // Lives outside the block because the handler refers to it, and it is read after the API has
    // gone.
    bool answered = false;
    {
        TReportsAPI api(service.Url(), TReportsService::UserKey);
        QObject::connect(&api, &TReportsAPI::ReportData, [&] { answered = true; });
        api.GetReports(Category, "41");
        api.SetReportRating(RosterGuid, "anne@grace.example", 7);
        api.SetDownloadCount(1);
    }
    // The API is destroyed with its three requests barely begun, so the count and the rating can
    // arrive only if they outlive it. These waits also give an answer to the search time to show
    // up before the last check.
    ASSERT_TRUE(test::WaitUntil([&] { return service.Reports[0].DownloadCount == 1; }));
    EXPECT_TRUE(test::WaitUntil([&] { return service.Reports[0].Ratings.value("anne@grace.example") == 7; }));
    EXPECT_FALSE(answered);
}

} // namespace
} // namespace harbane::reports
