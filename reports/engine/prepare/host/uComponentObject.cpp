/*
 * Lets a script read and change the properties of a component. An object with an empty FGroup
 * stands for the component itself; otherwise it stands for those properties whose dotted names
 * begin with that group, and both work on the same component. Reading and writing share the lookup
 * in Find. A write converts the value, accounts for its growth, stores it and then makes long
 * texts literal.
 */
#include "reports/engine/prepare/host/uScriptObjects.h"
#include "reports/engine/prepare/uReportScript.h"
#include "reports/engine/template/uViews.h"

namespace harbane::reports {

namespace {

/// A text that the script assigns may come from a field, so it is printed as it stands.
void MakeLiteral(TComponent& component, const TProperty& changed)
{
    const TKind& kind = component.Kind();
    // Kinds without this property are left alone, and so are changes to anything but a long text.
    const TProperty* allowExpressions = kind.Find(u"AllowExpressions");
    if (!allowExpressions || changed.Type != TPropertyType::LongText)
        return;
    // With expressions off, brackets or other delimiters in the assigned text are not evaluated.
    // The field name is emptied too, so that the component no longer names a field beside that
    // text.
    allowExpressions->Store(component, false);
    if (const TProperty* field = kind.Find(u"DataField"))
        field->Store(component, QString());
}

} // namespace

TComponentObject::TComponentObject(TRunContext& run, TComponent& component, QString group)
    : FRun(run), FComponent(component), FGroup(std::move(group))
{
}

QString TComponentObject::ClassName() const
{
    return FGroup.isEmpty() ? ScriptClassName(FComponent.Kind()) : u'T' + FGroup;
}

const TProperty* TComponentObject::Find(const TScriptName& name) const
{
    // In the group Font, the name Size looks up Font.Size. Lists count as not found, so a script
    // can neither read nor assign them.
    const TProperty* property = FComponent.Kind().Find(FGroup.isEmpty() ? name.Text : FGroup + u'.' + name.Text);
    return property && property->Type != TPropertyType::List ? property : nullptr;
}

std::optional<TValue> TComponentObject::Property(const TScriptName& name)
{
    if (const TProperty* property = Find(name)) {
        const QVariant value = property->Read(FComponent);
        if (property->Type == TPropertyType::Color)
            return TValue::FromColor(value.value<QColor>());
        if (property->Type == TPropertyType::Picture)
            return value.value<TPicture>().Bytes();
        return TValue::FromVariant(value);
    }

    // The dot keeps a property such as FontSize from passing for a member of Font. Groups are
    // offered only by the component itself, so they go one level deep, and the new object takes
    // the spelling of the property, not of the script.
    const QString group = name.Text + u'.';
    for (const TProperty& property : FComponent.Kind().Properties)
        if (FGroup.isEmpty() && property.Name.startsWith(group, Qt::CaseInsensitive))
            return TValue(std::make_shared<TComponentObject>(FRun, FComponent, property.Name.left(name.Text.size())));
    return std::nullopt;
}

bool TComponentObject::SetProperty(const TScriptName& name, const TValue& value)
{
    const TProperty* property = Find(name);
    if (!property)
        return false;
    // The run indexes its components by name once, at the start, so a new name would not be found
    // there.
    if (property->Name == u"Name" || property->Name == u"Vertical")
        throw EError(tr("%1 cannot be changed while the report runs.").arg(property->Name));

    // Converting first means that a value that cannot be converted leaves the component as it was.
    const QVariant converted = ToVariant(*property, value);
    // This comparison relies on the order of the enumerators. Only the difference is accounted
    // for: going from 10 characters to 4 gives -12 bytes, so assigning again and again does not
    // add up.
    if (property->Type >= TPropertyType::Text) {
        const qsizetype growth = converted.toString().size() - property->Read(FComponent).toString().size();
        FRun.Interpreter().Retain(growth * qsizetype(sizeof(QChar)));
    }
    FComponent.Change(*property, converted);
    MakeLiteral(FComponent, *property);
    return true;
}

QVariant TComponentObject::ToVariant(const TProperty& property, const TValue& value) const
{
    switch (property.Type) {
    case TPropertyType::Boolean:
        return value.ToBoolean();
    case TPropertyType::Integer:
        return value.ToInteger();
    case TPropertyType::Real:
    case TPropertyType::Length:
        return value.ToReal();
    case TPropertyType::Color:
        return value.ToColor();
    case TPropertyType::Picture:
        return QVariant::fromValue(TPicture::FromBytes(value.ToBinary(), FRun.Options.Limits));
    default:
        return value.ToText();
    }
}

} // namespace harbane::reports
