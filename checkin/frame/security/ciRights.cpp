/*
 * Translates stored strings of ones and zeros into the separate rights of a user. Two tables of
 * member pointers give each position in the two strings its right, and reading walks through both
 * tables and copies digit after digit. Strings are brought to a fixed length when they are set, so
 * a right that a stored text does not reach counts as not granted.
 */
#include "checkin/frame/security/ciRights.h"

#include <span>

namespace harbane::checkin {
namespace {

using R = TRights;

// By position. The accounts of every church are stored this way, so nothing here may move.
// clang-format off
constexpr TRight UserSec0[] = {
    /*  0 */ &R::bAppLogin, &R::bManageSecurity, &R::bAddUser, &R::bEditUser,
    /*  4 */ &R::bDeleteUser, &R::bChangePass, &R::bManageEvents, &R::bAddEvents,
    /*  8 */ &R::bEditEvents, &R::bDeleteEvents, &R::bManageAuth, &R::bAuthHeadSpouse,
    /* 12 */ &R::bAuthOther, &R::bRemoveAuth, &R::bViewAuth, &R::bSelfCheckIn,
    /* 16 */ &R::bStaffCheckIn, &R::bSpeedCheckIn, &R::bAccessCheckOut, &R::bPrintCheckOutList,
    /* 20 */ &R::bAccessCheckOutLog, &R::bPrintCheckOutLog, &R::bLicenseSearch, &R::bLinkLicense,
    /* 24 */ &R::bClearLicenseLink, &R::bAccessKioskMsg, &R::bAddKioskMsg, &R::bEditKioskMsg,
    /* 28 */ &R::bDeleteKioskMsg, &R::bAccessReports, &R::bStartCheckIn, &R::bAccessSystemOptions,
    /* 32 */ &R::bBackupData, &R::bRestoreData, &R::bPrintOneUser, &R::bPrintAllUsers,
    /* 36 */ nullptr, &R::bPrintCheckInRpts, &R::bPrintCheckOutRpts, &R::bPrintEventInRpts,
    /* 40 */ &R::bStartThemeWiz, &R::bManageThemes, &R::bAddThemes, &R::bDeleteThemes,
    /* 44 */ &R::bGloManagePassCodes, &R::bGloAssignPasscodes, &R::bGloUnAssignPasscodes, &R::bIndManagePasscodes,
    /* 48 */ &R::bIndAssignPasscodes, &R::bIndUnAssignPasscodes,
};
// Belongs to the second string, where positions start again at 0.
constexpr TRight UserSec1[] = {
    /*  0 */ &R::bManageActionCodes, &R::bAddActionCode, &R::bEditActionCode, &R::bDeleteActionCode,
    /*  4 */ &R::bIndAssignIngKeyFob, &R::bIndUnAssignIngKeyFob, &R::bAssignActionCodes, &R::bAssignIndActionCodes,
    /*  8 */ &R::bEditIndActionCodes, &R::bPrintActionCodes, &R::bAddVisitor, &R::bViewLoggedInUsers,
    /* 12 */ &R::bManageRooms, &R::bAddRooms, &R::bEditRooms, &R::bDeleteRooms,
    /* 16 */ &R::bManageHelpers, &R::bAddHelper, &R::bDeleteHelper, &R::bManageFingerprints,
    /* 20 */ &R::bAddFingerprints, &R::bDeleteFingerprints, &R::bPrintReports, &R::bCopyEditReports,
    /* 24 */ &R::bDeleteReports, &R::bShareReports, &R::bRateReports, &R::bEditOthersReports,
};
// clang-format on

} // namespace

TRightsStrings::TRightsStrings(bool granted)
{
    FTexts.fill(QString(Length, granted ? u'1' : u'0'));
}

// A short text is filled up with zeros and a long one is cut off: "11" grants the first two
// positions and nothing else. A string number out of range throws.
void TRightsStrings::SetText(int string, const QString& text)
{
    FTexts.at(string) = text.leftJustified(Length, '0', true);
}

TRights TRights::From(const TRightsStrings& strings)
{
    TRights rights;
    const auto read = [&](int string, std::span<const TRight> byPosition) {
        for (int position = 0; const TRight right : byPosition) {
            // An empty entry has no right to set, but its position still counts. Skipping number
            // 36 without counting it would shift bPrintCheckInRpts from 37 to 36, and all that
            // follow it.
            if (right)
                rights.*right = strings.IsGranted(string, position);
            ++position;
        }
    };
    read(0, UserSec0);
    read(1, UserSec1);
    return rights;
}

} // namespace harbane::checkin
