/*
 * Offers completions for the name before the caret. The text is cut back to the path that ends at
 * the caret; its last part is what is being typed, and the parts before it lead through the
 * members of each class. With a path of one part, the report's named objects are offered instead.
 * Items are not narrowed by the typed part, which is returned beside them.
 */
#include "reports/writer/script/uScriptCompletion.h"

#include "reports/engine/prepare/uReportScript.h"

namespace harbane::reports {

namespace {

bool IsPathCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == u'_' || character == u'.';
}

// Events have no kind of their own and count as properties here.
TCompletion CompletionOf(const TMemberInfo& member)
{
    // "property Left: Real" is offered as "Left: Real".
    QString text = member.Text();
    for (const QString lead : {"index property ", "property ", "event ", "procedure ", "function "})
        if (text.startsWith(lead)) {
            text.remove(0, lead.size());
            break;
        }
    const TCompletionKind kind = member.Kind == TMemberKind::Procedure  ? TCompletionKind::Procedure
                                 : member.Kind == TMemberKind::Function ? TCompletionKind::Function
                                                                        : TCompletionKind::Property;
    return {.Text = text, .Insert = member.Name, .Kind = kind};
}

std::vector<TCompletion> Objects(const TReportTemplate& report)
{
    std::vector<TCompletion> objects;
    for (const TComponent* component : report.Descendants())
        if (!component->Name.isEmpty())
            objects.push_back({.Text = component->Name + " : " + ScriptClassName(component->Kind()),
                               .Insert = component->Name,
                               .Kind = TCompletionKind::Object});
    std::ranges::sort(objects, [](const TCompletion& one, const TCompletion& other) {
        return one.Insert.compare(other.Insert, Qt::CaseInsensitive) < 0;
    });
    return objects;
}

} // namespace

TCompletions CompletionsAt(const TReportTemplate& report, QStringView textBeforeCaret)
{
    qsizetype start = textBeforeCaret.size();
    while (start > 0 && IsPathCharacter(textBeforeCaret[start - 1]))
        --start;
    // "x := Memo1.Font.Na" gives the parts Memo1, Font and Na: Na becomes Typed, Memo1 selects the
    // class and Font is followed from there. Splitting gives at least one part even for empty
    // text, so takeLast has something to take.
    QStringList parts = textBeforeCaret.sliced(start).toString().split(u'.');
    TCompletions completions{.Typed = parts.takeLast()};
    if (parts.isEmpty()) {
        completions.Items = Objects(report);
        return completions;
    }

    const QString className = ScriptClassOf(report, parts.takeFirst());
    if (className.isEmpty())
        return completions;
    // A name along the way that leads nowhere leaves the members of the last class that was found.
    static const QList<TClassInfo> classes = ScriptClasses();
    QList<TMemberInfo> members = MembersAfter(classes, className, parts);
    // For "Memo1.Wrong." the unknown part is dropped and the members of Memo1's own class are
    // offered. The loop ends at the latest when no parts are left.
    while (members.isEmpty() && !parts.isEmpty()) {
        parts.removeLast();
        members = MembersAfter(classes, className, parts);
    }
    for (const TMemberInfo& member : members)
        completions.Items.push_back(CompletionOf(member));
    return completions;
}

} // namespace harbane::reports
