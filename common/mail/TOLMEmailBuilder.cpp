#include "common/mail/TOLMEmailBuilder.h"

#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "common/system/VXShell.h"
#include "common/text/VXEncoding.h"
#include "common/text/VXIdentifiers.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace harbane {
namespace {

using enum TEmailType;

/// A name that is given again keeps its place and takes the new value.
void SetMember(QList<std::pair<QString, QString>>& members, const QString& name, const QString& value)
{
    const auto member = std::ranges::find(members, name, &std::pair<QString, QString>::first);
    if (member == members.end())
        members.emplaceBack(name, value);
    else
        member->second = value;
}

QByteArray ArrayOfOneObject(const QList<std::pair<QString, QString>>& members)
{
    QByteArrayList texts;
    for (const auto& [name, value] : members)
        texts += JsonString(name) + ':' + JsonString(value);
    return "[{" + texts.join(',') + "}]";
}

} // namespace

void TEmailBuilder::SetMessage(const QString& message)
{
    static const QRegularExpression lineBreak("\r\n|[\r\n|]");
    FLines = message.isEmpty() ? QStringList() : message.split(lineBreak);
}

void TEmailBuilder::AddSingleEmail(TEmailType emailType, const QString& emailAddress)
{
    SetMember(FAddresses.at(qToUnderlying(emailType)), emailAddress, emailAddress);
}

void TEmailBuilder::AddMultipleEmails(TEmailType emailType, const QString& emailList, QChar delimiter)
{
    if (emailList.isEmpty())
        return;
    for (const QString& address : emailList.split(delimiter))
        AddSingleEmail(emailType, address);
}

void TEmailBuilder::AddAttachment(const QString& attachmentFilePath)
{
    // Files of one name from two folders are two attachments, but an object can have the name only once.
    const QString fileName = QFileInfo(attachmentFilePath).fileName();
    const bool taken = std::ranges::any_of(FAttachments, [&](const auto& attachment) {
        return attachment.first == fileName && attachment.second != attachmentFilePath;
    });
    SetMember(FAttachments, taken ? attachmentFilePath : fileName, attachmentFilePath);
}

void TEmailBuilder::SaveEmailDataFile(const QString& filePath) const
{
    TMembers lines;
    for (const QString& line : FLines)
        lines.emplaceBack(QString::number(lines.size() + 1), line);

    const QByteArrayList members{
        R"("Subject":)" + JsonString(Subject),
        R"("Message":)" + ArrayOfOneObject(lines),
        R"("TO":)" + ArrayOfOneObject(FAddresses[qToUnderlying(etTO)]),
        R"("CC":)" + ArrayOfOneObject(FAddresses[qToUnderlying(etCC)]),
        R"("BCC":)" + ArrayOfOneObject(FAddresses[qToUnderlying(etBCC)]),
        R"("Attachments":)" + ArrayOfOneObject(FAttachments),
        R"("Silent":)" + JsonString(Silent ? "-1" : "0"),
    };
    WriteFileAtomically(filePath, '{' + members.join(',') + '}', TFileAccess::OwnerOnly);
}

bool TEmailBuilder::Send() const
{
    const QString request = MakeTempFileName(".hbemail");
    SaveEmailDataFile(request);
    return StartProgram(ProgramFile("Postwick"), {QFileInfo(request).absoluteFilePath()});
}

bool OpenEmailClient(const QString& subject, const QString& message, const QString& toList, const QString& ccList,
                     const QString& bccList, const QString& attachmentPath)
{
    TEmailBuilder email;
    email.Subject = subject;
    email.SetMessage(message);
    email.AddMultipleEmails(etTO, toList, ';');
    email.AddMultipleEmails(etCC, ccList, ';');
    email.AddMultipleEmails(etBCC, bccList, ';');
    email.AddAttachment(attachmentPath);
    return email.Send();
}

bool OpenEmailClientTo(const QString& toList)
{
    TEmailBuilder email;
    email.AddMultipleEmails(etTO, toList, ';');
    return email.Send();
}

} // namespace harbane
