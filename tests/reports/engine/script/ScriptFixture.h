/*
 * Gives the script tests a host that answers from plain hash tables instead of a report. The host
 * owns the interpreter, and the interpreter calls back into the host for fields, variables and
 * globals, while the Memo object records what a script logs. Names are looked up by their
 * case-folded key, so the tables have to be filled with lower-case keys.
 */
#pragma once

#include "reports/engine/script/uInterpreter.h"

#include <QHash>

namespace harbane::reports {

/// An object whose properties are those that it was given. `Log` notes its argument, and its items are its properties.
struct TFakeObject : TScriptObject
{
    QString ClassName() const override { return "TFake"; }
    std::optional<TValue> Property(const TScriptName& name) override
    {
        return Values.contains(name.Key) ? std::optional(Values[name.Key]) : std::nullopt;
    }
    bool SetProperty(const TScriptName& name, const TValue& value) override
    {
        // Only a property that exists can be set, so a misspelt one is reported. SetItem below
        // also adds new ones.
        return Values.contains(name.Key) && SetItem(name.Text, value);
    }
    std::optional<TValue> Call(const TScriptName& name, std::span<const TValue> arguments) override
    {
        // An empty optional means that there is no such method. The empty TValue further down
        // means that the call was made and gives nothing.
        if (!name.Is(u"Log"))
            return std::nullopt;
        Log += arguments.empty() ? "-" : arguments.front().ToText();
        return TValue();
    }
    std::optional<TValue> Item(const TValue& index) override { return Property(index.ToText()); }
    bool SetItem(const TValue& index, const TValue& value) override
    {
        // Folds the key itself, as the index comes as written in the script.
        Values[index.ToText().toCaseFolded()] = value;
        return true;
    }

    QHash<QString, TValue> Values;
    QStringList Log;
};

/// A host with the data set "Kids", a few variables, and the object `Memo`.
struct TFakeHost : TScriptHost
{
    TFakeHost()
    {
        const auto font = std::make_shared<TFakeObject>();
        font->Values = {{"size", 10}};
        Memo->Values = {{"text", ""}, {"font", TScriptObjectPtr(font)}, {"end", 3}};
    }

    TInterpreter& Load(const QString& script, const TScriptLimits& limits = {})
    {
        // Replaces the interpreter, so a reference from an earlier Load and a debugger set on it
        // are gone.
        return Interpreter.emplace(*this, TScript::Compile(script, {}, limits), limits);
    }
    TValue Evaluate(const QString& expression) { return Interpreter->Evaluate(TExpression::Compile(expression)); }

    TValue Field(const TFieldReference& field) override
    {
        if (!field.DataSet.Is(u"Kids") || !Fields.contains(field.Field.Key))
            throw EError("No field " + field.Field.Text);
        return Fields[field.Field.Key];
    }
    std::optional<TValue> Variable(const TScriptName& name) override
    {
        // A formula hides a variable of the same name and is evaluated at each read. It may read
        // further variables and so come back here, which the tests of the limits use.
        if (Formulas.contains(name.Key))
            return Interpreter->Evaluate(Formulas[name.Key]);
        return Variables.contains(name.Key) ? std::optional(Variables[name.Key]) : std::nullopt;
    }
    void SetVariable(const TScriptName& name, const TValue& value) override { Variables[name.Key] = value; }
    std::optional<TValue> Global(const TScriptName& name) override
    {
        return name.Is(u"Memo") ? std::optional<TValue>(TScriptObjectPtr(Memo)) : std::nullopt;
    }
    // Computes nothing, but names the argument and band that it was asked for.
    TValue Aggregate(const TAggregateCall& call) override { return "total of " + call.Argument.Source() + call.Band; }

    // The id is 2 to the 53rd plus 1, the first whole number that a double cannot hold.
    QHash<QString, TValue> Fields{{"name", "Zoë"},
                                  {"age", 7},
                                  {"allergy", {}},
                                  {"a>b]", "odd"},
                                  {"born", "20190228"},
                                  {"note", "[1+1] <Page#>"},
                                  {"id", qint64(9'007'199'254'740'993)}};
    QHash<QString, TValue> Variables{{"page#", 3}, {"church name", "Grace"}, {"mother's name", "Eva"}, {"in - out", 5}};
    QHash<QString, TExpression> Formulas;
    std::shared_ptr<TFakeObject> Memo = std::make_shared<TFakeObject>();
    // Declared last, so it is built after the tables and Memo and destroyed before them.
    std::optional<TInterpreter> Interpreter{std::in_place, *this};
};

/// The message of the EError that the action ends in.
inline std::string FailureOf(const std::function<void()>& action)
{
    try {
        // Other exceptions pass through and fail the test that called.
        action();
    } catch (const EError& error) {
        return error.what();
    }
    return "no failure";
}

} // namespace harbane::reports
