#include "common/keyboard/format/VXLayoutStream.h"

#include "common/system/VXErrors.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace harbane {
namespace {

constexpr quint8 Version = 1;

/// Variants are stored from the last to the first.
enum class TOrder { Forwards, Backwards };

class TReader
{
public:
    explicit TReader(QIODevice& device) : FStream(&device) { FStream.setByteOrder(QDataStream::LittleEndian); }

    bool Good() const { return FStream.status() == QDataStream::Ok; }

    void operator()(auto&... fields) { (Read(fields), ...); }

    void List(auto& items, TOrder order, auto transfer)
    {
        quint16 count = 0;
        for (FStream >> count; count > 0 && Good(); --count)
            transfer(items.emplace_back());
        if (order == TOrder::Backwards)
            std::ranges::reverse(items);
    }

private:
    void Read(auto& number) { FStream >> number; }

    void Read(QString& text)
    {
        quint8 bytes = 0;
        FStream >> bytes;
        text.resize(bytes / 2);
        for (QChar& character : text)
            FStream >> character;
        if (bytes % 2 != 0)
            FStream >> bytes;
    }

    QDataStream FStream;
};

class TWriter
{
public:
    explicit TWriter(QByteArray& bytes) : FStream(&bytes, QIODevice::WriteOnly)
    {
        FStream.setByteOrder(QDataStream::LittleEndian);
    }

    void operator()(const auto&... fields) { (Write(fields), ...); }

    void List(auto items, TOrder order, auto transfer)
    {
        if (order == TOrder::Backwards)
            std::ranges::reverse(items);
        FStream << static_cast<quint16>(items.size());
        std::ranges::for_each(items, transfer);
    }

private:
    void Write(const auto& number) { FStream << number; }

    void Write(const QString& text)
    {
        if (text.size() > 127)
            throw EConvertError(QString("\"%1\" is longer than 127 characters.").arg(text));
        FStream << static_cast<quint8>(text.size() * 2);
        for (const QChar character : text)
            FStream << character;
    }

    QDataStream FStream;
};

// The order of the fields, written once for both directions.

void TransferCombo(auto& io, TKeyMeaning& meaning)
{
    io.List(meaning.ComboKeys, TOrder::Forwards, [&](TKeyCodes& codes) { io(codes.Vk, codes.ScanCode); });
}

void TransferModifier(auto& io, TKeyModifier& variant)
{
    io(variant.Caption, variant.Vk, variant.ScanCode, variant.KeyImage);
    io(variant.ModifierName, variant.FontSize, variant.Language);
    io.List(variant.Languages, TOrder::Backwards, [&](TKeyLanguage& language) {
        io(language.Caption, language.Vk, language.ScanCode, language.KeyImage, language.Language);
    });
}

void TransferKey(auto& io, TVirtualKey& key)
{
    io(key.Caption, key.KeyImage, key.Vk, key.ScanCode);
    TransferCombo(io, key);
    io(key.Width, key.Height, key.LeftMargin, key.RightMargin, key.Flags, key.GroupIndex);
    io(key.ModifierName, key.PublishedName, key.FontSize);
    io.List(key.Modifiers, TOrder::Backwards, [&](TKeyModifier& variant) { TransferModifier(io, variant); });
    io.List(key.Languages, TOrder::Backwards, [&](TKeyLanguage& language) {
        io(language.Caption, language.Vk, language.ScanCode);
        TransferCombo(io, language);
        io(language.KeyImage, language.Language);
    });
}

void TransferLayout(auto& io, TVirtualKeyLayout& layout)
{
    io(layout.KeyboardName, layout.KeyboardType, layout.Width, layout.Height);
    io(layout.MinWidth, layout.MinHeight, layout.MaxWidth, layout.MaxHeight, layout.RowHeight);
    io.List(layout.Languages, TOrder::Forwards, [&](TLayoutLanguage& entry) { io(entry.Language, entry.Name); });
    io.List(layout.Keys, TOrder::Forwards, [&](TVirtualKeys& row) {
        io(row.TopMargin, row.BottomMargin);
        io.List(row.Keys, TOrder::Forwards, [&](TVirtualKey& key) { TransferKey(io, key); });
    });
}

} // namespace

TVirtualKeyLayout ReadLayout(QIODevice& stream)
{
    TReader reader(stream);
    quint8 version = 0;
    reader(version);
    if (version != Version)
        return {};

    TVirtualKeyLayout layout;
    TransferLayout(reader, layout);
    return reader.Good() ? layout : TVirtualKeyLayout();
}

QByteArray WriteLayout(TVirtualKeyLayout layout)
{
    QByteArray bytes;
    TWriter writer(bytes);
    writer(Version);
    TransferLayout(writer, layout);
    return bytes;
}

} // namespace harbane
