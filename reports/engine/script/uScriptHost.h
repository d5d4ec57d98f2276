#pragma once

#include "reports/engine/script/uValue.h"

#include <optional>
#include <span>

namespace harbane::reports {

struct TAggregateCall;

/// A name as it was written, and folded once so that a host can look it up in a hash without regard to case.
struct TScriptName
{
    TScriptName() = default;
    TScriptName(const QString& text) : Text(text), Key(text.toCaseFolded()) {}

    bool Is(QStringView other) const { return QStringView(Text).compare(other, Qt::CaseInsensitive) == 0; }

    QString Text;
    QString Key; ///< `Text.toCaseFolded()`
};

/// `<DataSet."Field">`
struct TFieldReference
{
    TScriptName DataSet;
    TScriptName Field;
};

/// Something that a script reaches by name: a report object, its font, `Report`, `Engine`, `Outline`.
/// An empty or false result says that there is no such member. A value that does not suit is an EError.
class TScriptObject
{
public:
    virtual ~TScriptObject() = default;

    /// For messages.
    virtual QString ClassName() const = 0;

    /// `Object.Name`. When there is no such property, the method of that name is called without arguments.
    virtual std::optional<TValue> Property(const TScriptName& /*name*/) { return std::nullopt; }
    virtual bool SetProperty(const TScriptName& /*name*/, const TValue& /*value*/) { return false; }

    /// `Object.Name(arguments)`. A procedure gives null. The number of arguments has not been checked.
    virtual std::optional<TValue> Call(const TScriptName& /*name*/, std::span<const TValue> /*arguments*/)
    {
        return std::nullopt;
    }

    /// `Object[index]`
    virtual std::optional<TValue> Item(const TValue& /*index*/) { return std::nullopt; }
    virtual bool SetItem(const TValue& /*index*/, const TValue& /*value*/) { return false; }
};

/// All that a script or an expression can reach beyond its own variables. Any of these may use the interpreter again.
/// The references that are passed live in the compiled code, so their addresses are as stable as it is.
class TScriptHost
{
public:
    virtual ~TScriptHost() = default;

    /// Throws an EError that names the data set or the field that is missing.
    virtual TValue Field(const TFieldReference& field) = 0;

    /// A variable of the report or of the system: `<Name>`, `Get('Name')`, or a bare name that is nothing else.
    virtual std::optional<TValue> Variable(const TScriptName& name) = 0;
    /// `Set('Name', value)`. The value is data, never an expression.
    virtual void SetVariable(const TScriptName& name, const TValue& value) = 0;

    /// A bare name that is not the script's own: an object, or a constant such as a member of an enumeration.
    virtual std::optional<TValue> Global(const TScriptName& name) = 0;

    /// What one of the calls that `TReferences::Aggregates` lists comes to at this moment.
    virtual TValue Aggregate(const TAggregateCall& call) = 0;

    /// Called every few thousand steps, so that a long loop can be cancelled by throwing EScriptStopped.
    virtual void Poll() {}
};

} // namespace harbane::reports
