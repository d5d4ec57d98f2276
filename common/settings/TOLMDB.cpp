/*
 * Keeps the settings of a database connection as named sections of one INI file. Server name, user
 * name and password pass through a cipher on their way in and out and are used only when RDBMS is
 * set; the database name stays plain text. Loading ends with Loaded, which tells whether the
 * required settings are filled in.
 */
#include "common/settings/TOLMDB.h"

#include "common/settings/VXIniFile.h"
#include "common/settings/VXPasswordCipher.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"

namespace harbane {
namespace {

QString Encipher(const QString& text)
{
    return CipherString(text, TCipherForm::Base64OfHex, TCipherDirection::Encrypt);
}

QString Decipher(const QString& text)
{
    return CipherString(text, TCipherForm::Base64OfHex, TCipherDirection::Decrypt);
}

} // namespace

TTOLMDBSettings::TTOLMDBSettings(const QString& section)
{
    if (!section.isEmpty())
        LoadDBSettings(section);
}

QString TTOLMDBSettings::FileName()
{
    return MakerSettingsFolder() + "tolmdb.ini";
}

bool TTOLMDBSettings::LoadDBSettings(const QString& section)
{
    // Without this, a section with RDBMS off would keep the account of the section loaded before.
    ClearSettings();
    DBINISettingsSection = section;

    const TIniFile file(FileName());
    Saved = file.ReadBool(section, "SAVED");
    RDBMS = file.ReadBool(section, "RDBMS");
    // CURRENT_DB wins, and DB counts only when that gives nothing.
    DBDatabase = file.ReadString(section, "CURRENT_DB");
    if (DBDatabase.isEmpty())
        DBDatabase = file.ReadString(section, "DB");

    if (RDBMS) {
        DBServer = Decipher(file.ReadString(section, "SERVER_NAME"));
        DBUsername = Decipher(file.ReadString(section, "USER_NAME"));
        DBPassword = Decipher(file.ReadString(section, "PASSWORD"));
        // toUShort gives 0 for text that is no number or is above 65535, so "70000" becomes 0.
        DBPort = file.ReadString(section, "PORT").toUShort();
    }
    return Loaded();
}

void TTOLMDBSettings::SaveDBSettings(const QString& section) const
{
    CreatePrivateFolder(MakerSettingsFolder());
    TIniFile::Update(FileName(), [&](TIniFile& file) {
        file.WriteBool(section, "SAVED", true);
        file.WriteBool(section, "RDBMS", RDBMS);
        file.WriteString(section, "DB", DBDatabase);
        file.WriteString(section, "CURRENT_DB", DBDatabase);
        if (RDBMS) {
            file.WriteString(section, "SERVER_NAME", Encipher(DBServer));
            file.WriteString(section, "USER_NAME", Encipher(DBUsername));
            file.WriteString(section, "PASSWORD", Encipher(DBPassword));
        }
    });
}

void TTOLMDBSettings::ClearSettings()
{
    Saved = false;
    DBPort = 0;
    for (QString* text : {&DBServer, &DBDatabase, &DBUsername, &DBPassword})
        text->clear();
}

bool TTOLMDBSettings::Loaded() const
{
    // A database name alone is enough when RDBMS is off; when it is on, an empty password, for
    // one, makes the result false. The port is not looked at.
    const bool hasAccount = !DBServer.isEmpty() && !DBUsername.isEmpty() && !DBPassword.isEmpty();
    return !DBDatabase.isEmpty() && (!RDBMS || hasAccount);
}

} // namespace harbane
