/*
 * Produces the lists that help someone write script: the functions with their signatures, the text
 * to insert for a call, and the members that can follow a chain of names. Signatures are plain
 * text that CallSkeleton takes apart by their punctuation. MembersAfter works on the class list
 * that its caller passes in.
 */
#include "reports/engine/script/uScriptReference.h"

#include "reports/engine/script/uBuiltIns.h"

#include <QMap>

namespace harbane::reports {

QList<TFunctionInfo> ScriptFunctions()
{
    const QString aggregates = QObject::tr("Aggregates");
    QList<TFunctionInfo> functions{
        {aggregates, "function Count(Band: TBand = nil): Integer", QObject::tr("The number of rows.")},
        {aggregates, "function Sum(Value: Real; Band: TBand = nil): Real", QObject::tr("The total over the rows.")},
        {aggregates, "function Min(Value: Variant; Band: TBand = nil): Variant", QObject::tr("The least value.")},
        {aggregates, "function Max(Value: Variant; Band: TBand = nil): Variant", QObject::tr("The greatest value.")},
        {aggregates, "function Avg(Value: Real; Band: TBand = nil): Real",
         QObject::tr("The average of the rows that have a value.")},
    };
    for (const TBuiltInCategory& category : BuiltInCategories()) {
        for (const TBuiltIn& function : category.Functions)
            functions.push_back({QObject::tr(category.Name), function.Signature, QObject::tr(function.Description)});
    }
    return functions;
}

QString CallSkeleton(const QString& signature)
{
    // Drops the leading word, then counts separators: "Copy(Text: String; From, Count: Integer):
    // String" has one comma and one semicolon, which gives "Copy(,,)".
    const QString text = signature.section(' ', 1);
    if (!text.contains('('))
        return text.section(':', 0, 0);
    return text.section('(', 0, 0) + '(' + QString(text.count(',') + text.count(';'), ',') + ')';
}

QString TMemberInfo::Text() const
{
    // Indexed by TMemberKind, so the words must keep the order of that enumeration.
    static constexpr const char* words[] = {"property", "index property", "event", "procedure", "function"};
    // The parentheses make a QString first; without them the character would be added to the
    // word's pointer as a number.
    QString text = words[int(Kind)] + (' ' + Name);
    if (!Parameters.isEmpty())
        text += Kind == TMemberKind::IndexProperty ? '[' + Parameters + ']' : '(' + Parameters + ')';
    return Type.isEmpty() ? text : text + ": " + Type;
}

QList<TMemberInfo> MembersAfter(const QList<TClassInfo>& classes, const QString& className, const QStringList& path)
{
    const auto membersOf = [&](const QString& name) {
        QMap<QString, TMemberInfo> members;
        for (const TClassInfo& info : classes) {
            if (info.Name.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            // The folded key sorts the members and merges those that differ only in case; the one
            // inserted last wins.
            for (const TMemberInfo& member : info.Members)
                members.insert(member.Name.toCaseFolded(), member);
        }
        return members;
    };

    QMap<QString, TMemberInfo> members = membersOf(className);
    // An unknown step gives a default TMemberInfo without a Type, so no named class matches and
    // the result stays empty.
    for (const QString& step : path)
        members = membersOf(members.value(step.trimmed().toCaseFolded()).Type);
    return members.values();
}

} // namespace harbane::reports
