/*
 * Turns a sender and a set of message values into the bytes of a MIME mail. BuildMimeMessage has
 * the addresses checked first, so a bad one stops the work before an object is made or a file is
 * read. It then fills the headers, lets SetBody nest the texts and files, and has Written turn the
 * tree into text. The headers name the To and Cc addresses, while Recipients also holds the blind
 * copies, which therefore reach the server only through the session's RCPT commands.
 */
#include "common/mail/smtp/VXMailMessage.h"

#include "common/system/VXClock.h"
#include "common/system/VXFiles.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUuid>

#include <memory>
#include <mutex>

// GLib has a member of this name.
#undef signals
#include <gmime/gmime.h>

namespace harbane {
namespace {

// Takes over the reference that a GMime constructor hands out and drops it at the end of the
// scope. What the object was added to holds a reference of its own, so the object lives on there.
template <class T>
auto Owned(T* object)
{
    return std::unique_ptr<T, decltype(&g_object_unref)>(object, &g_object_unref);
}

// Empty pieces drop out: "a; ;b;" gives "a" and "b". Duplicates stay, since the header lists are
// made from this too.
QStringList SplitAddresses(const QString& list)
{
    QStringList addresses;
    for (const QString& piece : list.split(';')) {
        if (const QString address = piece.trimmed(); !address.isEmpty())
            addresses += address;
    }
    return addresses;
}

/// A line break in a header's text would start a header of its own.
QString OneLine(QString text)
{
    // The pair goes first so that it leaves one space; character by character it would leave two.
    text.replace("\r\n", " ");
    for (QChar& character : text) {
        if (character.category() == QChar::Other_Control)
            character = ' ';
    }
    return text;
}

std::optional<QString> AddressFault(const QString& address)
{
    static const QRegularExpression form(
        R"(^[^@\s<>(),;:"\[\]\\]+@[^@\s<>(),;:"\[\]\\.]+(\.[^@\s<>(),;:"\[\]\\.]+)*$)");
    // The first test is not covered by the pattern: "$" also matches before a final line feed, and
    // the pattern lets control characters pass that are not white space.
    if (!IsSafeMailAddress(address) || !form.match(address).hasMatch())
        return QObject::tr("The address \"%1\" is not valid.").arg(OneLine(address));
    return std::nullopt;
}

// The same name is put before each address of the list. An empty list adds nothing.
void AddAddresses(GMimeMessage* message, GMimeAddressType type, const QString& list, const QString& name = {})
{
    for (const QString& address : SplitAddresses(list))
        g_mime_message_add_mailbox(message, type, qUtf8Printable(OneLine(name).trimmed()), qUtf8Printable(address));
}

void AddText(GMimeMultipart* container, const char* subtype, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const auto stream = Owned(g_mime_stream_mem_new_with_buffer(bytes.constData(), bytes.size()));
    // DEFAULT says that the bytes in the stream are not encoded yet. The encoding set on the part
    // below is applied when the message is written.
    const auto content = Owned(g_mime_data_wrapper_new_with_stream(stream.get(), GMIME_CONTENT_ENCODING_DEFAULT));
    const auto part = Owned(g_mime_part_new_with_type("text", subtype));
    g_mime_object_set_content_type_parameter(GMIME_OBJECT(part.get()), "charset", "utf-8");
    g_mime_part_set_content(part.get(), content.get());
    g_mime_part_set_content_encoding(part.get(), GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE);
    g_mime_multipart_add(container, GMIME_OBJECT(part.get()));
}

/// The container belongs to its parent.
GMimeMultipart* AddContainer(GMimeMultipart* parent, const char* subtype)
{
    GMimeMultipart* container = g_mime_multipart_new_with_subtype(subtype);
    g_mime_multipart_add(parent, GMIME_OBJECT(container));
    // The parent took its own reference when the container was added. Dropping ours leaves the
    // parent as the only owner, so the returned pointer is good for as long as the parent lives.
    g_object_unref(container);
    return container;
}

/// The file's bytes as they are, in Base64, with the type that its extension suggests.
void AddFile(GMimeMultipart* container, const QString& path, bool isInline)
{
    const QByteArray bytes = ReadFileBytes(path);
    const QString name = OneLine(QFileInfo(path).fileName());
    // Only the name is looked at, not the content: "a.pdf" gives "application" and "pdf". For an
    // unknown extension Qt answers application/octet-stream, so there are two halves in that case
    // too.
    const QStringList type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).name().split('/');
    const auto stream = Owned(g_mime_stream_mem_new_with_buffer(bytes.constData(), bytes.size()));
    const auto content = Owned(g_mime_data_wrapper_new_with_stream(stream.get(), GMIME_CONTENT_ENCODING_DEFAULT));
    const auto part = Owned(g_mime_part_new_with_type(qUtf8Printable(type.value(0)), qUtf8Printable(type.value(1))));
    g_mime_part_set_content(part.get(), content.get());
    g_mime_part_set_content_encoding(part.get(), GMIME_CONTENT_ENCODING_BASE64);
    g_mime_object_set_disposition(GMIME_OBJECT(part.get()), isInline ? "inline" : "attachment");
    g_mime_part_set_filename(part.get(), qUtf8Printable(name));
    if (isInline) {
        // The HTML finds an inline file by this ID, which is the bare name without its folder:
        // img/logo.png is shown by a reference to cid:logo.png.
        g_mime_part_set_content_id(part.get(), qUtf8Printable(name));
        g_mime_part_set_content_description(part.get(), qUtf8Printable(name));
    }
    g_mime_multipart_add(container, GMIME_OBJECT(part.get()));
}

// The parts are nested as mixed(related(alternative(plain, html), inline files), attachments). The
// inline files have to be in the same related container as the HTML that refers to them, while the
// attachments stay outside it.
void SetBody(GMimeMessage* message, const TMessageValues& values)
{
    const auto mixed = Owned(g_mime_multipart_new_with_subtype("mixed"));
    GMimeMultipart* related = AddContainer(mixed.get(), "related");
    // The type parameter names the type of the container's first part, its root. So the
    // alternatives must be added before the inline files.
    g_mime_object_set_content_type_parameter(GMIME_OBJECT(related), "type", "multipart/alternative");
    GMimeMultipart* alternatives = AddContainer(related, "alternative");
    // A mail program shows the last alternative that it can display, so the plain text has to come
    // before the HTML.
    AddText(alternatives, "plain", values.BodyText);
    AddText(alternatives, "html", values.BodyHTML);
    for (const QString& path : values.InlineFiles)
        AddFile(related, path, true);
    for (const QString& path : values.Attachments)
        AddFile(mixed.get(), path, false);
    g_mime_message_set_mime_part(message, GMIME_OBJECT(mixed.get()));
}

/// As most mail programs write it.
QString PriorityText(int priority)
{
    static const QStringList names{"1 (Highest)", "2 (High)", "3 (Normal)", "4 (Low)", "5 (Lowest)"};
    // The list counts from 0 and the header from 1: priority 2 gives "3 (Normal)". Values out of
    // range go to the nearest end, so -1 is written as highest and 9 as lowest.
    return names.value(std::clamp(priority, 0, 4));
}

QByteArray Written(GMimeMessage* message)
{
    const std::unique_ptr<GMimeFormatOptions, decltype(&g_mime_format_options_free)> format(
        g_mime_format_options_new(), &g_mime_format_options_free);
    // SMTP wants CR LF, and the session's DotStuffed finds the beginnings of lines by it.
    g_mime_format_options_set_newline_format(format.get(), GMIME_NEWLINE_FORMAT_DOS);
    const std::unique_ptr<char, decltype(&g_free)> text(g_mime_object_to_string(GMIME_OBJECT(message), format.get()),
                                                        &g_free);
    // The text is copied into the returned array before its owner frees it.
    return text.get();
}

} // namespace

QStringList TMessageValues::Recipients() const
{
    // The added separators keep the last address of one field from running into the first of the
    // next. Empty fields leave empty pieces, which SplitAddresses drops.
    QStringList recipients = SplitAddresses(TOAddress + ';' + CCAddress + ';' + BCCAddress);
    // The comparison is exact and the first occurrence stays: "A@b" and "a@b" are two recipients.
    recipients.removeDuplicates();
    return recipients;
}

// Looks at characters, not at the form: "abc" passes here and fails in AddressFault. Angle
// brackets are refused because SendMime puts the address between a pair of them. An empty address
// fails.
bool IsSafeMailAddress(const QString& address)
{
    return !address.isEmpty() && std::ranges::none_of(address, [](QChar character) {
        return character.category() == QChar::Other_Control || character == '<' || character == '>';
    });
}

void CheckMailAddresses(const TMailSender& sender, const TMessageValues& values)
{
    if (sender.Address.isEmpty())
        throw EMailAddressError(QObject::tr("The sender's address is missing."));
    // The sender is checked whole and not split, so a list with ";" fails there. An empty list of
    // recipients passes.
    for (const QString& address : QStringList{sender.Address} + values.Recipients()) {
        if (const auto fault = AddressFault(address))
            throw EMailAddressError(*fault);
    }
}

QByteArray BuildMimeMessage(const TMailSender& sender, const TMessageValues& values)
{
    CheckMailAddresses(sender, values);
    // GMime must be initialised before its first object is made. Threads that arrive together wait
    // here until one of them has done it.
    static std::once_flag initialized;
    std::call_once(initialized, g_mime_init);

    const auto owner = Owned(g_mime_message_new(true));
    GMimeMessage* message = owner.get();
    AddAddresses(message, GMIME_ADDRESS_TYPE_FROM, sender.Address, sender.Name);
    AddAddresses(message, GMIME_ADDRESS_TYPE_SENDER, sender.Address);
    AddAddresses(message, GMIME_ADDRESS_TYPE_REPLY_TO, sender.Address);
    AddAddresses(message, GMIME_ADDRESS_TYPE_TO, values.TOAddress);
    AddAddresses(message, GMIME_ADDRESS_TYPE_CC, values.CCAddress);
    g_mime_message_set_subject(message, qUtf8Printable(OneLine(values.Subject)), "utf-8");

    // The part after the last "@" becomes the right side of the Message-ID, whose left side is a
    // new UUID as 32 hexadecimal digits.
    const QString domain = sender.Address.section('@', -1).simplified();
    const std::pair<const char*, QString> headers[] = {
        {"Date", Now().toString(Qt::RFC2822Date)},
        {"Message-ID", '<' + QUuid::createUuid().toString(QUuid::Id128) + '@' + domain + '>'},
        {"X-Mailer", sender.MailAgent},
        {"X-Priority", PriorityText(values.MsgPriority)}};
    for (const auto& [name, value] : headers)
        g_mime_object_set_header(GMIME_OBJECT(message), name, qUtf8Printable(value), "utf-8");

    SetBody(message, values);
    return Written(message);
}

} // namespace harbane
