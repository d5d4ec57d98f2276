#include "email/Postwick/uProcessEmailDataFile.h"
#include "email/recipients/uAddressLists.h"
#include "tests/support/TestFolders.h"

#include <QStringEncoder>

namespace harbane::email {
namespace {

using namespace test;

TEmailMessage Read(const QByteArray& request)
{
    TEmailMessage message;
    ReadEmailDataFile(message, WriteTestFile("request.hbemail", request));
    return message;
}

TEST(RequestFile, SilentIsOnlyOneOrMinusOne)
{
    for (const auto& [silent, expected] : {std::pair{R"("Silent":"-1")", 1},
                                           {R"("Silent":"1")", 1},
                                           {R"("Silent":-1)", 1},
                                           {R"("Silent":"0")", 0},
                                           {R"("Silent":"2")", 2},
                                           {R"("Subject":"")", 0}}) {
        const TEmailMessage message = Read(QByteArray("{") + silent + "}");
        EXPECT_EQ(message.SendSilent, expected) << silent;
    }
}

TEST(RequestFile, MembersKeepTheirOrderAndRepeatedNamesAndLinesStayLines)
{
    QByteArray lines;
    for (int line = 1; line <= 10; ++line)
        lines += QString(R"(%1"%2":"line %2")").arg(line > 1 ? "," : "").arg(line).toUtf8();
    const TEmailMessage message = Read(R"({"Subject":"Zoë's \"news\"","Message":[{)" + lines
                                       + R"(}],)"
                                         R"("TO":[{"a@x.org":"a@x.org","":"","b@x.org":" b@x.org "}],"CC":[{";":" "}],)"
                                         R"("Attachments":[{"r.pdf":"/one/r.pdf","r.pdf":"/two/r.pdf","e":""}]})");
    EXPECT_EQ(message.Subject, "Zoë's \"news\"");
    EXPECT_EQ(message.Message.size(), 10);
    EXPECT_EQ(message.Message.last(), "line 10");
    EXPECT_TRUE(message.BodyTXT.startsWith("line 1\r\nline 2\r\n"));
    EXPECT_EQ(message.BodyHTML, message.BodyTXT);
    EXPECT_EQ(message.ToList, (QStringList{"a@x.org", "b@x.org"}));
    EXPECT_TRUE(message.CCList.isEmpty());
    EXPECT_EQ(message.AttachmentList, (QStringList{"/one/r.pdf", "/two/r.pdf"}));
}

TEST(RequestFile, AnythingButAJsonObjectIsRefusedAndAMarkedEncodingIsRead)
{
    for (const QByteArray& broken : {QByteArray("not json"), QByteArray(R"(["Subject"])"), QByteArray("{\"TO\":[")})
        EXPECT_THROW(Read(broken), ERequestError) << broken.constData();
    EXPECT_TRUE(Read("{}").Message.isEmpty());

    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    EXPECT_EQ(Read(utf16(QString(R"({"Subject":"Grüße"})"))).Subject, "Grüße");
    EXPECT_EQ(Read("\xEF\xBB\xBF{\"Subject\":\"Grüße\"}").Subject, "Grüße");

    TEmailMessage untouched;
    ReadEmailDataFile(untouched, "999");
    EXPECT_TRUE(untouched.Subject.isEmpty());
}

TEST(AddressLists, EmptyEntriesAreNoAddresses)
{
    EXPECT_EQ(SplitAddresses(" a@x.org ;; b@x.org;"), (QStringList{"a@x.org", "b@x.org"}));
    EXPECT_TRUE(SplitAddresses(";").isEmpty());
    EXPECT_EQ(JoinAddresses({"a@x.org"}), "a@x.org");
    EXPECT_EQ(JoinAddresses({"a@x.org", "b@x.org"}), "a@x.org; b@x.org");
    EXPECT_EQ(JoinLines({"one", "two"}), "one\r\ntwo");

    TPickedAddresses picked;
    for (const int type : {0, 1, 2, 3, 4})
        AddPickedAddress(picked, type, QString("%1@x.org").arg(type));
    EXPECT_EQ(picked.TO, (QStringList{"0@x.org", "1@x.org"}));
    EXPECT_EQ(picked.CC, QStringList{"2@x.org"});
    EXPECT_EQ(picked.BCC, QStringList{"3@x.org"});
}

} // namespace
} // namespace harbane::email
