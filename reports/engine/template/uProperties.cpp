/*
 * Checks and converts property values, writes them as text, and gives objects access to their
 * properties by name. A write goes from SetProperty or SetProperties through TProperty::Write to
 * Checked, which calls the converter for the property's type, and only a converted value reaches
 * Store. An invalid variant is the converters' sign of refusal, and Checked turns it into an
 * exception.
 */
#include "reports/engine/template/uProperties.h"

#include "common/text/VXStrings.h"

#include <QColor>
#include <QLocale>

#include <cmath>

namespace harbane::reports {

namespace {

const QString NoColor = QStringLiteral("none");

// Each gives an invalid variant for a value that does not suit.

QVariant AsBoolean(const QVariant& value)
{
    // A bool variant also becomes "true" or "false" as text. The match is exact, so "True" and "1"
    // are refused.
    const QString text = value.toString();
    return text == u"true" || text == u"false" ? QVariant(text == u"true") : QVariant();
}

QVariant AsNumber(const TProperty& property, const QVariant& value)
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    // The negated test also refuses NaN, for which both comparisons are false.
    if (!isNumber || !(number >= property.Minimum && number <= property.Maximum))
        return {};
    if (property.Type != TPropertyType::Integer)
        return number;

    // For an Integer, "9" and 9.0 give 9, while 9.5 is refused.
    const bool offered = property.Choices.isEmpty() || property.Choices.contains(QString::number(number));
    return offered && number == std::trunc(number) ? QVariant(int(number)) : QVariant();
}

QVariant AsColor(const QVariant& value)
{
    // A variant that holds an invalid QColor is itself valid, so "no colour" passes Checked here
    // and as "none" below.
    if (value.typeId() == QMetaType::QColor)
        return value;
    const QColor color = QColor::fromString(value.toString());
    return color.isValid() || value.toString() == NoColor ? QVariant(color) : QVariant();
}

// Returns the spelling from Choices, not the caller's, because FromVariant looks up enum names
// exactly.
QVariant AsChoice(const TProperty& property, const QVariant& value)
{
    for (const QString& choice : property.Choices)
        if (SameText(choice, value.toString()))
            return choice;
    return {};
}

QVariant Converted(const TProperty& property, const QVariant& value)
{
    switch (property.Type) {
    case TPropertyType::Boolean:
        return AsBoolean(value);
    case TPropertyType::Integer:
    case TPropertyType::Real:
    case TPropertyType::Length:
        return AsNumber(property, value);
    case TPropertyType::Color:
        return AsColor(value);
    case TPropertyType::Choice:
        return AsChoice(property, value);
    case TPropertyType::Picture:
        return value.metaType() == QMetaType::fromType<TPicture>() ? value : QVariant();
    case TPropertyType::List:
        // Only the outer type is tested here. The items are checked one by one when FromVariant
        // passes them to SetProperties.
        return value.typeId() == QMetaType::QVariantList ? value : QVariant();
    default:
        // Even an empty string makes a valid variant, so the text types refuse nothing.
        return value.toString();
    }
}

} // namespace

QVariant TProperty::Checked(const QVariant& value) const
{
    QVariant converted = Converted(*this, value);
    if (!converted.isValid())
        throw EConvertError(tr("\"%1\" is not a possible value for %2.").arg(value.toString().left(60), Name));
    return converted;
}

QString TProperty::ToText(const QVariant& value) const
{
    // The shortest digits that read back as the same number, without an exponent.
    if (Type == TPropertyType::Real || Type == TPropertyType::Length)
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    if (Type != TPropertyType::Color)
        return value.toString();

    // Opaque red gives "#FF0000", and with an alpha of 128 "#80FF0000". "none" must stay in lower
    // case, as AsColor compares it exactly.
    const auto color = value.value<QColor>();
    return color.isValid() ? color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toUpper() : NoColor;
}

const TProperty* TKind::Find(QStringView name) const
{
    const auto found = std::ranges::find_if(Properties, [name](const TProperty& property) {
        return property.Name.size() == name.size() && SameText(property.Name, name);
    });
    return found == Properties.end() ? nullptr : &*found;
}

const TProperty& TKind::Named(const QString& name) const
{
    if (const TProperty* property = Find(name))
        return *property;
    throw EError(TProperty::tr("%1 has no property \"%2\".").arg(Name, name));
}

QVariant TPersistent::Property(const QString& name) const
{
    return Kind().Named(name).Read(*this);
}

void TPersistent::SetProperty(const QString& name, const QVariant& value)
{
    Kind().Named(name).Write(*this, value);
}

// The map sorts by name and so loses the order of the table.
QVariantMap TPersistent::Properties() const
{
    QVariantMap values;
    for (const TProperty& property : Kind().Properties)
        values.insert(property.Name, property.Read(*this));
    return values;
}

void TPersistent::SetProperties(const QVariantMap& values)
{
    // Walks the table, not the map, to store values in declared order. Names the table lacks are
    // ignored, and properties the map lacks keep their values. Keys must match in case. A refused
    // value throws, with the properties before it already stored.
    for (const TProperty& property : Kind().Properties)
        if (const auto value = values.constFind(property.Name); value != values.cend())
            property.Write(*this, *value);
}

} // namespace harbane::reports
