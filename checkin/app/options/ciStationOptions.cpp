/*
 * Maps a station's options to the keys of an ini file and checks them before they are saved. Load
 * and Save both go through Exchange, one with a TReader and the other with a TWriter, so a key
 * added there is read and written under the same name. Load then corrects values that are out of
 * range. Save does not call CheckOptions, so that is up to the caller.
 */
#include "checkin/app/options/ciStationOptions.h"

#include "checkin/frame/ciMultiLineOption.h"
#include "common/data/VXData.h"
#include "common/settings/VXCipher.h"
#include "common/settings/VXIniFile.h"
#include "common/text/VXStrings.h"

namespace harbane::checkin {
namespace {

const QString App = "CIAPPCONFIG";
const QString Unauthorized = "UNAUTHORIZED MESSAGE TEXT";
const QString LabelPrinters = "ZEBRA PRINTERS";
const QString RoomManagementKey = "RoomManagementMsg";

/// The one list of the keys, which `file` reads or writes.
void Exchange(auto&& file, auto& options)
{
    // The type of the field picks the overload of Value, so a field of a new type needs one in
    // both TReader and TWriter. When saving, options is const.
    file.Value(App, "SPEEDOUTTHRESHOLD_ON", options.SpeedOutThresholdOn);
    file.Value(App, "SPEEDOUTTHRESHOLD", options.SpeedOutThreshold);
    file.Secret(App, "KIOSKPASS", options.KioskPassword);
    file.Value(App, "KIOSKTIMEOUT", options.KioskTimeOut);
    file.Value(Unauthorized, "UNATHMSGTITLE", options.UnauthorizedTitle);
    file.Lines(Unauthorized, "UNATHMSGBODY", options.UnauthorizedBody);
    file.Value(Unauthorized, "UNATHMSGEXTRA", options.UnauthorizedExtra);
    file.Value(App, "CHURCH_NAME", options.ChurchName);
    file.Value(App, "TAG_LINE", options.TagLine);
    file.Value(App, "CHURCH_LOGO", options.ChurchLogo);
    file.Value(App, "NEEDS_CAPTION", options.NeedsCaption);
    file.Lines(App, "CHECK_IN_TERMS", options.CheckInTerms);
    file.Value(App, "CHECKINTYPE_ALLOW_SELF_CHECKIN", options.AllowSelfCheckIn);
    file.Value(App, "CHECKINTYPE_BARCODE", options.ByBarcode);
    file.Value(App, "CHECKINTYPE_PASSCODE", options.ByPassCode);
    file.Value(App, "CHECKINTYPE_FINGERPRINT", options.ByFingerprint);
    file.Value(App, "CHECKINTYPE_ENVELOPE", options.ByEnvelope);
    file.Value(App, "CHECKINTYPE_VERIFY_WITH_FINGERPRINT", options.VerifyWithFingerprint);
    file.Value("PRINTERS", "USE_PRINTER", options.UsePrinters);
    file.Value(LabelPrinters, "UseZebra1", options.BadgePrinter.Enabled);
    file.Value(LabelPrinters, "UseZebra2", options.TicketPrinter.Enabled);
    file.Value(LabelPrinters, "ZebraPrinter1", options.BadgePrinter.Name);
    file.Value(LabelPrinters, "ZebraPrinter2", options.TicketPrinter.Name);
    file.Value(App, "EDIT_REPORT_TOOLS", options.EditReportTools);
    file.Value(App, "KIOSK_MESSAGE_TYPE", options.CustomWelcome);
    file.Lines(App, "KIOSK_MESSAGE_TEXT", options.WelcomeText);
}

using TName = const QString&;

struct TReader
{
    // The value that the field already has serves as the default, which is how the initialisers in
    // TStationOptions apply to missing keys.
    void Value(TName section, TName key, bool& value) { value = File.ReadBool(section, key, value); }
    void Value(TName section, TName key, int& value) { value = File.ReadInteger(section, key, value); }
    void Value(TName section, TName key, QString& value) { value = File.ReadString(section, key, value); }
    // Lines and Secret pass no default, unlike Value. The fields read through them start out
    // empty, and an initialiser given to one would be lost.
    void Lines(TName section, TName key, QString& value) { value = DecodeLines(File.ReadString(section, key)); }
    void Secret(TName section, TName key, QString& value)
    {
        value = DecodeWithKey(File.ReadString(section, key), TCipherKey::KioskPassword);
    }

    const TIniFile& File;
};

struct TWriter
{
    // Pass text as a QString: a bare string literal would end up in this overload, because C++
    // prefers turning a pointer into a bool to building a QString.
    void Value(TName section, TName key, bool value) { File.WriteBool(section, key, value); }
    void Value(TName section, TName key, int value) { File.WriteInteger(section, key, value); }
    void Value(TName section, TName key, const QString& value) { File.WriteString(section, key, value); }
    void Lines(TName section, TName key, const QString& value) { Value(section, key, EncodeLines(value)); }
    void Secret(TName section, TName key, const QString& value)
    {
        Value(section, key, EncodeWithKey(value, TCipherKey::KioskPassword));
    }

    TIniFile& File;
};

} // namespace

TStationOptions TStationOptions::Load(const QString& fileName)
{
    const TIniFile file(fileName);
    TStationOptions options;
    Exchange(TReader{file}, options);

    // Has to follow Exchange, which has read the same key as a bool: a stored 2 ends up as false
    // here.
    options.CustomWelcome = file.ReadInteger(App, "KIOSK_MESSAGE_TYPE") == 1; // not any number but 0
    // The valid steps are 0 to 5, so a stored 9 becomes 5, which is sixty seconds, and -1 becomes
    // 0.
    options.KioskTimeOut = std::clamp(options.KioskTimeOut, 0, TimeOutCount - 1);
    // A stored 0 becomes 1 and 5000 becomes 999.
    options.SpeedOutThreshold = std::clamp(options.SpeedOutThreshold, 1, MaxThresholdMinutes);
    return options;
}

void TStationOptions::Save(const QString& fileName) const
{
    // All keys are set within a single Update, on which the promise of every option or none rests.
    TIniFile::Update(fileName, [this](TIniFile& file) { Exchange(TWriter{file}, *this); });
}

std::optional<TOptionsFault> CheckOptions(const TStationOptions& options, const QString& repeatedPassword,
                                          const QString& storedPassword)
{
    // VerifyWithFingerprint does not count as a method of its own. With self check-in off, none is
    // needed.
    const bool hasMethod = options.ByBarcode || options.ByPassCode || options.ByFingerprint || options.ByEnvelope;
    if (options.AllowSelfCheckIn && !hasMethod)
        return TOptionsFault::NoSelfCheckInMethod;

    const QString& password = options.KioskPassword;
    // The order decides which fault is reported: an empty password repeated as "12" differs, and
    // it is blank only when both are empty.
    if (password != repeatedPassword)
        return TOptionsFault::PasswordsDiffer;
    if (password.isEmpty())
        return TOptionsFault::PasswordBlank;
    // A stored "abc1" may stay as it is, but as a new password it fails, because DigitsOnly leaves
    // just "1".
    if (password != storedPassword && password != DigitsOnly(password))
        return TOptionsFault::PasswordNotDigits;
    return std::nullopt;
}

QString ReadOrganizationName(TVXData& data)
{
    return ValueAsString(data.QueryValue("select org_name from cssysmst limit 1"));
}

bool IsRoomManagementButtonHidden(const QString& fileName)
{
    return ReadIniBool(fileName, App, RoomManagementKey);
}

void HideRoomManagementButton(const QString& fileName)
{
    // This key is not in Exchange and so is no part of TStationOptions. Nothing here sets it back
    // to false.
    WriteIniBool(fileName, App, RoomManagementKey, true);
}

} // namespace harbane::checkin
