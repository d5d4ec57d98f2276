#pragma once

#include <QString>

#include <array>

namespace harbane {
class TIniFile;
}

namespace harbane::checkin {

enum class TLoginState { lsLoggedOut, lsLoggedIn };
enum class TLoginResult { lrGood, lrFailed, lrTrying, lrSecurityFailed, lrUserInActive, lrPasswordUpdate };

enum class TCheckScreenInTypes { CHECKINSCREEN_INACTIVE, CHECKINSCREEN_SELF, CHECKINSCREEN_STAFF, CHECKINSCREEN_SPEED };

/// How the person at the kiosk has identified.
enum class TSelfCheckInType {
    CHECKINTYPE_NOT_SELECTED,
    CHECKINTYPE_BARCODE,
    CHECKINTYPE_PASSCODE,
    CHECKINTYPE_FINGERPRINT,
    CHECKINTYPE_ENVELOPE
};

/// The screen that receives the scanner's input.
enum class TActiveFormType {
    aftDriversLic,
    aftKiosk,
    aftCheckOut,
    aftCheckInStaff,
    aftCheckInSpeed,
    aftAuthInd,
    aftScanKeyFob,
    aftScanDriLic
};

/// Where the station keeps things. Folders end in a slash.
struct TAppPaths
{
    TAppPaths();

    QString WinAppData;
    QString WinTempDir;
    QString HBWinAppData; ///< the membership program's settings
    QString CIWinAppData; ///< our own
    QString HBTempDir;
    QString CIAppPath;
    QString ReportsFilePath;

    QString HBUserPrefINI;
    QString HBSysPrefINI;
    QString CIUserPrefINI;
    QString CIFormsINI;
    QString GridsINI;
    QString CIGridSettingsINI;
    QString HBHelpINI;
};

/// The station's options, and the state of the session at it.
class TAppConfiguration : public TAppPaths
{
public:
    /// Reads every option; call it again whenever they may have changed.
    void SetupAppConfig();
    /// Creates the folders and files of a first start. What cannot be created is logged: the defaults still hold.
    void CheckAppConfigDirs() const;

    QString AppVersion;
    QString WorkStationName;
    /// The statements of the connected back end.
    QString SQLFolder;

    // The membership program's options

    bool UsePreferredName = false;
    bool UseMiddleName = true;
    bool UseSuffix = true;
    bool ShowAgeOver19 = false;
    bool ShowAccountCode = false;
    bool ShowCheckInAllergyConverterButton = false;

    // Printers

    bool UsePrinters = true;
    bool UseZebra1 = false;
    bool UseZebra2 = false;
    QString ZebraPrinter1;
    QString ZebraPrinter2;
    QString ItemTagReportFile;

    // The church

    QString ChurchName;
    QString ChurchTagLine;
    QString ChurchLogo;
    QString CheckInTerms;
    QString SpecialNeedsLabel;
    std::array<QString, 4> EventTitles;

    // The kiosk and the desks

    QString KioskPass;
    bool CHECKINTYPE_ALLOW_SELF_CHECKIN = false;
    bool CHECKINTYPE_BARCODE = false;
    bool CHECKINTYPE_PASSCODE = false;
    bool CHECKINTYPE_FINGERPRINT = false;
    bool CHECKINTYPE_ENVELOPE = false;
    bool CHECKINTYPE_VERIFY_WITH_FINGERPRINT = false;
    int KIOSK_MESSAGE_TYPE = 0;
    QString KIOSK_MESSAGE_TEXT;
    int KIOSK_TIME_OUT_DURATION_INDEX = -1;
    QString UnAuthMsgTitle;
    QString UnAuthMsgBody;
    QString UnAuthMsgExtra;
    bool CheckOutTimeThresholdActive = false;
    int CheckOutTimeThreshold = 1;

    // The session

    QString UserID;
    QString UserName;
    QString UserEmail;
    int UserRecordID = 0;
    TLoginState LoginState = TLoginState::lsLoggedOut;
    TLoginResult LoginResult = TLoginResult::lrFailed;
    TCheckScreenInTypes CheckScreenInTypes = TCheckScreenInTypes::CHECKINSCREEN_INACTIVE;
    TSelfCheckInType SelfCheckInType = TSelfCheckInType::CHECKINTYPE_NOT_SELECTED;
    TActiveFormType ActiveFormType = TActiveFormType::aftDriversLic;
    bool EditingOwnSecurity = false;
    bool CheckInSessionInProgress = false;

private:
    void ReadMembershipOptions();
    void ReadPrinters(const TIniFile& preferences);
    void ReadChurch(const TIniFile& preferences);
    void ReadKiosk(const TIniFile& preferences);
};

} // namespace harbane::checkin
