#pragma once

#include <QString>

#include <optional>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

/// What the options window edits of rq2userpref.ini. A key that is missing has the value given here.
struct TStationOptions
{
    static constexpr int MaxPasswordLength = 10;
    static constexpr int MaxWelcomeLength = 100;
    static constexpr int MaxThresholdMinutes = 999;
    static constexpr int TimeOutCount = 6;

    struct TLabelPrinter
    {
        bool Enabled = false;
        QString Name;
    };

    static TStationOptions Load(const QString& fileName);
    /// Writes every option or, throwing EError, none.
    void Save(const QString& fileName) const;

    QString KioskPassword;
    int KioskTimeOut = 0; ///< 0 is ten seconds, and each step ten more

    bool UsePrinters = true;
    TLabelPrinter BadgePrinter;
    TLabelPrinter TicketPrinter;

    bool AllowSelfCheckIn = true;
    bool ByBarcode = true;
    bool ByPassCode = false;
    bool ByFingerprint = false;
    bool ByEnvelope = false;
    bool VerifyWithFingerprint = false;
    bool SpeedOutThresholdOn = false;
    int SpeedOutThreshold = 1; ///< minutes

    QString NeedsCaption = "Special Needs";

    QString ChurchName;
    QString TagLine;
    QString ChurchLogo;
    QString CheckInTerms;
    QString UnauthorizedTitle;
    QString UnauthorizedBody;
    QString UnauthorizedExtra;
    bool EditReportTools = false;
    bool CustomWelcome = false;
    QString WelcomeText;
};

enum class TOptionsFault { NoSelfCheckInMethod, PasswordBlank, PasswordsDiffer, PasswordNotDigits };

/// The first reason not to save. A password that is stored already may hold any characters; a new one must be
/// something that the kiosk's keypad can type.
std::optional<TOptionsFault> CheckOptions(const TStationOptions& options, const QString& repeatedPassword,
                                          const QString& storedPassword);

/// As the membership program has it.
QString ReadOrganizationName(TVXData& data);

/// Whether somebody at this station has asked not to see the Room Management button again.
bool IsRoomManagementButtonHidden(const QString& fileName);
void HideRoomManagementButton(const QString& fileName);

} // namespace harbane::checkin
