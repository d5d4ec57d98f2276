#pragma once

#include "reports/engine/script/uMachine.h"

#include <variant>

namespace harbane::reports {

/// A function or procedure of the language. Its signature is the one place that says what it is called and takes.
struct TBuiltIn
{
    using TOnValues = TValue (*)(const TArguments&);
    /// For those that evaluate only some of their arguments, or that need a variable.
    using TOnNodes = TValue (*)(TMachine&, const syntax::TNodes&);

    TBuiltIn(const char* signature, const char* description, std::variant<TOnValues, TOnNodes> body);

    TValue Call(TMachine& machine, const syntax::TNodes& arguments) const;

    QString Signature;
    const char* Description;
    std::variant<TOnValues, TOnNodes> Body;
    QString Name;
    int FewestArguments = 0;
    int MostArguments = 0;
};

struct TBuiltInCategory
{
    const char* Name;
    std::vector<TBuiltIn> Functions;
};

TBuiltInCategory TextFunctions();
TBuiltInCategory NumberFunctions();
TBuiltInCategory DateFunctions();
TBuiltInCategory ConversionFunctions();
TBuiltInCategory FormattingFunctions();
TBuiltInCategory GeneralFunctions();

const std::vector<TBuiltInCategory>& BuiltInCategories();
const TBuiltIn* FindBuiltIn(const TScriptName& name);
std::optional<TAggregateKind> AggregateNamed(const TScriptName& name);

} // namespace harbane::reports
