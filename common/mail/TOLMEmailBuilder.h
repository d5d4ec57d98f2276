#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace harbane {

enum class TEmailType { etTO, etCC, etBCC };

/// Collects a message and hands it to the e-mail client, Postwick, in a request file (.hbemail).
class TEmailBuilder
{
public:
    QString Subject;
    /// Send without showing the editor.
    bool Silent = false;

    /// The lines, joined by "|".
    QString Message() const { return FLines.join('|'); }
    /// Replaces the lines. A "|" starts a new one, as a line break does.
    void SetMessage(const QString& message);
    void AddMessageLine(const QString& line) { FLines += line; }

    void AddSingleEmail(TEmailType emailType, const QString& emailAddress);
    void AddMultipleEmails(TEmailType emailType, const QString& emailList, QChar delimiter);
    void AddAttachment(const QString& attachmentFilePath);

    /// Throws EFileError.
    void SaveEmailDataFile(const QString& filePath) const;

    /// Saves the request in the temporary folder and starts Postwick with it, without waiting.
    /// False when Postwick could not be started.
    bool Send() const;

private:
    /// The members of a JSON object, in order.
    using TMembers = QList<std::pair<QString, QString>>;

    QStringList FLines;
    std::array<TMembers, 3> FAddresses;
    TMembers FAttachments;
};

/// Opens the e-mail client's editor. The lists are separated by ";".
bool OpenEmailClient(const QString& subject, const QString& message, const QString& toList, const QString& ccList,
                     const QString& bccList, const QString& attachmentPath);
bool OpenEmailClientTo(const QString& toList);

} // namespace harbane
