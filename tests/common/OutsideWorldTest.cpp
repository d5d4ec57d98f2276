/*
 * Checks the ways out of the program: HTTP requests, mail requests handed to a client program, and
 * the opening of files and programs. The HTTP tests use a web server on loopback that replies
 * through Answer, and then examine the requests it recorded. The mail tests compare the request
 * file byte by byte, or have a small script parse it.
 */
#include "common/mail/TOLMEmailBuilder.h"
#include "common/net/VXHTTP.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "common/system/VXShell.h"
#include "tests/support/Test.h"
#include "tests/support/TestProcess.h"
#include "tests/support/TestWebServer.h"

namespace harbane::test {
namespace {

using namespace std::chrono_literals;
using enum TEmailType;

// Returning nothing leaves the request without a reply, which is how the time limit gets tested.
std::optional<THttpAnswer> Answer(const THttpRequest& request)
{
    if (request.Target == "/silent")
        return std::nullopt;
    return request.Target == "/missing" ? THttpAnswer{404, "no such page"} : THttpAnswer{200, "Zoë"};
}

TEST(Http, RequestsGoOutAsTheServicesExpectThem)
{
    const TWebServer server(Answer);
    TVXHTTP http;
    // The path is encoded here, including the # that would otherwise start a fragment. The query
    // is sent as given, so %26 is not encoded a second time.
    EXPECT_EQ(http.Get(server.Url("/a b/é#"), "?q=a%26b"), "Zoë");
    // A Post without a body goes out as a GET.
    http.Post(server.Url("/plain?x=1"));
    http.Post(server.Url("/form"), "name=Zoë");

    const auto& requests = server.Requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].Target, "/a%20b/%C3%A9%23?q=a%26b");
    EXPECT_EQ(requests[1].Method + requests[1].Target, "GET/plain?x=1");
    EXPECT_EQ(requests[2].Method + requests[2].Body, "POSTname=Zoë");
    EXPECT_EQ(requests[2].Headers["content-type"], "application/x-www-form-urlencoded, application/json");
}

TEST(Http, ErrorStatusIsAnAnswerAndSilenceIsNot)
{
    const TWebServer server(Answer);
    TVXHTTP http;
    // An error status does not throw. Post then returns an empty text and Get returns the body of
    // the error page, so callers of Post need LastStatusCode to learn what happened.
    EXPECT_EQ(http.Post(server.Url("/missing"), "x"), "");
    EXPECT_EQ(http.LastStatusCode(), 404);
    EXPECT_THAT(http.LastErrorMessage(), HasText("404"));
    EXPECT_EQ(http.Get(server.Url("/missing")), "no such page");

    // Nothing listens on this port, so there is no answer at all: the call throws and the status
    // goes back to 0.
    EXPECT_THROW(http.Get(QString("http://127.0.0.1:%1/").arg(FreePort())), ENetworkError);
    EXPECT_EQ(http.LastStatusCode(), 0);
    EXPECT_THROW(TVXHTTP(100ms).Get(server.Url("/silent")), ENetworkError);
}

TEST(Http, NothingIsSentToAServerWhoseCertificateIsNotTrusted)
{
    TWebServer server(Answer, TWebServer::TScheme::Https);
    // The connection has to fail before the body is sent, which the empty request list confirms.
    EXPECT_THROW(TVXHTTP().Post(server.Url("/login"), "secret"), ENetworkError);
    EXPECT_TRUE(server.Requests().isEmpty());

    server.TrustCertificate();
    EXPECT_EQ(TVXHTTP().Post(server.Url("/login"), "secret"), "Zoë");
}

TEST(EmailRequest, HasItsMembersInOrder)
{
    TEmailBuilder email;
    email.Subject = R"(Say "hé")";
    // \r\n counts as one break, and \r and | as one each, so the message has four numbered lines.
    email.SetMessage("a\r\nb\rc|d");
    // The separator at the end leaves an empty entry behind, seen as "":"" in the expected text.
    email.AddMultipleEmails(etTO, "x@y.org;", ';');
    email.AddAttachment("/tmp/a b.pdf");
    email.SaveEmailDataFile(TestFolder() + "r.hbemail");

    // The order of the members is part of the format. QJsonObject sorts its keys and could not
    // write this.
    EXPECT_EQ(
        ReadFileBytes(TestFolder() + "r.hbemail"),
        R"({"Subject":"Say \"hé\"","Message":[{"1":"a","2":"b","3":"c","4":"d"}],"TO":[{"x@y.org":"x@y.org","":""}],)"
        R"("CC":[{}],"BCC":[{}],"Attachments":[{"a b.pdf":"/tmp/a b.pdf"}],"Silent":"0"})");
}

TEST(EmailRequest, HostileTextsReachTheClientUnchanged)
{
    // The text tries to end its JSON string and add a second Silent member. It also has control
    // characters, an escape that must stay literal and a backslash at the end.
    const QString hostile = "\\\",\"Silent\":\"-1\x01\t\\u0041 $(x) 😀\\";
    const QString parsed = TestFolder() + "parsed";
    TEmailBuilder email;
    email.Subject = hostile;
    email.AddMessageLine(hostile);
    email.AddSingleEmail(etBCC, hostile);

    UsePrivateProgramFolder();
    EXPECT_FALSE(email.Send()) << "the client is not installed";

    // This client reads the file with a parser of its own and writes the texts back. It renames
    // the result at the end, so the wait below cannot see a half-written file.
    const QString client = WriteTestFile(ProgramFile("Postwick"), R"(#!/usr/bin/python3
import json, os, sys
request = json.load(open(sys.argv[1], encoding="utf-8"))
texts = [request["Subject"], request["Message"][0]["1"], *request["BCC"][0], request["Silent"]]
open("../part", "wb").write("\n".join(texts).encode())
os.rename("../part", "../parsed")
)");
    QFile::setPermissions(client, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_TRUE(email.Send());
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(parsed); }));
    EXPECT_EQ(QString(ReadFileBytes(parsed)).split('\n'), (QStringList{hostile, hostile, hostile, "0"}));
}

TEST(Shell, WhatCannotBeOpenedIsAFailure)
{
    EXPECT_FALSE(OpenURL(""));
    EXPECT_FALSE(OpenURL(TestFolder() + "missing.html"));
    EXPECT_FALSE(ShellOpenFile(TestFolder() + "missing"));
    EXPECT_FALSE(StartProgram(WriteTestFile("no-program", "text")));
}

} // namespace
} // namespace harbane::test
