/*
 * Keeps an account's rights in two forms. The stored form is eight texts with one character for
 * each right, and the editable side of the program reads and changes single characters by text and
 * position. The checking form is a struct of named flags that start out false, which TRights::From
 * produces from the texts. The texts are what gets loaded and saved, while the flags are what code
 * asks before it allows something.
 */
#pragma once

#include <QString>

#include <array>

namespace harbane::checkin {

/// An account's rights as they are stored, in usersec0 to usersec7: a "1" for each position that is granted.
class TRightsStrings
{
public:
    // Valid text indexes are 0 to 7, the same numbers that end the column names usersec0 to
    // usersec7.
    static constexpr int Count = 8;
    // Valid positions are 0 to 49, so the eight texts have room for 8 * 50 = 400 rights.
    static constexpr int Length = 50;

    // An account that nobody has given anything starts with no rights.
    TRightsStrings() : TRightsStrings(false) {}
    explicit TRightsStrings(bool granted);

    // An index outside 0 to 7 makes at() throw std::out_of_range. The position in IsGranted and
    // SetGranted has no such check here, so callers must keep it within the text.
    const QString& Text(int string) const { return FTexts.at(string); }
    /// What a short text lacks is not granted.
    void SetText(int string, const QString& text);

    /// Positions count from 0.
    bool IsGranted(int string, int position) const { return Text(string)[position] == '1'; }
    // Writing a character detaches the QString from others that share its data, so a copied
    // account can be edited without changing the one it came from.
    void SetGranted(int string, int position, bool granted) { FTexts.at(string)[position] = granted ? '1' : '0'; }

private:
    std::array<QString, Count> FTexts;
};

/// What a user may do. data/scSecurityItemList.xml says what each right means.
struct TRights
{
    static TRights From(const TRightsStrings& strings);

    // Every flag defaults to false, so an object that was never loaded grants nothing.
    bool bAppLogin = false;
    bool bAccessSystemOptions = false;
    bool bAddVisitor = false;
    bool bBackupData = false;
    bool bRestoreData = false;

    bool bStartCheckIn = false;
    bool bSelfCheckIn = false;
    bool bStaffCheckIn = false;
    bool bSpeedCheckIn = false;

    bool bAccessCheckOut = false;
    bool bPrintCheckOutList = false;
    bool bAccessCheckOutLog = false;
    bool bPrintCheckOutLog = false;

    bool bManageAuth = false;
    bool bAuthHeadSpouse = false;
    bool bAuthOther = false;
    bool bRemoveAuth = false;
    bool bViewAuth = false;

    bool bGloManagePassCodes = false;
    bool bGloAssignPasscodes = false;
    bool bGloUnAssignPasscodes = false;

    bool bIndManagePasscodes = false;
    bool bIndAssignPasscodes = false;
    bool bIndUnAssignPasscodes = false;
    bool bIndAssignIngKeyFob = false;
    bool bIndUnAssignIngKeyFob = false;

    bool bManageFingerprints = false;
    bool bAddFingerprints = false;
    bool bDeleteFingerprints = false;

    bool bManageEvents = false;
    bool bAddEvents = false;
    bool bEditEvents = false;
    bool bDeleteEvents = false;

    bool bManageRooms = false;
    bool bAddRooms = false;
    bool bEditRooms = false;
    bool bDeleteRooms = false;

    bool bManageHelpers = false;
    bool bAddHelper = false;
    bool bDeleteHelper = false;

    bool bManageActionCodes = false;
    bool bAddActionCode = false;
    bool bEditActionCode = false;
    bool bDeleteActionCode = false;
    bool bAssignActionCodes = false;
    bool bAssignIndActionCodes = false;
    bool bEditIndActionCodes = false;
    bool bPrintActionCodes = false;

    bool bManageThemes = false;
    bool bAddThemes = false;
    bool bDeleteThemes = false;
    bool bStartThemeWiz = false;

    bool bAccessReports = false;
    bool bPrintReports = false;
    bool bCopyEditReports = false;
    bool bDeleteReports = false;
    bool bShareReports = false;
    bool bRateReports = false;
    bool bEditOthersReports = false;
    bool bPrintCheckInRpts = false;
    bool bPrintCheckOutRpts = false;
    bool bPrintEventInRpts = false;

    bool bManageSecurity = false;
    bool bAddUser = false;
    bool bEditUser = false;
    bool bDeleteUser = false;
    bool bChangePass = false;
    bool bPrintAllUsers = false;
    bool bPrintOneUser = false;
    bool bViewLoggedInUsers = false;

    bool bAccessKioskMsg = false;
    bool bAddKioskMsg = false;
    bool bEditKioskMsg = false;
    bool bDeleteKioskMsg = false;

    bool bLicenseSearch = false;
    bool bLinkLicense = false;
    bool bClearLicenseLink = false;
};

/// One of them, as in `&TRights::bAddUser`.
using TRight = bool TRights::*;

} // namespace harbane::checkin
