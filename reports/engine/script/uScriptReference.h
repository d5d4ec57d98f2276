#pragma once

#include <QList>
#include <QStringList>

namespace harbane::reports {

// What the report writer lists for those who write expressions and script.

struct TFunctionInfo
{
    QString Category;
    /// "function Copy(Text: String; From, Count: Integer): String", "function Now: TDateTime" or "procedure …"
    QString Signature;
    QString Description;
};

/// The built-in functions and the aggregates, category by category.
QList<TFunctionInfo> ScriptFunctions();

/// What to insert for a call of the function: "Copy(,,)" or "Now".
QString CallSkeleton(const QString& signature);

/// The reserved words, in lower case.
QStringList ScriptKeywords();

enum class TMemberKind { Property, IndexProperty, Event, Procedure, Function };

struct TMemberInfo
{
    TMemberKind Kind = TMemberKind::Property;
    QString Name;
    QString Type;       ///< of the property or the result; a class's name leads on to its members
    QString Parameters; ///< "Name: String; Value: Variant"

    /// "property Left: Real", "event OnBeforePrint", "procedure ShowBand(Band: TBand)"
    QString Text() const;
};

/// A class of the objects that a host offers. The host knows them, and makes the list.
struct TClassInfo
{
    QString Name;
    QList<TMemberInfo> Members;
};

/// The members to offer after `path` has been followed from a class, such as {"Font"} from that of a text object.
/// They are sorted by name and have no duplicates; a path that leads nowhere gives none.
QList<TMemberInfo> MembersAfter(const QList<TClassInfo>& classes, const QString& className, const QStringList& path);

} // namespace harbane::reports
