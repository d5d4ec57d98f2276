/*
 * Holds one value of a script and converts it between kinds. The As... methods answer null where a
 * value does not read as the kind asked for; most To... methods build on them, turn blanks into 0,
 * False or an invalid date, and report other failures through ThrowIsNot. Numbers, Booleans and
 * dates share one union, so FKind decides which member may be read. Dates count wall-clock
 * milliseconds and are worked on in UTC, so daylight saving does not shift them.
 */
#include "reports/engine/script/uValue.h"

#include "common/system/VXErrors.h"
#include "common/text/VXDates.h"
#include "common/text/VXGraphics.h"

#include <QObject>

#include <cmath>

namespace harbane::reports {
namespace {

constexpr qint64 MillisecondsPerDay = 86'400'000;
constexpr double FirstDay = -693'593; // 1 January of the year 1
// An exclusive bound: 31 December 9999 is day 2,958,465, and every time on that day lies below it.
constexpr double LastDay = 2'958'466; // the end of the year 9999
constexpr qint64 NoColor = -1;
/// No longer text is a number or a date, which spares the parsers a huge one.
constexpr qsizetype LongestLiteral = 64;

const QDate DayZero(1899, 12, 30);

/// Also as the membership tables store one.
QDateTime ParseDateTime(const QString& text)
{
    if (const QDateTime value = SafeStrToDateTime(text); value.isValid())
        return value;
    // The stored forms are told apart by length alone: 8 characters are a date at midnight, 14 add
    // the time, so a text ending in "093000" means 9:30.
    if (text.size() != 8 && text.size() != 14)
        return {};
    const QTime time = text.size() == 8 ? QTime(0, 0) : QTime::fromString(text.sliced(8), u"hhmmss");
    return time.isValid() ? QDateTime(ParseDBDate(text.first(8)), time, Qt::UTC) : QDateTime();
}

} // namespace

TValue::TValue(const QDateTime& value)
{
    if (!value.isValid())
        return;
    FKind = TValueKind::DateTime;
    // Takes the date and time as they read, whatever their time zone. 6:00 on 1 January 1900 is 2
    // days and 21,600,000 ms, which makes 194,400,000; moments before day zero are negative.
    FInteger = DayZero.daysTo(value.date()) * MillisecondsPerDay + value.time().msecsSinceStartOfDay();
}

TValue::TValue(const QByteArray& value)
{
    if (value.isEmpty())
        return;
    FKind = TValueKind::Binary;
    // A shared_ptr<void> made this way still remembers how to delete a QByteArray. Copies of the
    // value share the bytes.
    FShared = std::make_shared<QByteArray>(value);
}

// FKind is declared before FShared and so is set first; in the other order the test would see a
// pointer that was already moved from.
TValue::TValue(TScriptObjectPtr value) : FKind(value ? TValueKind::Object : TValueKind::Null), FShared(std::move(value))
{
}

TValue TValue::FromVariant(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::Float:
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QDate:
        return value.toDate().startOfDay(Qt::UTC);
    // A time alone lies on day zero, which is how ToText recognizes it.
    case QMetaType::QTime:
        return QDateTime(DayZero, value.toTime(), Qt::UTC);
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QByteArray:
        return value.toByteArray();
    case QMetaType::QColor:
        return FromColor(value.value<QColor>());
    default:
        return value.toString();
    }
}

TValue TValue::FromColor(const QColor& color)
{
    return color.isValid() && color.alpha() != 0 ? qint64(ColorToStored(color)) : NoColor;
}

TValue TValue::FromDays(double days)
{
    // Phrased as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(days >= FirstDay && days < LastDay))
        throw EConvertError(QObject::tr("The date lies outside the years 1 to 9999."));
    // 1.5 days become 129,600,000 ms, noon on 31 December 1899. The constructor makes an Integer,
    // so the kind is corrected afterwards.
    TValue value(qint64(std::llround(days * MillisecondsPerDay)));
    value.FKind = TValueKind::DateTime;
    return value;
}

TValue TValue::AsNumber() const
{
    switch (FKind) {
    case TValueKind::Integer:
    case TValueKind::Real:
        return *this;
    case TValueKind::Boolean:
        return FInteger;
    case TValueKind::DateTime:
        return double(FInteger) / MillisecondsPerDay;
    case TValueKind::Text: {
        bool ok = false;
        // Whole numbers are tried first because a double would lose digits of those beyond 2^53.
        if (const qint64 integer = FText.toLongLong(&ok); ok)
            return integer;
        const double real = FText.toDouble(&ok);
        // Texts such as "inf" and "nan" parse as doubles but do not count as numbers here.
        return ok && std::isfinite(real) ? TValue(real) : TValue();
    }
    default:
        return {};
    }
}

TValue TValue::AsDateTime() const
{
    if (FKind == TValueKind::DateTime)
        return *this;
    // The range is tested beforehand so that FromDays cannot throw: a number out of range gives
    // null.
    if (IsNumber())
        return ToReal() >= FirstDay && ToReal() < LastDay ? FromDays(ToReal()) : TValue();
    return IsText() && FText.size() <= LongestLiteral ? TValue(ParseDateTime(FText.trimmed())) : TValue();
}

TValue TValue::AsBoolean() const
{
    // Numeric texts are settled here, before the words: "0" is False and "0.5" is True. AsNumber
    // returns an Integer, a Real or null, so ToReal does not come back to this method.
    if (const TValue number = AsNumber(); !number.IsNull())
        return number.ToReal() != 0;
    if (!IsText() || FText.size() > LongestLiteral)
        return {};
    const QString word = FText.trimmed().toLower();
    if (word == u"true" || word == u"t" || word == u"yes" || word == u"y")
        return true;
    if (word == u"false" || word == u"f" || word == u"no" || word == u"n")
        return false;
    return {};
}

bool TValue::IsBlank() const
{
    return IsNull() || (IsText() && QStringView(FText).trimmed().isEmpty());
}

bool TValue::ToBoolean() const
{
    if (FKind == TValueKind::Boolean)
        return FInteger != 0;
    const TValue flag = AsBoolean();
    if (flag.IsNull() && !IsBlank())
        ThrowIsNot(QObject::tr("True or False"));
    // For a blank the flag is null, and its FInteger is 0, which gives False.
    return flag.FInteger != 0;
}

qint64 TValue::ToInteger() const
{
    if (FKind == TValueKind::Integer)
        return FInteger;
    // Whole numbers skip the detour through double, which would round large ones.
    if (const TValue number = AsNumber(); number.FKind == TValueKind::Integer)
        return number.FInteger;
    const double real = ToReal();
    // Outside this range, and for NaN, the result of llround is unspecified. A date passes through
    // here too: noon on 1 January 1900 is 2.5 and gives 3.
    if (!(std::abs(real) < 0x1p63))
        ThrowIsNot(QObject::tr("in the range of whole numbers"));
    return std::llround(real);
}

double TValue::ToReal() const
{
    if (IsNumber())
        return FKind == TValueKind::Real ? FReal : double(FInteger);
    if (IsBlank())
        return 0;
    const TValue number = AsNumber();
    if (number.IsNull())
        ThrowIsNot(QObject::tr("a number"));
    return number.ToReal();
}

QString TValue::ToText() const
{
    switch (FKind) {
    case TValueKind::Text:
        return FText;
    case TValueKind::Boolean:
        return FInteger != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case TValueKind::Integer:
        return QString::number(FInteger);
    case TValueKind::Real:
        // The comparison turns negative zero into plain 0, and 15 digits hide binary rounding, so
        // 0.1 + 0.2 prints as 0.3.
        return QString::number(FReal == 0 ? 0.0 : FReal, 'g', 15);
    case TValueKind::DateTime:
        // A moment on day zero prints as a time only. Other dates show their time unless it is
        // midnight, where the remainder is 0 before day zero too.
        if (FInteger >= 0 && FInteger < MillisecondsPerDay)
            return SafeFormatDateTime("h:nn:ss ampm", ToWallClock());
        return SafeFormatDateTime(FInteger % MillisecondsPerDay == 0 ? "mm/dd/yyyy" : "mm/dd/yyyy h:nn:ss ampm",
                                  ToWallClock());
    default:
        return {};
    }
}

QDateTime TValue::ToWallClock() const
{
    if (IsBlank())
        return {};
    const TValue date = AsDateTime();
    if (date.IsNull())
        ThrowIsNot(QObject::tr("a date"));
    return DayZero.startOfDay(Qt::UTC).addMSecs(date.FInteger);
}

QDateTime TValue::ToDateTime() const
{
    const QDateTime wallClock = ToWallClock();
    // Without a time zone given, QDateTime takes the local one, so 9:30 stays 9:30 instead of
    // being converted.
    const QDateTime local(wallClock.date(), wallClock.time());
    // The hour that is skipped in spring has no local time.
    return local.isValid() && local.time() == wallClock.time() ? local : wallClock;
}

QByteArray TValue::ToBinary() const
{
    return FKind == TValueKind::Binary ? *static_cast<const QByteArray*>(FShared.get()) : QByteArray();
}

TScriptObjectPtr TValue::ToObject() const
{
    if (!IsNull() && FKind != TValueKind::Object)
        ThrowIsNot(QObject::tr("an object"));
    // Null has an empty FShared, so the cast gives an empty pointer.
    return std::static_pointer_cast<TScriptObject>(FShared);
}

QColor TValue::ToColor() const
{
    if (IsBlank() || (IsNumber() && ToInteger() == NoColor) || FText.compare(u"clNone", Qt::CaseInsensitive) == 0)
        return {};
    // A number arrives here as its decimal text and takes the same way as a colour's name.
    const QColor color = FText.startsWith('#') ? QColor(FText) : SafeStringToColor(ToText(), {});
    if (!color.isValid())
        ThrowIsNot(QObject::tr("a color"));
    return color;
}

QVariant TValue::ToVariant() const
{
    switch (FKind) {
    case TValueKind::Boolean:
        return ToBoolean();
    case TValueKind::Integer:
        return FInteger;
    case TValueKind::Real:
        return FReal;
    case TValueKind::Text:
        return FText;
    case TValueKind::DateTime:
        return ToDateTime();
    case TValueKind::Binary:
        return ToBinary();
    default:
        return {};
    }
}

bool TValue::operator==(const TValue& other) const
{
    // Integer 1 and Real 1.0 are therefore different here.
    if (FKind != other.FKind)
        return false;
    if (FKind == TValueKind::Real)
        return FReal == other.FReal;
    // Equal bytes may sit in separate buffers, so the contents are compared and not the pointers.
    if (FKind == TValueKind::Binary)
        return ToBinary() == other.ToBinary();
    // Members that a kind does not use keep their defaults, so all three can be compared whatever
    // the kind.
    return FInteger == other.FInteger && FText == other.FText && FShared == other.FShared;
}

void TValue::ThrowIsNot(const QString& what) const
{
    // ToText gives nothing for these kinds, so the other message would quote an empty value.
    if (FShared)
        throw EConvertError(QObject::tr("An object or a binary value is not %1.").arg(what));
    // Both arguments go in with one call, so that a "%2" inside the quoted value is not filled in
    // itself.
    throw EConvertError(QObject::tr("'%1' is not %2.").arg(ToText().left(LongestLiteral), what));
}

} // namespace harbane::reports
