#pragma once

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <compare>
#include <concepts>
#include <memory>

namespace harbane::reports {

class TScriptObject;
using TScriptObjectPtr = std::shared_ptr<TScriptObject>;

enum class TValueKind { Null, Boolean, Integer, Real, Text, DateTime, Binary, Object };

/// What a field holds and an expression gives. Null reads as the empty text, 0 or False.
/// A conversion that makes no sense throws EConvertError.
class TValue
{
public:
    TValue() = default;
    template <std::same_as<bool> T>
    TValue(T value) : FKind(TValueKind::Boolean), FInteger(value)
    {
    }
    TValue(int value) : TValue(qint64(value)) {}
    TValue(qint64 value) : FKind(TValueKind::Integer), FInteger(value) {}
    TValue(double value) : FKind(TValueKind::Real), FReal(value) {}
    TValue(QString value) : FKind(TValueKind::Text), FInteger(0), FText(std::move(value)) {}
    TValue(const char* value) : TValue(QString(value)) {}
    /// An invalid date, no bytes and no object are null.
    TValue(const QDateTime& value);
    TValue(const QByteArray& value);
    TValue(TScriptObjectPtr value);

    static TValue FromVariant(const QVariant& value);
    /// A colour is the number 0x00BBGGRR; one that is invalid or transparent is -1, `clNone`.
    static TValue FromColor(const QColor& color);
    /// The date and time that lies so many days after 30 December 1899.
    static TValue FromDays(double days);

    TValueKind Kind() const { return FKind; }
    bool IsNull() const { return FKind == TValueKind::Null; }
    bool IsNumber() const { return FKind == TValueKind::Integer || FKind == TValueKind::Real; }
    bool IsText() const { return FKind == TValueKind::Text; }

    bool ToBoolean() const;
    /// Rounds half away from zero.
    qint64 ToInteger() const;
    /// A date gives its days since 30 December 1899.
    double ToReal() const;
    /// As it prints without a display format. Never throws: bytes and objects print as nothing.
    QString ToText() const;
    /// Invalid for null and for an empty text.
    QDateTime ToDateTime() const;
    /// The same reading of the clock in UTC, where every day has 24 hours: for counting and formatting.
    QDateTime ToWallClock() const;
    /// Empty unless the value is binary.
    QByteArray ToBinary() const;
    /// Empty for null.
    TScriptObjectPtr ToObject() const;
    /// Takes a number, a colour's name or "#rrggbb". Invalid for `clNone`.
    QColor ToColor() const;
    QVariant ToVariant() const;

    /// The value as a number, or null when it is none and does not read as one.
    TValue AsNumber() const;
    /// The value as a date, or null when it is none and does not read as one.
    TValue AsDateTime() const;
    /// The value as a Boolean, or null when it is none and does not read as one.
    TValue AsBoolean() const;
    /// Null, or a text of nothing but blanks.
    bool IsBlank() const;

    /// The bytes of text that the value holds.
    qint64 TextBytes() const { return FKind == TValueKind::Text ? FText.size() * 2 : 0; }

    /// Of one kind and alike. The language's looser "=" is `Compare`.
    bool operator==(const TValue& other) const;

private:
    [[noreturn]] void ThrowIsNot(const QString& what) const;

    TValueKind FKind = TValueKind::Null;
    union {
        qint64 FInteger = 0; ///< also a Boolean, and a date as wall-clock milliseconds since 30 December 1899
        double FReal;
    };
    QString FText;
    std::shared_ptr<void> FShared; ///< the bytes or the object
};

/// Orders as the language does: null is the other side's empty value, and a text that meets a number or a date is read
/// as one if it can be.
std::partial_ordering Compare(const TValue& left, const TValue& right);

} // namespace harbane::reports
