/*
 * Works out where the station keeps its files and reads its options from several ini files into
 * public fields. The TAppPaths constructor sets the paths first, since both the reading and the
 * creation of files depend on them. SetupAppConfig then reads the membership options, followed by
 * printers, church and kiosk from one opened preferences file, and ends by creating folders and
 * files that do not exist yet. Calling it again overwrites the fields in place, except where a
 * reader skips some of them.
 */
#include "checkin/frame/ciAppConfig.h"

#include "checkin/frame/ciMultiLineOption.h"
#include "common/settings/VXCipher.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXErrorSystem.h"
#include "common/system/VXErrors.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "common/system/VXSystemInfo.h"

#include <QDir>

namespace harbane::checkin {
namespace {

const QString AppSection = "CIAPPCONFIG";

// Writes the defaults only for a file that does not exist, so settings saved earlier are not
// overwritten.
void CreateIfMissing(const QString& fileName, const std::function<void(TIniFile&)>& writeDefaults)
{
    if (!QFile::exists(fileName))
        TIniFile::Update(fileName, writeDefaults);
}

} // namespace

// Later paths are built from earlier members, such as ReportsFilePath from CIAppPath, so the
// declaration order in the header must keep the sources first. The parts are joined without a
// separator, which is why each folder has to end in a slash.
TAppPaths::TAppPaths()
    : WinAppData(GetRoamingAppDataFolder()),
      WinTempDir(TempFolder()),
      HBWinAppData(MembershipSettingsFolder()),
      CIWinAppData(CheckInSettingsFolder()),
      HBTempDir(WinTempDir + "Tolmware/HB8/"),
      CIAppPath(ProgramFolder()),
      ReportsFilePath(CIAppPath + "reports/"),
      HBUserPrefINI(HBWinAppData + "rqmsuser.ini"),
      HBSysPrefINI(HBWinAppData + "rqms8.ini"),
      CIUserPrefINI(CIWinAppData + "rq2userpref.ini"),
      CIFormsINI(CIWinAppData + "rq2forms.ini"),
      GridsINI(CIWinAppData + "rq2grids.ini"),
      CIGridSettingsINI(CIWinAppData + "rq2gridsettings.ini"),
      HBHelpINI(CIAppPath + "hbhelp.ini")
{
}

void TAppConfiguration::SetupAppConfig()
{
    // The version comes from a file in the program folder; the fixed text stands in when the file
    // or its key yields nothing.
    AppVersion = ReadIniString(CIAppPath + "rq2ver.ini", "VERSION", "VER");
    if (AppVersion.isEmpty())
        AppVersion = "2.0.0";
    WorkStationName = GetComputerNameText();
    ReadMembershipOptions();

    const TIniFile preferences(CIUserPrefINI);
    ReadPrinters(preferences);
    // Has to precede ReadKiosk, whose standard greeting contains ChurchName. In the other order
    // the greeting would carry the name from the previous reading, or none at the first.
    ReadChurch(preferences);
    ReadKiosk(preferences);

    CheckAppConfigDirs();
}

void TAppConfiguration::ReadMembershipOptions()
{
    const TIniFile user(HBUserPrefINI);
    // Comes from HBSysPrefINI, unlike the other options here, which come from the user's file.
    UsePreferredName = ReadIniBool(HBSysPrefINI, "FOLKBOOK", "UsePreferName");
    // The file stores what to hide and the field what to use, hence the negation: HideMiddleName
    // true gives UseMiddleName false.
    UseMiddleName = !user.ReadBool("FOLKBOOK", "HideMiddleName");
    UseSuffix = !user.ReadBool("FOLKBOOK", "HideSuffix");
    ShowAgeOver19 = user.ReadBool("FOLKBOOK", "HideAge"); // unlike the two above, this key is not inverted
    ShowAccountCode = user.ReadBool("Tallyfold", "EnableAcctCd");
    ShowCheckInAllergyConverterButton = user.ReadBool("FOLKBOOK", "CheckInAllergyConverter");
}

void TAppConfiguration::ReadPrinters(const TIniFile& preferences)
{
    // Printing is on unless the file turns it off. When it is off, the fields below keep their
    // former values, so code that uses them must test UsePrinters first.
    UsePrinters = preferences.ReadBool("PRINTERS", "USE_PRINTER", true);
    if (!UsePrinters)
        return;

    const QString section = "ZEBRA PRINTERS";
    UseZebra1 = preferences.ReadBool(section, "UseZebra1");
    UseZebra2 = preferences.ReadBool(section, "UseZebra2");
    ZebraPrinter1 = preferences.ReadString(section, "ZebraPrinter1");
    ZebraPrinter2 = preferences.ReadString(section, "ZebraPrinter2");
    ItemTagReportFile = preferences.ReadString(AppSection, "ITEMTAG", "ItemTags4x2Style1.fr3");
}

void TAppConfiguration::ReadChurch(const TIniFile& preferences)
{
    ChurchName = preferences.ReadString(AppSection, "CHURCH_NAME");
    ChurchTagLine = preferences.ReadString(AppSection, "TAG_LINE");
    ChurchLogo = preferences.ReadString(AppSection, "CHURCH_LOGO");
    // An ini value occupies one line, so text that may have several goes through DecodeLines. Code
    // that saves this key must use the matching encoding.
    CheckInTerms = DecodeLines(preferences.ReadString(AppSection, "CHECK_IN_TERMS"));
    SpecialNeedsLabel = preferences.ReadString(AppSection, "NEEDS_CAPTION");
}

void TAppConfiguration::ReadKiosk(const TIniFile& preferences)
{
    // The file holds the encoded form and the field the decoded one, so whatever saves it must
    // encode with the same key.
    KioskPass = DecodeWithKey(preferences.ReadString(AppSection, "KIOSKPASS"), TCipherKey::KioskPassword);

    CHECKINTYPE_ALLOW_SELF_CHECKIN = preferences.ReadBool(AppSection, "CHECKINTYPE_ALLOW_SELF_CHECKIN");
    CHECKINTYPE_BARCODE = preferences.ReadBool(AppSection, "CHECKINTYPE_BARCODE");
    CHECKINTYPE_PASSCODE = preferences.ReadBool(AppSection, "CHECKINTYPE_PASSCODE");
    CHECKINTYPE_FINGERPRINT = preferences.ReadBool(AppSection, "CHECKINTYPE_FINGERPRINT");
    CHECKINTYPE_ENVELOPE = preferences.ReadBool(AppSection, "CHECKINTYPE_ENVELOPE");
    CHECKINTYPE_VERIFY_WITH_FINGERPRINT = preferences.ReadBool(AppSection, "CHECKINTYPE_VERIFY_WITH_FINGERPRINT");

    // Type 0 builds the greeting from the church's name and type 1 takes the stored text. Any
    // other number leaves KIOSK_MESSAGE_TEXT as it was.
    KIOSK_MESSAGE_TYPE = preferences.ReadInteger(AppSection, "KIOSK_MESSAGE_TYPE");
    if (KIOSK_MESSAGE_TYPE == 0)
        KIOSK_MESSAGE_TEXT = QObject::tr("Welcome to %1").arg(ChurchName);
    else if (KIOSK_MESSAGE_TYPE == 1)
        KIOSK_MESSAGE_TEXT = DecodeLines(preferences.ReadString(AppSection, "KIOSK_MESSAGE_TEXT"));
    KIOSK_TIME_OUT_DURATION_INDEX = preferences.ReadInteger(AppSection, "KIOSKTIMEOUT", -1);

    // The key spellings below are part of the file format; changing one would lose the text
    // already stored under it.
    const QString unauthorized = "UNAUTHORIZED MESSAGE TEXT";
    UnAuthMsgTitle = preferences.ReadString(unauthorized, "UNATHMSGTITLE");
    UnAuthMsgBody = DecodeLines(preferences.ReadString(unauthorized, "UNATHMSGBODY"));
    UnAuthMsgExtra = preferences.ReadString(unauthorized, "UNATHMSGEXTRA");

    // The switch and the number are read independently, so a threshold is present even when it is
    // inactive and the switch must be consulted too.
    CheckOutTimeThresholdActive = preferences.ReadBool(AppSection, "SPEEDOUTTHRESHOLD_ON");
    CheckOutTimeThreshold = preferences.ReadInteger(AppSection, "SPEEDOUTTHRESHOLD", 1);
}

void TAppConfiguration::CheckAppConfigDirs() const
{
    // An installed program folder is usually read-only, and the kiosk does without this one.
    QDir(CIAppPath).mkdir("kioskmessages");

    // The folders come first because the two files below are written into one of them. The first
    // EFileError skips the remaining steps of the block and is logged, so the program can go on;
    // other exceptions reach the caller.
    try {
        for (const QString& folder : {HBWinAppData, HBTempDir, CIWinAppData})
            CreatePrivateFolder(folder);

        CreateIfMissing(CIUserPrefINI, [](TIniFile& file) {
            file.WriteBool("USERPREF", "SHOWPASS", false);
            file.WriteBool(AppSection, "CHECKINTYPE_ALLOW_SELF_CHECKIN", true);
            file.WriteBool(AppSection, "CHECKINTYPE_BARCODE", true);
        });
        // With Left and Top at 0, Right and Bottom equal the width and height, here 1024 by 768.
        CreateIfMissing(CIFormsINI, [](TIniFile& file) {
            file.WriteInteger("FormMain", "Left", 0);
            file.WriteInteger("FormMain", "Top", 0);
            file.WriteInteger("FormMain", "Right", 1024);
            file.WriteInteger("FormMain", "Bottom", 768);
        });
    } catch (const EFileError& error) {
        LogException(error);
    }
}

} // namespace harbane::checkin
