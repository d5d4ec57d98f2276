/*
 * Links a report template to the script engine in two ways. For running, CompileScript gathers the
 * names that the template and the host offer, and has the script's names tested against them. For
 * describing, ScriptClasses turns the property lists of the component kinds into classes with
 * members, on top of those of the host. The members come from the kinds themselves, so a new
 * property shows up without a change here.
 */
#include "reports/engine/prepare/uReportScript.h"

#include "common/text/VXStrings.h"
#include "reports/engine/prepare/host/uScriptObjects.h"

namespace harbane::reports {

namespace {

const QStringList GlobalObjects{"Report", "Engine", "Outline"};

QString TypeName(TPropertyType type)
{
    switch (type) {
    case TPropertyType::Boolean:
        return "Boolean";
    case TPropertyType::Integer:
        return "Integer";
    case TPropertyType::Real:
    case TPropertyType::Length:
        return "Real";
    case TPropertyType::Color:
        return "TColor";
    case TPropertyType::Picture:
        return "Variant";
    case TPropertyType::Handler:
        return {};
    // The other types, such as expressions and the names of bands or data sets, are text to a
    // script.
    default:
        return "String";
    }
}

// Adds a member once: several kinds can share a group such as TFont, and the first entry with a
// name wins. The host's classes are in the list before any kind is added, so their members take
// precedence.
void AddMember(QList<TClassInfo>& classes, const QString& className, const TMemberInfo& member)
{
    auto info = std::ranges::find(classes, className, &TClassInfo::Name);
    if (info == classes.end())
        info = classes.insert(classes.cend(), {.Name = className});
    if (std::ranges::find(info->Members, member.Name, &TMemberInfo::Name) == info->Members.end())
        info->Members.append(member);
}

/// "Font.Size" gives the kind a member of the class TFont, and that class a member "Size".
void AddKind(QList<TClassInfo>& classes, const TKind& kind)
{
    for (const TProperty& property : kind.Properties) {
        if (property.Type == TPropertyType::List)
            continue;
        QString owner = ScriptClassName(kind);
        const QStringList path = property.Name.split(u'.');
        if (path.size() > 1) {
            const QString group = u'T' + path.front();
            // For "Font.Size" of the kind Memo, the exchange passes TMemo to this call, which adds
            // Font of type TFont, and leaves TFont as the owner of Size below.
            AddMember(classes, std::exchange(owner, group), {.Name = path.front(), .Type = group});
        }
        const TMemberKind memberKind =
            property.Type == TPropertyType::Handler ? TMemberKind::Event : TMemberKind::Property;
        AddMember(classes, owner, {.Kind = memberKind, .Name = path.back(), .Type = TypeName(property.Type)});
    }
}

QSet<QString> KnownNames(const TReportTemplate& report)
{
    // Names are stored case-folded because they are compared with the Key of a TScriptName;
    // "value" is folded already.
    QSet<QString> names{"value"};
    for (const QString& name : GlobalObjects + SystemVariables())
        names.insert(name.toCaseFolded());
    for (const TComponent* component : report.Descendants())
        names.insert(component->Name.toCaseFolded());
    for (const TVariableCategory& category : report.Variables)
        for (const TReportVariable& variable : category.Variables)
            names.insert(variable.Name.toCaseFolded());
    return names;
}

} // namespace

TScript CompileScript(const TReportTemplate& report, const TLimits& limits)
{
    if (!SameText(report.Language, ScriptLanguage))
        throw EError(QCoreApplication::translate("ReportScript", "The script is written in \"%1\". Only %2 can be run.")
                         .arg(report.Language, ScriptLanguage));

    const QSet<QString> names = KnownNames(report);
    const auto isKnown = [&names](const TScriptName& name) { return names.contains(name.Key); };
    return TScript::Compile(report.Script, isKnown, ScriptLimitsOf(limits));
}

TScriptLimits ScriptLimitsOf(const TLimits& limits)
{
    return {.Steps = limits.MaxSteps, .Depth = limits.MaxDepth, .ValueBytes = limits.MaxScriptBytes};
}

QStringList SystemVariables()
{
    return {"Date", "Time", "Page", "Page#", "TotalPages", "TotalPages#", "Line", "Line#", "CopyName#"};
}

QList<TClassInfo> ScriptClasses()
{
    QList<TClassInfo> classes = HostClasses();
    AddKind(classes, TReportTemplate().Kind());
    for (const TKind* kind : ComponentKinds())
        AddKind(classes, *kind);
    // Sorted only now, as AddMember puts new classes at the end.
    std::ranges::sort(classes, {}, &TClassInfo::Name);
    return classes;
}

QString ScriptClassName(const TKind& kind)
{
    return u'T' + kind.Name;
}

QString ScriptClassOf(const TReportTemplate& report, const QString& name)
{
    // The global objects are tried first, so a report object of the same name does not hide them.
    for (const QString& global : GlobalObjects)
        if (SameText(global, name))
            return u'T' + global;
    const TComponent* component = report.Find(name);
    return component ? ScriptClassName(component->Kind()) : QString();
}

} // namespace harbane::reports
