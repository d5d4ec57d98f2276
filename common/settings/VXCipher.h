#pragma once

#include <QByteArray>
#include <QString>

namespace harbane {

/// Shifts each Windows-1252 byte of a text by a byte of the key. It hides a text from a glance, no more,
/// and is kept because the suite's settings files are stored with it.
class TVXVigenereCipher
{
public:
    explicit TVXVigenereCipher(const QString& key);

    QString Encode(const QString& text) const { return Shift(text, +1); }
    QString Decode(const QString& text) const { return Shift(text, -1); }

private:
    QString Shift(const QString& text, int direction) const;

    QByteArray FKey;
};

/// The keys KEY0 and KEY1 of installation.ini.
enum class TCipherKey { KioskPassword = 0, MailAccounts = 1 };

QString EncodeWithKey(const QString& text, TCipherKey key);
QString DecodeWithKey(const QString& text, TCipherKey key);

} // namespace harbane
