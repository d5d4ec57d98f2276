/*
 * Checks that settings, stored passwords and the error log come back from disk as they were
 * written, and that the files are closed to other users. Values are written with one call and read
 * with another, while the raw bytes are looked at where encoding, line endings or secrecy matter.
 * The cipher is measured against what the openssl tool makes of the same input. Order counts in
 * the database test: a hosted account is saved first, a local file over it, and only then is the
 * section loaded.
 */
#include "common/settings/TOLMDB.h"
#include "common/settings/VXCipher.h"
#include "common/settings/VXIniFile.h"
#include "common/settings/VXPasswordCipher.h"
#include "common/system/VXCodePage.h"
#include "common/system/VXErrorSystem.h"
#include "common/system/VXErrors.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "tests/support/Test.h"
#include "tests/support/TestProcess.h"

#include <numeric>
#include <thread>

namespace harbane::test {
namespace {

bool IsPrivate(const QString& path)
{
    return !(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

QByteArray EveryByte()
{
    QByteArray bytes(256, 0);
    // The running value is an int, so it counts up to 255 without overflowing a signed char;
    // storing it wraps the upper half to the bytes 0x80 to 0xFF.
    std::iota(bytes.begin(), bytes.end(), 0);
    return bytes;
}

TEST(IniFiles, EveryValueReadsBackExactly)
{
    const QString file = TestFolder() + "values.ini";
    for (const QString& value : QStringList{"plain", " padded ", "\"quoted\"", "a\r\n[Injected]\nk=v", R"(C:\new, ;#=)",
                                            "@Escaped:%41", "Zoë", "Ã©", "Церковь", FromAnsi(EveryByte()), ""}) {
        // Each value needs a new file: the section list below then shows whether this value broke
        // out of its line, as the one with [Injected] would if it were written raw.
        QFile::remove(file);
        WriteIniString(file, "A SECTION", "Key", value);
        // The second write must carry the first value through a change of the file.
        WriteIniString(file, "A SECTION", "Later", "é");
        EXPECT_EQ(ReadIniString(file, "a section", "KEY"), value);
        EXPECT_EQ(TIniFile(file).Sections(), QStringList{"A SECTION"});
    }
    EXPECT_TRUE(IsPrivate(file));
}

TEST(IniFiles, SectionHeadingWithoutItsBracketEndsWithItsLine)
{
    for (const QByteArray& ending : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")}) {
        // Only the first heading lacks its bracket. If it ran on to the next one, it would swallow
        // NAME and the PRINTING heading as well.
        const TIniFile file = TIniFile::FromBytes(
            QByteArray("[STATION" + ending + "NAME=Front desk" + ending + "[PRINTING]" + ending + "COPIES=2" + ending));
        EXPECT_EQ(file.Sections(), (QStringList{"STATION", "PRINTING"}));
        EXPECT_EQ(file.ReadString("STATION", "NAME"), "Front desk");
        EXPECT_EQ(file.ReadInteger("PRINTING", "COPIES"), 2);
        EXPECT_EQ(TIniFile::FromBytes(file.ToBytes()).ReadString("STATION", "NAME"), "Front desk");
    }
}

TEST(IniFiles, WritingKeepsWhatOtherProgramsStoredInTheirCodePage)
{
    // 0xE9 on its own is not valid UTF-8, so this file survives only if its bytes are kept as they
    // are. Its CRLF endings may become LF, which is what the lines below look for.
    const QString file = WriteTestFile("shared.ini", "; theirs\r\n[Other]\r\nName=Ren\xE9\r\nPath=C:\\a,b\r\n");
    WriteIniBool(file, "Ours", "On", true);

    const QByteArray saved = ReadFileBytes(file);
    for (const char* line : {"; theirs", "Name=Ren\xE9\n", "Path=C:\\a,b\n", "On=1\n"})
        EXPECT_TRUE(saved.contains(line)) << line;
    // A missing key in a section that exists gives 0, a missing section gives -1.
    EXPECT_EQ(ReadIniInteger(file, "Other", "Missing"), 0);
    EXPECT_EQ(ReadIniInteger(file, "Missing", "Missing"), -1);
    EXPECT_THROW(WriteIniBool(TestFolder() + "missing/a.ini", "A", "B", true), EFileError);
}

TEST(IniFiles, WritersAtTheSameTimeLoseNoKey)
{
    const QString file = TestFolder() + "busy.ini";
    const auto write = [&](const QString& section) {
        // Both threads change the same file, so a write that put back an older copy would drop the
        // other section's keys and the total would fall below 2 * 20 = 40.
        for (int key = 0; key < 20; ++key)
            WriteIniInteger(file, section, QString::number(key), key);
    };
    {
        // The jthread joins where this block closes, so both writers are done before the keys are
        // counted.
        const std::jthread other(write, "A");
        write("B");
    }
    EXPECT_EQ(TIniFile(file).Keys("A").size() + TIniFile(file).Keys("B").size(), 40);
}

TEST(Ciphers, StoredPasswordIsWhatOpenSslMakesOfIt)
{
    // PBKDF1 with MD5 yields at most 16 bytes: the first 8 serve as the DES key, the last 8 as the
    // initial vector.
    const QByteArray derived =
        ToolOutput("openssl", {"kdf", "-provider", "legacy", "-provider", "default", "-binary", "-keylen", "16",
                               "-kdfopt", "digest:MD5", "-kdfopt", "pass:k7#Rw!p2Zq+Lm9x", "-kdfopt", "salt:w#8tq457",
                               "-kdfopt", "iter:10000", "PBKDF1"});
    const QByteArray expected = ToolOutput("openssl",
                                           {"enc", "-provider", "legacy", "-provider", "default", "-des-cbc", "-K",
                                            derived.first(8).toHex(), "-iv", derived.last(8).toHex()},
                                           "db.example.org");

    const QString stored = CipherString("db.example.org", TCipherForm::Base64OfHex, TCipherDirection::Encrypt);
    // The Base64 is made from the upper-case hex text, not from the cipher bytes: 14 characters
    // are padded to 16 bytes, which give 32 hex digits and 44 Base64 characters.
    EXPECT_EQ(stored, QString(expected.toHex().toUpper().toBase64()));
    EXPECT_EQ(CipherString(stored, TCipherForm::Base64OfHex, TCipherDirection::Decrypt), "db.example.org");
    EXPECT_EQ(CipherString("rubbish", TCipherForm::Base64OfHex, TCipherDirection::Decrypt), "");
}

TEST(Ciphers, ShiftedTextKeepsEveryByteAndNeedsTheInstalledKey)
{
    EXPECT_EQ(ToAnsi(EncodeWithKey("1234", TCipherKey::KioskPassword)), "\x81\xA9hU");
    const QString text = FromAnsi(EveryByte());
    EXPECT_EQ(DecodeWithKey(EncodeWithKey(text, TCipherKey::MailAccounts), TCipherKey::MailAccounts), text);

    // The key must come from this file at the time of the call, not be remembered from the calls
    // above.
    QFile::remove(UsePrivateProgramFolder() + "installation.ini");
    EXPECT_THROW(EncodeWithKey("1234", TCipherKey::KioskPassword), EError) << "it would be stored in the clear";
}

TEST(DatabaseSettings, HostedAccountIsHiddenAndSurvivesALocalFileSavedOverIt)
{
    TTOLMDBSettings settings(HB8DatabaseSection);
    EXPECT_FALSE(settings.Loaded());
    settings.RDBMS = true;
    settings.DBServer = "db.example.org";
    settings.DBDatabase = "grace";
    settings.DBUsername = "zoë";
    settings.DBPassword = "пароль secret";
    settings.SaveDBSettings(HB8DatabaseSection);

    const QString file = TTOLMDBSettings::FileName();
    EXPECT_FALSE(ReadFileBytes(file).contains("secret"));
    EXPECT_TRUE(IsPrivate(file) && IsPrivate(MakerSettingsFolder()));

    TTOLMDBSettings local;
    local.DBDatabase = "/srv/grace.hb8db";
    local.SaveDBSettings(HB8DatabaseSection);
    // Saving the local settings must leave the hosted account in the section, so switching RDBMS
    // back on is enough to find user name and password again.
    WriteIniBool(file, HB8DatabaseSection, "RDBMS", true);
    WriteIniString(file, HB8DatabaseSection, "CURRENT_DB", "hope");
    // 70000 is above the highest port, 65535, and has to load as 0.
    WriteIniString(file, HB8DatabaseSection, "PORT", "70000");

    const TTOLMDBSettings loaded(HB8DatabaseSection);
    EXPECT_TRUE(loaded.Loaded() && loaded.Saved);
    EXPECT_EQ(std::tie(loaded.DBDatabase, loaded.DBUsername, loaded.DBPassword, loaded.DBPort),
              std::tuple("hope", "zoë", "пароль secret", 0));
}

TEST(Log, ExceptionAddsTwoLinesAndTheFileTurnsToUtf8OnlyWhenItMust)
{
    SetNow("2024-03-10 09:30:05");
    const QString file = CheckInSettingsFolder() + "errorlog.txt";
    const QObject sender;
    LogException(EFileError("Zoë"), &sender);

    const QByteArray stamp = "10 Mar 2024 09:30:05";
    EXPECT_EQ(ReadFileBytes(file), stamp + ": " + stamp + "\r\n" + stamp + ": QObject - Zo\xEB EFileError\r\n");
    EXPECT_TRUE(IsPrivate(file));

    // Cyrillic does not fit the single-byte file, so the whole log is converted, including the ë
    // stored above as 0xEB. The é that follows must then be added as UTF-8 too.
    TErrorSystem::AddToLog("Мир");
    TErrorSystem::AddToLog("café");
    EXPECT_TRUE(ReadFileBytes(file).startsWith(Utf8ByteOrderMark));
    EXPECT_THAT(ErrorLog(), testing::AllOf(HasText("Zoë"), HasText("Мир"), HasText("café")));
}

} // namespace
} // namespace harbane::test
