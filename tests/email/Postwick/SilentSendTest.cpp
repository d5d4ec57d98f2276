#include "common/mail/TOLMEmailBuilder.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "email/Postwick/ui/uEmailClientClass.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestMailServer.h"
#include "tests/support/ui/TestWindows.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

namespace harbane::email {
namespace {

using namespace test;

/// A default account on the test server, and a silent request for it.
class SilentSend : public testing::Test
{
protected:
    SilentSend()
    {
        Server.TrustAuthority();
        TSMTPSettingsList accounts(MakerSettingsFolder());
        TSMTPData account;
        account.Name = "Office";
        account.Default = 1;
        account.Host = "127.0.0.1";
        account.Port = Server.Port;
        account.Username = "relay";
        account.Password = "s3cret!";
        account.Email = "office@example.org";
        accounts.SaveNewSettings(account);
    }

    QString Request(const QString& to, const QStringList& attachments = {}) const
    {
        TEmailBuilder request;
        request.Subject = "Rota";
        request.Silent = true;
        request.SetMessage("First line\r\nsecond line");
        request.AddMultipleEmails(TEmailType::etTO, to, ';');
        for (const QString& file : attachments)
            request.AddAttachment(file);
        const QString file = TestFolder() + "request.hbemail";
        request.SaveEmailDataFile(file);
        return file;
    }

    bool Run(const QString& request)
    {
        TLoader loader;
        loader.PartialInit(MakerSettingsFolder());
        return TEmailClient(loader, {"Postwick", request}).InitClient();
    }

    const TMailServer Server{"implicit"};
};

TEST_F(SilentSend, RequestArrivesFromThePostwickProgramWithoutAWindow)
{
    const QString a = WriteTestFile("one/Roster.pdf", "first");
    const QString b = WriteTestFile("two/Roster.pdf", "second");
    const QString program = WriteTestFile(ProgramFile("Postwick"), ReadFileBytes(BuildFolder() + "bin/Postwick"));
    QFile(program).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    TChildProcess postwick(program, {Request("ann@example.org; bo@example.org", {a, b})},
                           {"QT_QPA_PLATFORM=offscreen"});
    ASSERT_TRUE(postwick.waitForFinished(60'000));
    EXPECT_EQ(postwick.exitCode(), 0) << postwick.readAllStandardError().constData();

    const QVariantMap mail = Server.Messages().value(0);
    EXPECT_EQ(mail["recipients"].toStringList(), (QStringList{"ann@example.org", "bo@example.org"}));
    EXPECT_EQ(mail["headers"].toMap()["From"], "relay <office@example.org>");
    EXPECT_EQ(mail["texts"].toStringList().value(0), "First line\r\nsecond line");
    EXPECT_EQ(mail["files"].toList().size(), 2);
}

TEST_F(SilentSend, FailureIsShownWithItsReasonAndEndsAsAFailure)
{
    TUser user;
    user.Answers("The message could not be sent.", "OK");
    EXPECT_FALSE(Run(Request("ann@example.org", {TestFolder() + "missing.pdf"})));
    user.Answers("x@refused.example", "OK");
    EXPECT_TRUE(Run(Request("ann@example.org; x@refused.example")));
    user.Answers("The email request could not be read.", "OK");
    EXPECT_FALSE(Run(WriteTestFile("broken.hbemail", "[]")));

    ASSERT_EQ(Server.Messages().size(), 1);
    EXPECT_EQ(Server.Messages()[0]["recipients"].toStringList(), QStringList{"ann@example.org"});
}

TEST_F(SilentSend, WithoutADefaultAccountTheManagerOpensAndTheMessageWaitsForIt)
{
    TSMTPSettingsList accounts(MakerSettingsFolder());
    accounts.Initialize();
    TSMTPData account = *accounts.GetSettings(0);
    account.Default = 0;
    accounts.UpdateSettings(account);

    TUser user;
    user.Answers("You have not setup or selected a default email account for sending emails.", "OK");
    user.AtNextWindow([](QWidget& manager) { Click(manager, "btnClose"); });
    user.Answers("This message will not be sent.", "OK");
    EXPECT_FALSE(Run(Request("ann@example.org")));

    user.Answers("You have not setup or selected a default email account", "OK");
    user.AtNextWindow([](QWidget& manager) {
        Find<QTreeWidget>(manager, "lvAccounts")
            .setCurrentItem(Find<QTreeWidget>(manager, "lvAccounts").topLevelItem(0));
        Click(manager, "btnSetDefault");
        Click(manager, "btnClose");
    });
    EXPECT_TRUE(Run(Request("ann@example.org")));
    EXPECT_EQ(Server.Messages().size(), 1);
}

TEST_F(SilentSend, RequestThatIsNotSilentOpensTheEditorFilledFromIt)
{
    const TTestDatabase database(TBackEnd::SQLite);
    database.SaveAsStationDatabase();
    TEmailBuilder request;
    request.Subject = "Roster";
    request.AddSingleEmail(TEmailType::etTO, "ann@example.org");
    request.AddAttachment(WriteTestFile("Roster.pdf", "pdf"));
    const QString file = TestFolder() + "open.hbemail";
    request.SaveEmailDataFile(file);

    TUser user;
    user.AtNextWindow([](QWidget& editor) {
        EXPECT_EQ(editor.windowTitle(), "Roster");
        EXPECT_EQ(Find<QLineEdit>(editor, "edTo").text(), "ann@example.org");
        EXPECT_EQ(Find<QListWidget>(editor, "lvAttachments").item(0)->text(), "Roster.pdf");
        Click(editor, "btnSend");
    });
    EXPECT_TRUE(Run(file));
    EXPECT_EQ(Server.Messages().value(0)["files"].toList().size(), 1);
}

TEST_F(SilentSend, EditorWithoutADatabaseSaysSo)
{
    TTOLMDBSettings nowhere;
    nowhere.DBDatabase = TestFolder() + "missing.hb8db";
    nowhere.SaveDBSettings(HB8DatabaseSection);
    TUser user;
    // What the connection says of the missing file, and the search for another, which the user gives up.
    user.AtNextWindow([](QWidget& report) { report.close(); });
    user.AtNextWindow([](QWidget& chooser) { Click(chooser, "Cancel"); });
    user.Answers("Cannot connect to the database.", "OK");
    EXPECT_FALSE(Run({}));
}

} // namespace
} // namespace harbane::email
