#include "common/system/VXCodePage.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "email/accounts/uSMTPSettingsList.h"
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QFileInfo>

namespace harbane::email {
namespace {

using namespace test;

TSMTPData Account(const QString& name, int isDefault = 0)
{
    TSMTPData account;
    account.Name = name;
    account.Default = isDefault;
    account.Host = "smtp.example.org";
    account.Port = 587;
    account.Email = name.toLower().section(' ', 0, 0) + "@example.org";
    account.Username = "relay";
    account.Password = "s3crét!";
    account.AuthType = 3;
    account.SSLMode = 2;
    account.Service = 5;
    account.MsgPriority = 1;
    return account;
}

class AccountList : public testing::Test
{
protected:
    AccountList() { CreatePrivateFolder(Folder); }

    TSMTPSettingsList Reloaded() const
    {
        TSMTPSettingsList list(Folder);
        list.Initialize();
        return list;
    }

    const QString Folder = MakerSettingsFolder();
    TSMTPSettingsList List{Folder};
};

TEST_F(AccountList, EveryFieldSurvivesTheFileAndIdsFollowThePositions)
{
    TSMTPData first = Account("Ann Office");
    first.Name = "Żaneta's Office \"Main\"";
    List.SaveNewSettings(first);
    List.SaveNewSettings(Account("Bob Home", 1));
    List.SaveNewSettings(Account("Cy Youth"));
    ASSERT_TRUE(List.DeleteSetting(0));

    const QByteArray file = ReadFileBytes(List.FileName());
    EXPECT_TRUE(file.startsWith(R"({"settings":[{"id":0,"name":"Bob Home","default":1,"host":"smtp.example.org",)"
                                R"("email":"bob@example.org","port":587,"username":)"));
    EXPECT_FALSE(file.contains("relay") || file.contains("s3cr"));
    EXPECT_EQ(QFileInfo(List.FileName()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);

    const TSMTPSettingsList reloaded = Reloaded();
    ASSERT_EQ(reloaded.GetCount(), 2);
    const auto bob = reloaded.GetSettings(0);
    ASSERT_TRUE(bob);
    EXPECT_EQ(bob->Name, "Bob Home");
    EXPECT_EQ(bob->Username, "relay");
    EXPECT_EQ(bob->Password, "s3crét!");
    EXPECT_EQ(std::tuple(bob->Port, bob->AuthType, bob->SSLMode, bob->Service, bob->MsgPriority),
              std::tuple(587, 3, 2, 5, 1));
    EXPECT_EQ(reloaded.GetSettings(1)->Name, "Cy Youth");
    EXPECT_FALSE(reloaded.GetSettings(2));

    // A name beyond the code page is written as an escape, and comes back whole.
    List.SaveNewSettings(first);
    EXPECT_TRUE(ReadFileBytes(List.FileName()).contains(R"("name":"\u017baneta's Office \"Main\"")"));
    EXPECT_TRUE(FitsAnsi(FromAnsi(ReadFileBytes(List.FileName()))));
    EXPECT_EQ(Reloaded().GetSettings(2)->Name, first.Name);
}

TEST_F(AccountList, OneDefaultIsLeftWhenADefaultIsSaved)
{
    WriteFileAtomically(List.FileName(),
                        R"({"settings":[{"id":0,"name":"A","default":0,"email":"a@x.org"},)"
                        R"({"id":1,"name":"B","default":1,"email":"b@x.org"},{"id":2,"name":"C","default":1}]})",
                        TFileAccess::OwnerOnly);
    List.Initialize();
    EXPECT_EQ(List.GetDefaultEmail(), "b@x.org");
    EXPECT_EQ(List.ListRows().value(1).Default, "Yes");
    EXPECT_EQ(List.ComboItems().value(1), std::pair(QString("b@x.org"), 1));

    List.SaveNewSettings(Account("Dee", 1));
    EXPECT_EQ(std::ranges::count(List.Accounts(), 1, &TSMTPData::Default), 1);
    EXPECT_EQ(List.GetDefaultSettings()->Name, "Dee");

    ASSERT_TRUE(List.SetDefault(0));
    EXPECT_EQ(Reloaded().GetDefaultEmail(), "a@x.org");
    EXPECT_FALSE(List.SetDefault(7));

    TSMTPData a = *List.GetSettings(0);
    a.Default = 0;
    List.UpdateSettings(a);
    EXPECT_FALSE(Reloaded().GetDefaultSettings());
    EXPECT_EQ(DefaultFlagText(2), "2");
}

TEST_F(AccountList, UnreadableFileIsToldAndKeptBesideTheNextSave)
{
    for (const QByteArray& broken : {QByteArray("{\"settings\":[{\"id\":0,"), QByteArray("[1, 2]")}) {
        WriteFileAtomically(List.FileName(), broken, TFileAccess::OwnerOnly);
        List.Initialize();
        EXPECT_EQ(List.LoadFault(), "The email account file could not be read.");
        EXPECT_EQ(List.GetCount(), 0);

        List.SaveNewSettings(Account("Ann"));
        EXPECT_EQ(ReadFileBytes(List.FileName() + ".bad"), broken);
        List.Initialize();
        EXPECT_TRUE(List.LoadFault().isEmpty());
        EXPECT_EQ(List.GetCount(), 1);
    }
}

TEST_F(AccountList, SaveMakesTheMissingFolderAndReportsWhatFails)
{
    TSMTPSettingsList deep(TestFolder() + "nowhere/yet/");
    deep.SaveNewSettings(Account("Ann"));
    EXPECT_TRUE(QFile::exists(deep.FileName()));

    WriteTestFile("blocked", "a file where a folder should be");
    TSMTPSettingsList blocked(TestFolder() + "blocked/");
    EXPECT_THROW(blocked.SaveNewSettings(Account("Ann")), EFileError);
}

TEST_F(AccountList, PresetsComeFromTheIniFileOrItsDefaults)
{
    EXPECT_EQ(List.Preset(1).Host, "");
    EXPECT_EQ(std::tuple(List.Preset(1).Port, List.Preset(1).AuthType, List.Preset(1).SSLMode), std::tuple(25, 0, 3));

    CreatePrivateFolder(Folder);
    WriteFileAtomically(List.PresetFileName(),
                        "[GMAIL]\r\nHOST=smtp.one.test\r\nPORT=465\r\nAUTH=3\r\n[USER]\r\nHOST=mail.church.test\r\n"
                        "SSLMODE=2\r\n",
                        TFileAccess::OwnerOnly);
    const TProviderPreset one = List.Preset(1);
    EXPECT_EQ(std::tuple(one.Host, one.Port, one.AuthType, one.SSLMode), std::tuple("smtp.one.test", 465, 3, 3));
    EXPECT_EQ(List.Preset(5).SSLMode, 2);
    EXPECT_EQ(List.Preset(2).Host, "");
}

} // namespace
} // namespace harbane::email
