/*
 * Defines the general functions of the script language, joins them with the other categories and
 * finds the one for a name. A built-in is described by its signature text, from which the
 * constructor derives the name and the permitted number of arguments; Call checks that number and
 * then runs the body. FindBuiltIn indexes the categories once by case-folded name. Aggregates have
 * no body here: AggregateNamed only recognizes their names.
 */
#include "reports/engine/script/uBuiltIns.h"

#include "reports/engine/script/uOperators.h"
#include "reports/engine/script/uScriptReference.h"

namespace harbane::reports {

using syntax::TNodes;

namespace {

TPlace ArrayOf(TMachine& machine, const syntax::TNode& argument)
{
    const TPlace place = argument.Place(machine);
    if (!place.IsArray())
        throw EError(QObject::tr("An array is expected."));
    return place;
}

template <TOperator Operator>
TValue Change(TMachine& machine, const TNodes& arguments)
{
    // Evaluated before the variable is read, so in Inc(N, F(1)) a change that F makes to N is kept
    // and added to.
    const TValue amount = arguments.size() > 1 ? NumberOf(arguments[1]->Evaluate(machine)) : TValue(1);
    // An argument that yields no place is read by Evaluate and written by Assign instead.
    if (const TPlace place = arguments[0]->Place(machine))
        place.Set(Apply(Operator, NumberOf(place.Get()), amount));
    else
        arguments[0]->Assign(machine, Apply(Operator, NumberOf(arguments[0]->Evaluate(machine)), amount));
    return {};
}

TValue SetLength(TMachine& machine, const TNodes& arguments)
{
    TVariable& array = ArrayOf(machine, *arguments[0]).Writable();
    const qint64 count = arguments[1]->Evaluate(machine).ToInteger();
    if (array.Bounds().size() > 1)
        throw EError(QObject::tr("An array of several dimensions keeps its size."));
    const qint64 before = array.Size();
    // The first index stays: an array from 1 to 3 that is set to 5 items runs from 1 to 5.
    array.Resize({{array.Bounds().front().Low, count}});
    // Growing and shrinking are charged alike, by the number of items: going from 0 to 800 costs
    // 100 steps.
    machine.Step(std::abs(count - before) / 8);
    return {};
}

TValue SetVariable(const TArguments& a)
{
    const TScriptName name = a[0].ToText();
    a.Machine().HandOver(nullptr, name.Key, a[1]);
    a.Machine().Host().SetVariable(name, a[1]);
    return {};
}

} // namespace

// A body that takes TNodes gets its arguments unevaluated: IIF leaves one branch alone, Inc and
// Dec write to their argument, and the array functions reach the array itself. Bodies with
// TArguments work on values.
TBuiltInCategory GeneralFunctions()
{
    return {
        "General",
        {
            {"function IIF(Condition: Boolean; IfTrue, IfFalse: Variant): Variant",
             "IfTrue when the condition holds, else IfFalse. Only that one is evaluated.",
             [](TMachine& m, const TNodes& n) { return n[n[0]->Evaluate(m).ToBoolean() ? 1 : 2]->Evaluate(m); }},
            {"function IsNull(Value: Variant): Boolean", "Whether there is no value at all.",
             [](const TArguments& a) -> TValue { return a[0].IsNull(); }},
            {"function IsEmpty(Value: Variant): Boolean", "Whether the value is null or a text of nothing but blanks.",
             [](const TArguments& a) -> TValue { return a[0].IsBlank(); }},
            {"function Get(Name: String): Variant", "The value of a report variable or a system variable.",
             [](const TArguments& a) { return a.Machine().Variable(a[0].ToText()); }},
            {"procedure Set(Name: String; Value: Variant)", "Gives a report variable a value for the rest of the run.",
             SetVariable},
            {"procedure Inc(var Number: Integer; Amount: Integer = 1)", "Adds to a variable.", Change<TOperator::Add>},
            {"procedure Dec(var Number: Integer; Amount: Integer = 1)", "Subtracts from a variable.",
             Change<TOperator::Subtract>},
            {"procedure SetLength(var Items: Array; Count: Integer)", "Changes the number of items of an array.",
             SetLength},
            {"function Low(Items: Array): Integer", "The first index of an array.",
             [](TMachine& m, const TNodes& n) -> TValue { return ArrayOf(m, *n[0]).Variable->Bounds().front().Low; }},
            {"function High(Items: Array): Integer", "The last index of an array.",
             [](TMachine& m, const TNodes& n) -> TValue {
                 // An empty array gives Low - 1, so a loop from Low to High does not run at all.
                 const TBounds bounds = ArrayOf(m, *n[0]).Variable->Bounds().front();
                 return bounds.Low + bounds.Count - 1;
             }},
            {"function RGB(Red, Green, Blue: Integer): TColor", "The color of three parts, each from 0 to 255.",
             [](const TArguments& a) {
                 // Clamped while still 64 bits wide, so that a huge number becomes 255 and does
                 // not wrap in the cast to int.
                 const auto part = [&](int i) { return int(std::clamp<qint64>(a[i].ToInteger(), 0, 255)); };
                 return TValue::FromColor({part(0), part(1), part(2)});
             }},
        }};
}

TBuiltIn::TBuiltIn(const char* signature, const char* description, std::variant<TOnValues, TOnNodes> body)
    : Signature(signature), Description(description), Body(body)
{
    const QString skeleton = CallSkeleton(Signature);
    Name = skeleton.section('(', 0, 0);
    // For "Inc(var Number: Integer; Amount: Integer = 1)" one parenthesis and one comma make 2 at
    // most, and one equals sign makes 1 at least. A default value must therefore contain no equals
    // sign itself.
    MostArguments = int(skeleton.count('(') + skeleton.count(','));
    FewestArguments = MostArguments - int(Signature.count('='));
}

TValue TBuiltIn::Call(TMachine& machine, const TNodes& arguments) const
{
    // Bodies index their required arguments without a check of their own and rely on this one.
    if (std::ssize(arguments) < FewestArguments || std::ssize(arguments) > MostArguments)
        throw EError(ArgumentCountMessage(Name, FewestArguments, MostArguments));
    if (const auto* onNodes = std::get_if<TOnNodes>(&Body))
        return (*onNodes)(machine, arguments);
    return std::get<TOnValues>(Body)(TArguments(machine, arguments));
}

const std::vector<TBuiltInCategory>& BuiltInCategories()
{
    // Built once and never changed, which FindBuiltIn relies on: its index keeps pointers into
    // these vectors.
    static const std::vector categories{GeneralFunctions(), TextFunctions(),       NumberFunctions(),
                                        DateFunctions(),    ConversionFunctions(), FormattingFunctions()};
    return categories;
}

const TBuiltIn* FindBuiltIn(const TScriptName& name)
{
    static const auto byName = [] {
        QHash<QString, const TBuiltIn*> all;
        for (const TBuiltInCategory& category : BuiltInCategories()) {
            for (const TBuiltIn& function : category.Functions)
                all.insert(function.Name.toCaseFolded(), &function);
        }
        return all;
    }();
    // Null for a name that is no built-in.
    return byName.value(name.Key);
}

std::optional<TAggregateKind> AggregateNamed(const TScriptName& name)
{
    using enum TAggregateKind;
    // The keys are in lower case because they are compared with a case-folded Key.
    constexpr std::pair<QStringView, TAggregateKind> kinds[] = {
        {u"count", Count}, {u"sum", Sum}, {u"min", Min}, {u"max", Max}, {u"avg", Avg}};
    for (const auto& [key, kind] : kinds) {
        if (name.Key == key)
            return kind;
    }
    return std::nullopt;
}

} // namespace harbane::reports
