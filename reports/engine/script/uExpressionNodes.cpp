/*
 * Evaluates the nodes of a compiled expression against the machine that is passed in. Plain names
 * and calls look in the script first and turn to the host or the built-ins after that. Nodes that
 * stand for a script variable or an array element offer a place, which serves both reading and
 * assignment; an empty place sends the caller another way or to an error.
 */
#include "reports/engine/script/uExpressionNodes.h"

#include "reports/engine/script/uBuiltIns.h"
#include "reports/engine/script/uMachine.h"

namespace harbane::reports::syntax {
namespace {

TScriptObjectPtr ObjectOf(const TValue& value, const TScriptName& member)
{
    if (value.Kind() != TValueKind::Object)
        throw EError(QObject::tr("There is no object before \".%1\".").arg(member.Text));
    return value.ToObject();
}

[[noreturn]] void ThrowNotIndexed()
{
    throw EError(QObject::tr("An index cannot be used in this way here."));
}

} // namespace

void TNode::Assign(TMachine& machine, const TValue& value) const
{
    const TPlace place = Place(machine);
    if (!place)
        throw EError(QObject::tr("A variable of the script is expected."));
    place.Set(value);
}

TValue TFieldNode::Evaluate(TMachine& machine) const
{
    return machine.Host().Field(Field);
}

TValue TVariableNode::Evaluate(TMachine& machine) const
{
    if (!Otherwise)
        return machine.Variable(Name);
    std::optional<TValue> value = machine.Host().Variable(Name);
    return value ? std::move(*value) : Otherwise->Evaluate(machine);
}

TValue TAggregateNode::Evaluate(TMachine& machine) const
{
    return machine.Host().Aggregate(*Call);
}

TValue TSlotNode::Evaluate(TMachine& machine) const
{
    return Place(machine).Get();
}

TPlace TSlotNode::Place(TMachine& machine) const
{
    return machine.Slot(Slot, IsGlobal);
}

TValue TNameNode::Evaluate(TMachine& machine) const
{
    // The order decides who wins when a name is used twice: a global variable of the script, then
    // a routine, called without arguments, then the host. PrefersObject says which of the host's
    // two lookups goes first.
    if (const TPlace place = Place(machine))
        return place.Get();
    if (const TRoutine* routine = machine.Program().FindRoutine(Name))
        return machine.Call(*routine, TNodes());

    TScriptHost& host = machine.Host();
    std::optional<TValue> value = PrefersObject ? host.Global(Name) : host.Variable(Name);
    if (!value)
        value = PrefersObject ? host.Variable(Name) : host.Global(Name);
    if (value)
        return std::move(*value);
    if (!Otherwise)
        throw EError(UnknownNameMessage(Name));
    return Otherwise->Evaluate(machine);
}

TPlace TNameNode::Place(TMachine& machine) const
{
    // Looked up by name at each evaluation, because an expression is compiled without being tied
    // to a script.
    const int slot = machine.Program().Main.Scope.Slots.value(Name.Key, -1);
    return slot < 0 ? TPlace() : machine.Slot(slot, true);
}

TValue TCallNode::Evaluate(TMachine& machine) const
{
    // A routine of the script hides a built-in of the same name. The arguments are passed on
    // unevaluated in both cases.
    const TRoutine* routine = machine.Program().FindRoutine(Name);
    if (routine)
        return machine.Call(*routine, Arguments);
    if (!BuiltIn)
        throw EError(UnknownNameMessage(Name));
    return BuiltIn->Call(machine, Arguments);
}

TValue TMemberNode::Evaluate(TMachine& machine) const
{
    const TScriptObjectPtr object = ObjectOf(Object->Evaluate(machine), Name);
    // Unless IsCall is set, a property is tried first and then a call, so a method without
    // arguments can be written like a property.
    std::optional<TValue> value = IsCall ? std::nullopt : object->Property(Name);
    if (!value)
        value = object->Call(Name, TArguments(machine, Arguments).Values());
    if (!value)
        throw EError(QObject::tr("%1 has no member \"%2\".").arg(object->ClassName(), Name.Text));
    return std::move(*value);
}

void TMemberNode::Assign(TMachine& machine, const TValue& value) const
{
    const TScriptObjectPtr object = ObjectOf(Object->Evaluate(machine), Name);
    machine.HandOver(object.get(), Name.Key, value);
    if (!object->SetProperty(Name, value))
        throw EError(QObject::tr("%1 has no property \"%2\" that can be set.").arg(object->ClassName(), Name.Text));
}

TValue TIndexNode::Evaluate(TMachine& machine) const
{
    if (const TPlace place = Place(machine))
        return place.Get();

    const TValue target = Target->Evaluate(machine);
    // The target is held while the subscript is evaluated, which may run routines of the script,
    // so its text is booked first.
    TBooking held(machine.Memory());
    held.Change(target.TextBytes());
    const TValue subscript = Subscripts.front()->Evaluate(machine);
    if (Subscripts.size() > 1)
        ThrowNotIndexed();
    if (target.Kind() != TValueKind::Object) {
        // Texts count from 1: 'abc'[2] takes mid(1, 1), which is b. A position outside the text
        // gives an empty text, not an error.
        const qint64 position = subscript.ToInteger();
        return position < 1 ? QString() : target.ToText().mid(position - 1, 1);
    }
    std::optional<TValue> item = target.ToObject()->Item(subscript);
    if (!item) {
        throw EError(
            QObject::tr("%1 has no item \"%2\".").arg(target.ToObject()->ClassName(), subscript.ToText().left(100)));
    }
    return std::move(*item);
}

TPlace TIndexNode::Place(TMachine& machine) const
{
    // An item is never an array, and asking for its place would evaluate its index a second time.
    const TPlace array = dynamic_cast<const TIndexNode*>(Target.get()) ? TPlace() : Target->Place(machine);
    // Tested before the subscripts are evaluated, so a caller that gets an empty place can
    // evaluate them itself without running them twice.
    if (!array.IsArray())
        return {};
    // The constant flag goes along, so an element is as constant as its array.
    return {array.Variable, array.Variable->IndexOf(TArguments(machine, Subscripts).Values()), array.IsConstant};
}

void TIndexNode::Assign(TMachine& machine, const TValue& value) const
{
    if (const TPlace place = Place(machine)) {
        place.Set(value);
        return;
    }
    const TValue target = Target->Evaluate(machine);
    // Only an item of an object can be set from here on, with a single subscript; a character of a
    // text cannot be assigned.
    if (target.Kind() != TValueKind::Object || Subscripts.size() > 1)
        ThrowNotIndexed();
    const TValue subscript = Subscripts.front()->Evaluate(machine);
    machine.HandOver(target.ToObject().get(), subscript.ToText().toCaseFolded(), value);
    if (!target.ToObject()->SetItem(subscript, value))
        ThrowNotIndexed();
}

TValue TNotNode::Evaluate(TMachine& machine) const
{
    return !Operand->Evaluate(machine).ToBoolean();
}

TValue TChainNode::Evaluate(TMachine& machine) const
{
    TValue result = First->Evaluate(machine);
    for (const TLink& link : Links) {
        const bool isLogic = link.Operator == TOperator::And || link.Operator == TOperator::Or;
        // False before And, or true before Or, settles this link without evaluating its operand.
        // The loop continues rather than breaks, because the links after it still apply to the
        // result.
        if (isLogic && result.ToBoolean() == (link.Operator == TOperator::Or)) {
            result = link.Operator == TOperator::Or;
            continue;
        }
        TBooking held(machine.Memory());
        held.Change(result.TextBytes());
        const TValue operand = link.Operand->Evaluate(machine);
        // Joining or comparing texts takes time by their length, so their bytes are charged as
        // work before Apply.
        if (const qint64 bytes = result.TextBytes() + operand.TextBytes()) {
            held.Change(operand.TextBytes());
            machine.Work(bytes);
        }
        result = Apply(link.Operator, result, operand);
    }
    return result;
}

TValue TInNode::Evaluate(TMachine& machine) const
{
    return IsInRanges(machine, Operand->Evaluate(machine), Ranges);
}

bool IsInRanges(TMachine& machine, const TValue& value, const std::vector<TRange>& ranges)
{
    TBooking held(machine.Memory());
    held.Change(value.TextBytes());
    return std::ranges::any_of(ranges, [&](const TRange& range) {
        machine.Work(value.TextBytes());
        // The high bound is evaluated only when the value is not below the low one, and any_of
        // ends at the first range that fits: 5 in [1..3, 5] fails at 3 and matches the single 5.
        // An unordered comparison fails each test, so such a value is in no range.
        const std::partial_ordering toLow = Compare(value, range.Low->Evaluate(machine));
        return range.High ? toLow >= 0 && Compare(value, range.High->Evaluate(machine)) <= 0 : toLow == 0;
    });
}

} // namespace harbane::reports::syntax
