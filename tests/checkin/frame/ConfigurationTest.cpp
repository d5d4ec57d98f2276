/*
 * Checks what the station reads before it can work: its settings files, the field dictionary and
 * the schema version. The settings tests write INI files and then call SetupAppConfig, which
 * creates missing defaults and fills the public fields. The database tests prepare table rows, run
 * the loader or the version check, and compare the outcome on both back ends.
 */
#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/ciDataDictionary.h"
#include "checkin/frame/ciDatabaseVersion.h"
#include "common/settings/VXCipher.h"
#include "common/settings/VXIniFile.h"
#include "tests/support/TestDatabase.h"

namespace harbane::checkin {
namespace {

using namespace test;

TEST(Configuration, FirstStartWritesDefaultsThatTheNextReadingSees)
{
    TAppConfiguration config;
    config.SetupAppConfig();
    // The first call writes the defaults, yet this field still holds false; the second call reads
    // the file and turns it on.
    EXPECT_FALSE(config.CHECKINTYPE_ALLOW_SELF_CHECKIN);
    EXPECT_EQ(config.KIOSK_MESSAGE_TEXT, "Welcome to ");
    EXPECT_EQ(config.ItemTagReportFile, "ItemTags4x2Style1.fr3");
    EXPECT_EQ(ReadIniInteger(config.CIFormsINI, "FormMain", "Bottom"), 768);

    config.SetupAppConfig();
    EXPECT_TRUE(config.CHECKINTYPE_ALLOW_SELF_CHECKIN && config.CHECKINTYPE_BARCODE);
    EXPECT_FALSE(config.CHECKINTYPE_PASSCODE);
}

TEST(Configuration, OptionsComeFromOurFileAndTheMembershipProgramsFiles)
{
    TAppConfiguration config;
    // The file paths used below are members of the configuration, so the folders are set up before
    // anything is written to them.
    config.CheckAppConfigDirs();
    WriteTestFile(config.HBUserPrefINI, "[FOLKBOOK]\nHideSuffix=1\nHideAge=1\n");
    WriteTestFile(config.CIUserPrefINI, "[PRINTERS]\nUSE_PRINTER=0\n[ZEBRA PRINTERS]\nUseZebra1=1\n"
                                        "[CIAPPCONFIG]\nKIOSK_MESSAGE_TYPE=1\nKIOSK_MESSAGE_TEXT=Good morning\n");
    WriteIniString(config.CIUserPrefINI, "CIAPPCONFIG", "KIOSKPASS",
                   EncodeWithKey("0123456789", TCipherKey::KioskPassword));
    config.SetupAppConfig();

    // HideSuffix=1 switches UseSuffix off, while UseMiddleName stays on without a key of its own.
    EXPECT_TRUE(config.UseMiddleName && !config.UseSuffix && config.ShowAgeOver19);
    // USE_PRINTER=0 outweighs UseZebra1=1.
    EXPECT_TRUE(!config.UseZebra1 && config.ItemTagReportFile.isEmpty());
    EXPECT_EQ(config.KIOSK_MESSAGE_TEXT, "Good morning");
    EXPECT_EQ(config.KioskPass, "0123456789");
}

class Connected : public TDatabaseTest
{
};
ON_BOTH_BACK_ENDS(Connected);

TEST_P(Connected, DictionaryReadsBothFieldTablesAndTheChurchsOwnCaptions)
{
    // Both 7 and 8 are marked SKIP, but 7 has a caption in csudflbl and is kept, while 8 is
    // dropped. With 130 and 112 that leaves three fields.
    Data.ExecuteScript(R"(
        delete from cstable;
        delete from citablereference;
        insert into cstable (lbl_id, type, descs, field_id, field_name, functions, width, udf2, col_state, category, lk_table)
        values (7, 'FAM', 'Skills', 'evt', 'CSIND->Skill', '', 4, 'SKIP', '', '', 'csreftbl'),
               (8, 'IND', 'Dropped', 'ind', 'x', '', 4, 'SKIP', '', '', ''),
               (130, 'IND', 'Born', 'ind', 'birth_dt', 'ctod', 12, '', '1', '1', '');
        insert into csudflbl (label_id, descs) values (7, ' &Gifts && Talents ');
        insert into citablereference (lbl_id, userdesc, field_name, fieldfunc, width, lk_table)
        values (112, ' Room ', ' CIROOMS->ROOMNAME ', '', 3, 'cirooms'))");
    TDataDictionary dictionary;
    dictionary.Load(Data);
    // Loading again must replace the entries; adding to them would give six.
    dictionary.Load(Data);

    ASSERT_EQ(dictionary.GetCount(), 3);
    const TFieldInfo& skills = *dictionary.GetData(7);
    // The caption ' &Gifts && Talents ' is trimmed, its single & disappears and && becomes one &.
    // The field name is the part after "->", here in lower case.
    EXPECT_EQ(std::tie(skills.GridFieldName, skills.userdesc, skills.descs, skills.dbfieldname, skills.datatype),
              std::tuple("00007", "Gifts & Talents", "Skills", "skill", "ATTR"));
    EXPECT_TRUE(skills.display && skills.width == 10);
    EXPECT_TRUE(!dictionary.GetData(130)->display && dictionary.GetData(130)->fielddatatype == TFieldType::ftDate);

    const TFieldInfo& room = *dictionary.GetData(112);
    EXPECT_EQ(std::tie(room.file_name, room.dbfieldname, room.userdesc, room.datatype, room.width),
              std::tuple("CIROOMS", "ROOMNAME", "Room", "REF", 15));
    // With three entries the valid positions are 0 to 2, so -1 and 3 give null, as does the
    // dropped label 8.
    EXPECT_FALSE(dictionary.GetData(8) || dictionary.GetFieldData(-1) || dictionary.GetFieldData(3));
}

TEST_P(Connected, OnlyTheKnownOlderSchemaVersionIsRaised)
{
    // Each pair holds the stored version and the one expected after the check: 10002 is raised,
    // while an older and a newer one stay as they are.
    for (const auto& [stored, afterwards] : {std::pair{10002, 15000}, {9000, 9000}, {16000, 16000}}) {
        SetSchemaVersion(Data, stored, "old");
        CheckDatabaseVersion(Data);
        EXPECT_EQ(ReadSchemaVersion(Data), afterwards);
        // The version text changes only together with the number, so "old" must survive when
        // nothing was raised.
        EXPECT_EQ(Data.QueryValue("select version from cidbversion"), stored == afterwards ? "old" : "1.5.5.5");
    }
    EXPECT_THAT(ErrorLog(), HasText("9000"));
}

} // namespace
} // namespace harbane::checkin
