/*
 * Builds the inspector's rows from the selected objects and writes an edited text back to them.
 * InspectorRows walks the properties of the first object's kind and keeps those that the others
 * share; ApplyInspectorText converts the text once and has the document set it on the whole
 * selection. Both convert lengths with UnitSize, so they must be given the same units.
 */
#include "reports/writer/uInspectorRows.h"

#include "common/text/VXStrings.h"

namespace harbane::reports {

namespace {

bool HasText(const TProperty& property)
{
    return property.Type != TPropertyType::Picture && property.Type != TPropertyType::List;
}

QString TextOf(const TProperty& property, const QVariant& value, TDesignerUnits units)
{
    // Six significant digits, for display: a stored 7.5 with a unit size of 3 shows as 2.5.
    if (property.Type == TPropertyType::Length)
        return QString::number(value.toReal() / UnitSize(units), 'g', 6);
    if (property.Type == TPropertyType::Picture) {
        const auto picture = value.value<TPicture>();
        return picture.IsEmpty()
                   ? TInspectorRow::tr("(none)")
                   : TInspectorRow::tr("(%1 × %2)").arg(picture.Size().width()).arg(picture.Size().height());
    }
    if (property.Type == TPropertyType::List)
        return TInspectorRow::tr("(%n item(s))", nullptr, int(value.toList().size()));
    return property.ToText(value);
}

} // namespace

std::vector<TInspectorRow> InspectorRows(const std::vector<TComponent*>& selection, TDesignerUnits units)
{
    std::vector<TInspectorRow> rows;
    if (selection.empty())
        return rows;
    const TKind& first = selection.front()->Kind();
    for (const TProperty& property : first.Properties) {
        const bool several = selection.size() > 1;
        if (several && property.Name == u"Name")
            continue;
        TInspectorRow row{.Property = &property, .ReadOnly = !HasText(property)};
        const QVariant value = property.Read(*selection.front());
        bool shared = true;
        for (const TComponent* other : selection) {
            // Each object is read through its own kind's property. The same name with another type
            // does not count as shared, as one text could not serve both.
            const TProperty* own = other->Kind().Find(property.Name);
            if (!own || own->Type != property.Type) {
                shared = false;
                break;
            }
            row.Mixed = row.Mixed || own->Read(*other) != value;
        }
        if (!shared)
            continue;
        // Mixed is complete only if the loop above ran to its end, which is why rows that are not
        // shared are dropped first.
        if (!row.Mixed)
            row.Text = TextOf(property, value, units);
        rows.push_back(std::move(row));
    }
    return rows;
}

void ApplyInspectorText(TDesignDocument& document, const TProperty& property, const QString& text, TDesignerUnits units)
{
    const auto selection = document.Selection();
    if (selection.empty())
        return;
    if (property.Name == u"Name") {
        TComponent& only = *selection.front();
        // A text that matches the object's present name skips the test for free names, since the
        // object itself is using it, but it must still be an identifier.
        const bool same = SameText(only.Name, text) && IsIdentifier(text);
        if (!same && !document.Report().IsFreeName(text))
            throw EError(TInspectorRow::tr("This name is not valid or is already in use."));
    }
    // Converted once before anything is written, so a bad value leaves every object as it was. A length that is no
    // number goes to the property as typed, which tells why.
    QString own = text;
    if (property.Type == TPropertyType::Length) {
        bool number = false;
        // A comma counts as the decimal sign: "2,5" is 2.5, and "1,000" is one, not a thousand.
        // The 17 digits below carry the double through text without loss.
        const qreal length = QString(text.trimmed()).replace(u',', u'.').toDouble(&number);
        if (number)
            own = QString::number(length * UnitSize(units), 'g', 17);
    }
    const QVariant value = property.Checked(own);
    document.SetProperty(selection, property.Name, value);
}

} // namespace harbane::reports
