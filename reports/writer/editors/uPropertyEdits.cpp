/*
 * A map of property values is written to components of a design document as one edit, and the
 * caller learns whether the document reported a change. Both public setters go through the same
 * routine and differ only in which components they reach. Names match in any letter case, and
 * those a component does not have are passed over.
 */
#include "reports/writer/editors/uPropertyEdits.h"

#include <QScopeGuard>

namespace harbane::reports {

namespace {

/// The value of the property, whatever the letter case of its name.
const QVariant* Lookup(const QVariantMap& values, const QString& name)
{
    for (auto it = values.begin(); it != values.end(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return &it.value();
    return nullptr;
}

bool Apply(TDesignDocument& document, const std::function<std::vector<TComponent*>(TDesignEdit&)>& reach,
           const QVariantMap& values)
{
    bool recorded = false;
    // The document's own signal decides the result. The connection refers to a local variable, so
    // the guard must cut it on every way out, a thrown conversion error included.
    const auto watch = QObject::connect(&document, &TDesignDocument::Changed, [&recorded] { recorded = true; });
    const auto forget = qScopeGuard([&watch] { QObject::disconnect(watch); });
    TDesignEdit edit(document);

    // Every value is converted before the first is written, so that a bad one leaves all as it was.
    std::vector<std::pair<TComponent*, std::vector<std::pair<const TProperty*, QVariant>>>> writes;
    for (TComponent* component : reach(edit)) {
        // A component that may not be modified is left out silently; the others still get their
        // values.
        if (component->Restrictions.DontModify)
            continue;
        auto& own = writes.emplace_back(component, std::vector<std::pair<const TProperty*, QVariant>>()).second;
        for (const TProperty& property : component->Kind().Properties)
            if (const QVariant* value = Lookup(values, property.Name))
                own.emplace_back(&property, property.Checked(*value));
    }
    for (const auto& [component, properties] : writes) {
        // Touch comes before the first Change, so the edit knows of the component while it still
        // has its old values.
        edit.Touch(*component);
        for (const auto& [property, value] : properties)
            component->Change(*property, value);
    }
    edit.Commit();
    return recorded;
}

} // namespace

bool ApplyProperties(TDesignDocument& document, const std::vector<TComponent*>& components, const QVariantMap& values)
{
    return Apply(
        document, [&components](TDesignEdit&) { return components; }, values);
}

bool ApplyReportProperties(TDesignDocument& document, const QVariantMap& values)
{
    // The report is reached through the edit, which is why the callback receives it.
    return Apply(
        document, [](TDesignEdit& edit) { return std::vector<TComponent*>{&edit.Report()}; }, values);
}

QVariantMap PropertiesOf(const TComponent& component, const QStringList& names)
{
    QVariantMap values;
    for (const QString& name : names)
        if (const TProperty* property = component.Kind().Find(name))
            values.insert(property->Name, property->Read(component));
    return values;
}

} // namespace harbane::reports
