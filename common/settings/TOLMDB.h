#pragma once

#include <QString>

namespace harbane {

/// The section that names the membership database.
inline const QString HB8DatabaseSection = "HB8DATABASE";

/// One section of tolmdb.ini, the file from which every program of the suite learns where its database is.
struct TTOLMDBSettings
{
    TTOLMDBSettings() = default;
    explicit TTOLMDBSettings(const QString& section);

    static QString FileName();

    /// Returns Loaded().
    bool LoadDBSettings(const QString& section);
    /// Leaves every other key of the section alone. Throws EError.
    void SaveDBSettings(const QString& section) const;
    /// Keeps the back end and the section.
    void ClearSettings();

    /// Whether the settings say enough to try a connection.
    bool Loaded() const;

    bool Saved = false;
    bool RDBMS = false; ///< a hosted MySQL database, not a local file
    QString DBServer;
    int DBPort = 0;     ///< 0 for the server's usual one; only the hosted-database library stores it
    QString DBDatabase; ///< the file's path, or the hosted database's name
    QString DBUsername;
    QString DBPassword;
    QString DBINISettingsSection;
};

} // namespace harbane
