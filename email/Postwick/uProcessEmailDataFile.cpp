#include "email/Postwick/uProcessEmailDataFile.h"

#include "common/system/VXFiles.h"
#include "email/recipients/uAddressLists.h"

#include <QStringDecoder>

#include <nlohmann/json.hpp>

namespace harbane::email {
namespace {

using TJson = nlohmann::json;

/// Walks the request as it is parsed, so that members keep their order and a name given twice counts twice, which
/// a parsed object would not allow. Values are taken as text.
class TRequestReader : public nlohmann::json_sax<TJson>
{
public:
    explicit TRequestReader(TEmailMessage& message) : FMessage(message) {}

    bool IsObject() const { return FIsObject; }

    bool null() override { return Value({}); }
    bool boolean(bool value) override { return Value(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return Value(QString::number(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Value(QString::number(value)); }
    bool number_float(number_float_t, const string_t& text) override { return Value(QString::fromStdString(text)); }
    bool string(string_t& value) override { return Value(QString::fromStdString(value)); }
    bool binary(binary_t&) override { return Value({}); }

    bool start_object(std::size_t) override
    {
        if (FDepth == 0)
            FIsObject = true;
        ++FDepth;
        return true;
    }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override
    {
        // A top level that is an array is no request; its values must not be read as one.
        if (FDepth == 0)
            return false;
        ++FDepth;
        return true;
    }
    bool end_array() override { return Leave(); }
    bool key(string_t& name) override
    {
        if (FDepth == 1)
            FMember = QString::fromStdString(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
    {
        FIsObject = false;
        return false;
    }

private:
    bool Leave()
    {
        --FDepth;
        return true;
    }

    /// A member of the top level, or a member of an object in one of its arrays.
    bool Value(const QString& value)
    {
        if (FDepth == 0)
            return false;
        if (FDepth == 1) {
            if (FMember == "Subject")
                FMessage.Subject = value;
            else if (FMember == "Silent")
                FMessage.SendSilent = std::abs(value.trimmed().toInt());
        } else if (FDepth == 3) {
            if (FMember == "Message")
                FMessage.Message += value;
            else if (FMember == "Attachments" && !value.trimmed().isEmpty())
                FMessage.AttachmentList += value;
            else if (QStringList* list = AddressListOf(FMember))
                *list += SplitAddresses(value);
        }
        return true;
    }

    QStringList* AddressListOf(const QString& member)
    {
        if (member == "TO")
            return &FMessage.ToList;
        if (member == "CC")
            return &FMessage.CCList;
        if (member == "BCC")
            return &FMessage.BCCList;
        return nullptr;
    }

    TEmailMessage& FMessage;
    int FDepth = 0;
    bool FIsObject = false;
    QString FMember;
};

/// UTF-8, unless a byte-order mark says otherwise.
QByteArray AsUtf8(const QByteArray& bytes)
{
    const auto encoding = QStringConverter::encodingForData(bytes);
    if (!encoding || *encoding == QStringConverter::Utf8)
        return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
    QStringDecoder decoder(*encoding);
    return QString(decoder(bytes)).toUtf8();
}

} // namespace

void ReadEmailDataFile(TEmailMessage& message, const QString& fileName)
{
    if (fileName == "999")
        return;
    const QByteArray text = AsUtf8(ReadFileBytes(fileName));

    TEmailMessage read;
    TRequestReader reader(read);
    const bool parsed = TJson::sax_parse(text.constData(), text.constData() + text.size(), &reader);
    if (!parsed || !reader.IsObject())
        throw ERequestError(QObject::tr("The email request could not be read."));

    read.BodyHTML = JoinLines(read.Message);
    read.BodyTXT = read.BodyHTML;
    message = read;
}

} // namespace harbane::email
