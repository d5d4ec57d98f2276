#include "email/accounts/uSMTPSettingsList.h"

#include "common/settings/VXCipher.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXCodePage.h"
#include "common/system/VXFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

namespace harbane::email {
namespace {

/// A JSON string that survives the code page: what Windows-1252 lacks is written as an escape.
QString JsonText(const QString& text)
{
    QString json = "\"";
    for (const QChar character : text) {
        if (character == '"' || character == '\\')
            json += QString('\\') + character;
        else if (character.unicode() < 0x20 || !FitsAnsi(QStringView(&character, 1)))
            json += QString("\\u%1").arg(character.unicode(), 4, 16, QChar('0'));
        else
            json += character;
    }
    return json + '"';
}

/// The machine's code page, unless a byte-order mark says otherwise.
QString DecodeAccountFile(const QByteArray& bytes)
{
    if (const auto encoding = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*encoding);
        return decoder(bytes);
    }
    return FromAnsi(bytes);
}

TSMTPData AccountFrom(const QJsonObject& object)
{
    const auto number = [&](const char* member) { return object[member].toVariant().toInt(); };
    const auto text = [&](const char* member) { return object[member].toVariant().toString(); };
    TSMTPData account;
    account.ID = number("id");
    account.Name = text("name");
    account.Default = number("default");
    account.Host = text("host");
    account.Email = text("email");
    account.Port = number("port");
    account.Username = DecodeWithKey(text("username"), TCipherKey::MailAccounts);
    account.Password = DecodeWithKey(text("password"), TCipherKey::MailAccounts);
    account.AuthType = number("auth");
    account.SSLMode = number("sslmode");
    account.Service = number("service");
    account.MsgPriority = number("msgpri");
    return account;
}

} // namespace

QString DefaultFlagText(int flag)
{
    if (flag == 1)
        return QObject::tr("Yes");
    if (flag == 0)
        return QObject::tr("No");
    return QString::number(flag);
}

QByteArray AccountFileText(const QList<TSMTPData>& accounts)
{
    QStringList objects;
    for (qsizetype position = 0; position < accounts.size(); ++position) {
        const TSMTPData& account = accounts[position];
        const QStringList members{
            "\"id\":" + QString::number(position),
            "\"name\":" + JsonText(account.Name),
            "\"default\":" + QString::number(account.Default),
            "\"host\":" + JsonText(account.Host),
            "\"email\":" + JsonText(account.Email),
            "\"port\":" + QString::number(account.Port),
            "\"username\":" + JsonText(EncodeWithKey(account.Username, TCipherKey::MailAccounts)),
            "\"password\":" + JsonText(EncodeWithKey(account.Password, TCipherKey::MailAccounts)),
            "\"auth\":" + QString::number(account.AuthType),
            "\"sslmode\":" + QString::number(account.SSLMode),
            "\"service\":" + QString::number(account.Service),
            "\"msgpri\":" + QString::number(account.MsgPriority),
        };
        objects += '{' + members.join(',') + '}';
    }
    return ToAnsi(QString("{\"settings\":[%1]}").arg(objects.join(',')));
}

TSMTPSettingsList::TSMTPSettingsList(const QString& folder)
    : FFileName(folder + "tolmEmailSettings.dat"), FPresetFileName(folder + "tolmServerDefaults.ini")
{
}

void TSMTPSettingsList::Initialize()
{
    if (!QFile::exists(FFileName))
        return;
    FAccounts.clear();
    FLoadFault.clear();
    FKeepUnreadable = false;

    QJsonParseError error;
    QJsonDocument document;
    try {
        document = QJsonDocument::fromJson(DecodeAccountFile(ReadFileBytes(FFileName)).toUtf8(), &error);
    } catch (const EFileError&) {
        error.error = QJsonParseError::IllegalValue;
    }
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        FLoadFault = QObject::tr("The email account file could not be read.");
        FKeepUnreadable = true;
        return;
    }
    for (const QJsonValue& element : document.object()["settings"].toArray())
        FAccounts += AccountFrom(element.toObject());
}

std::optional<TSMTPData> TSMTPSettingsList::GetSettings(int id) const
{
    const auto account = std::ranges::find(FAccounts, id, &TSMTPData::ID);
    return account == FAccounts.end() ? std::nullopt : std::optional(*account);
}

std::optional<TSMTPData> TSMTPSettingsList::GetDefaultSettings() const
{
    const auto account = std::ranges::find(FAccounts, 1, &TSMTPData::Default);
    return account == FAccounts.end() ? std::nullopt : std::optional(*account);
}

QString TSMTPSettingsList::GetDefaultEmail() const
{
    const auto account = GetDefaultSettings();
    return account ? account->Email : QString();
}

QList<TAccountRow> TSMTPSettingsList::ListRows() const
{
    QList<TAccountRow> rows;
    for (const TSMTPData& account : FAccounts)
        rows += {DefaultFlagText(account.Default), account.Name, account.Host, account.Email, account.ID};
    return rows;
}

QList<std::pair<QString, int>> TSMTPSettingsList::ComboItems() const
{
    QList<std::pair<QString, int>> items;
    for (const TSMTPData& account : FAccounts)
        items.emplaceBack(account.Email, account.ID);
    return items;
}

void TSMTPSettingsList::ClearDefaults(const TSMTPData& account)
{
    if (account.Default == 1) {
        for (TSMTPData& other : FAccounts)
            other.Default = 0;
    }
}

void TSMTPSettingsList::SaveNewSettings(const TSMTPData& account)
{
    ClearDefaults(account);
    FAccounts += account;
    Save();
}

void TSMTPSettingsList::UpdateSettings(const TSMTPData& account)
{
    const auto target = std::ranges::find(FAccounts, account.ID, &TSMTPData::ID);
    if (target == FAccounts.end())
        return;
    ClearDefaults(account);
    *target = account;
    Save();
}

bool TSMTPSettingsList::DeleteSetting(int id)
{
    const auto target = std::ranges::find(FAccounts, id, &TSMTPData::ID);
    if (target == FAccounts.end())
        return false;
    FAccounts.erase(target);
    Save();
    return true;
}

bool TSMTPSettingsList::SetDefault(int id)
{
    const auto target = std::ranges::find(FAccounts, id, &TSMTPData::ID);
    if (target == FAccounts.end())
        return false;
    for (TSMTPData& account : FAccounts)
        account.Default = 0;
    target->Default = 1;
    Save();
    return true;
}

void TSMTPSettingsList::Save()
{
    for (qsizetype position = 0; position < FAccounts.size(); ++position)
        FAccounts[position].ID = int(position);

    CreatePrivateFolder(QFileInfo(FFileName).absolutePath());
    if (FKeepUnreadable) {
        WriteFileAtomically(FFileName + ".bad", ReadFileBytes(FFileName), TFileAccess::OwnerOnly);
        FKeepUnreadable = false;
    }
    WriteFileAtomically(FFileName, AccountFileText(FAccounts), TFileAccess::OwnerOnly);
}

TProviderPreset TSMTPSettingsList::Preset(int service) const
{
    static const QStringList sections{"GMAIL", "YAHOO", "AOL", "OUTLOOK365", "USER"};
    const QString section = service >= 1 && service <= 5 ? sections[service - 1] : QString();
    const TIniFile presets(FPresetFileName);
    return {.Host = presets.ReadString(section, "HOST"),
            .Port = presets.ReadInteger(section, "PORT", 25),
            .AuthType = presets.ReadInteger(section, "AUTH", 0),
            .SSLMode = presets.ReadInteger(section, "SSLMODE", 3)};
}

} // namespace harbane::email
