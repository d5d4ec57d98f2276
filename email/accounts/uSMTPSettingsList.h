#pragma once

#include "email/accounts/uSMTPData.h"

#include <QList>

#include <optional>

namespace harbane::email {

/// What a provider preset fills in.
struct TProviderPreset
{
    QString Host;
    int Port = 25;
    int AuthType = 0;
    /// 3 lies outside the editor's choices and selects none.
    int SSLMode = 3;
};

/// One row of the account manager's list.
struct TAccountRow
{
    QString Default;
    QString Name;
    QString Host;
    QString Email;
    int ID = 0;
};

/// The user's mail accounts, kept in tolmEmailSettings.dat of the maker's settings folder.
///
/// Every change is saved at once, and after each save an account's ID is its position.
class TSMTPSettingsList
{
public:
    /// The folder holds the account file and the provider presets, tolmServerDefaults.ini.
    explicit TSMTPSettingsList(const QString& folder);

    /// Reads the account file. A missing file gives an empty list; one that cannot be read gives an empty list too,
    /// and LoadFault() says so. That file is kept beside the next save, as tolmEmailSettings.dat.bad.
    void Initialize();
    /// Empty while the file could be read.
    const QString& LoadFault() const { return FLoadFault; }

    int GetCount() const { return int(FAccounts.size()); }
    const QList<TSMTPData>& Accounts() const { return FAccounts; }
    std::optional<TSMTPData> GetSettings(int id) const;
    /// The first account marked as the default.
    std::optional<TSMTPData> GetDefaultSettings() const;
    QString GetDefaultEmail() const;

    QList<TAccountRow> ListRows() const;
    /// Each account's address, with its ID.
    QList<std::pair<QString, int>> ComboItems() const;

    // These save the file, and throw EFileError when they cannot; the list then holds the change all the same.
    void SaveNewSettings(const TSMTPData& account);
    /// Replaces the account whose ID the given one has.
    void UpdateSettings(const TSMTPData& account);
    bool DeleteSetting(int id);
    bool SetDefault(int id);

    /// The preset of a provider, from tolmServerDefaults.ini; the defaults without it.
    TProviderPreset Preset(int service) const;

    const QString& FileName() const { return FFileName; }
    const QString& PresetFileName() const { return FPresetFileName; }

private:
    void Save();
    void ClearDefaults(const TSMTPData& account);

    QString FFileName;
    QString FPresetFileName;
    QList<TSMTPData> FAccounts;
    QString FLoadFault;
    bool FKeepUnreadable = false;
};

/// The account file's text in Windows-1252, with the login enciphered.
QByteArray AccountFileText(const QList<TSMTPData>& accounts);

} // namespace harbane::email
