/*
 * Compiles a script to see which routines it has, and describes a missing event handler as an
 * insertion that the caller makes.
 */
#include "reports/writer/script/uScriptHandlers.h"

#include "reports/engine/script/uScript.h"
#include "reports/engine/template/uComponent.h"

namespace harbane::reports {

namespace {

qsizetype OffsetOf(const QString& text, TSourcePosition position)
{
    qsizetype offset = 0;
    for (int line = 1; line < position.Line && offset < text.size(); ++line) {
        const qsizetype end = text.indexOf(u'\n', offset);
        offset = end < 0 ? text.size() : end + 1;
    }
    return std::min(offset + position.Column - 1, text.size());
}

} // namespace

QString HandlerName(const TComponent& component, const TProperty& event)
{
    return component.Name + event.Name;
}

THandlerEdit HandlerEdit(const QString& script, const QString& name)
{
    const TScript compiled = TScript::Compile(script);
    const std::vector<TRoutineInfo> routines = compiled.Routines();
    const auto found = std::ranges::find_if(
        routines, [&](const TRoutineInfo& routine) { return routine.Name.compare(name, Qt::CaseInsensitive) == 0; });
    if (found != routines.end())
        return {.Body = {found->Body.Line + 1, 3}};

    // The handler goes just before the main block, with an empty line for its body.
    const TSourcePosition main = compiled.MainBlock();
    return {.InsertAt = OffsetOf(script, main),
            .Text = "procedure " + name + "(Sender: TComponent);\nbegin\n  \nend;\n\n",
            .Body = {main.Line + 2, 3}};
}

} // namespace harbane::reports
