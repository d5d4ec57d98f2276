/*
 * Runs a compiled script by letting its nodes execute and evaluate themselves against the machine.
 * The main block and the routines each run in a frame of places, and FFrame points to the one in
 * progress. Run gives the variables their first values, executes the body and turns a plain error
 * into one with the position last recorded in the frame. Steps, depth, stack and memory are
 * counted along the way, and exceeding the step or depth limit ends the work with an error.
 */
#include "reports/engine/script/uMachine.h"

#include "reports/engine/script/uDebugger.h"
#include "reports/engine/script/uParser.h"

#include <QScopedValueRollback>

namespace harbane::reports {

using namespace syntax;

namespace {

constexpr qint64 StepsBetweenPolls = 4096;
/// Calls and the nesting within each are limited apart, and their product would not fit on a thread's stack.
constexpr qint64 StackBytes = 2 * 1024 * 1024;
/// What an entry of the host's costs beside its texts.
constexpr qint64 EntryBytes = 128;

} // namespace

QString UnknownNameMessage(const TScriptName& name)
{
    return QObject::tr("The name \"%1\" is not known.").arg(name.Text);
}

QString DepthMessage(int limit)
{
    return QObject::tr("Calls, statements, expressions or variables are nested beyond the depth limit of %1.")
        .arg(limit);
}

QString ArgumentCountMessage(const QString& routine, qsizetype fewest, qsizetype most)
{
    const QString count = fewest == most ? QString::number(most) : QObject::tr("%1 to %2").arg(fewest).arg(most);
    return QObject::tr("The number of arguments of %1 must be %2.").arg(routine, count);
}

/// One level of calls and evaluations.
class TMachine::TDepthGuard
{
public:
    explicit TDepthGuard(TMachine& machine) : FMachine(machine)
    {
        // The distance from the outermost guard's stack frame tells how much stack is in use,
        // whichever way the stack grows. The base is taken anew whenever the depth is back at
        // zero.
        const auto here = reinterpret_cast<quintptr>(__builtin_frame_address(0));
        if (machine.FDepth == 0)
            machine.FStackBase = here;
        if (machine.FDepth >= machine.FLimits.Depth || std::abs(qint64(machine.FStackBase - here)) > StackBytes)
            throw EError(DepthMessage(machine.FLimits.Depth));
        // Variables that each name the next one twice never get deep, but take for ever.
        if (machine.FDepth > 0)
            machine.Step();
        // Counted last, because the destructor does not run when the constructor throws, and an
        // earlier increment would never be undone.
        ++machine.FDepth;
    }
    ~TDepthGuard() { --FMachine.FDepth; }
    Q_DISABLE_COPY_MOVE(TDepthGuard)

private:
    TMachine& FMachine;
};

TMachine::TMachine(TScriptHost& host, TScript script, const TScriptLimits& limits)
    : FHost(host), FScript(std::move(script)), FLimits(limits), FMemory(limits.ValueBytes)
{
    FGlobals.Routine = &Program().Main;
    // The places exist from here on, so a slot can be looked up before RunMain; the first values
    // are set by RunMain.
    for (const TDeclaration& declaration : Program().Main.Scope.Declarations)
        FGlobals.Places.push_back(NewVariable(FGlobals, declaration));
}

void TMachine::RunMain()
{
    const TDepthGuard depth(*this);
    Run(FGlobals);
}

TValue TMachine::Call(const TRoutine& routine, const TNodes& arguments)
{
    const int parameterCount = routine.Info.ParameterCount;
    if (std::ssize(arguments) != parameterCount)
        throw EError(ArgumentCountMessage(routine.Info.Name, parameterCount, parameterCount));

    const TDepthGuard depth(*this);
    TFrame frame{&routine};
    // Parameters take the first slots, in the order of declaration. Arguments are evaluated while
    // FFrame is still the caller's, so they see the caller's variables; Run switches frames
    // afterwards.
    for (const TDeclaration& declaration : routine.Scope.Declarations) {
        const size_t slot = frame.Places.size();
        frame.Places.push_back(slot < arguments.size() ? Pass(frame, declaration, *arguments[slot])
                                                       : NewVariable(frame, declaration));
    }
    Run(frame);
    // The result of a function lives in the slot right behind its parameters: with two parameters,
    // that is slot 2.
    return routine.IsFunction ? frame.Places[parameterCount].Get() : TValue();
}

TValue TMachine::Evaluate(const TExpression& expression)
{
    if (expression.IsEmpty())
        return {};
    const TDepthGuard depth(*this);
    return expression.Root()->Evaluate(*this);
}

TValue TMachine::Watch(const QString& expression)
{
    // Compiled against the scope of the running routine, so that its local names are found.
    return Evaluate(CompileExpression(expression, FLimits, &FFrame->Routine->Scope));
}

TFlow TMachine::Execute(const TBlock& block)
{
    for (const auto& statement : block) {
        Reach(statement->Position, statement->IsFirstOnLine);
        // Anything but Next skips the rest of the block and is handed to the enclosing statement.
        if (const TFlow flow = statement->Execute(*this); flow != TFlow::Next)
            return flow;
    }
    return TFlow::Next;
}

TValue TMachine::Variable(const TScriptName& name)
{
    std::optional<TValue> value = FHost.Variable(name);
    if (!value)
        throw EError(QObject::tr("The variable \"%1\" does not exist.").arg(name.Text.left(100)));
    return std::move(*value);
}

void TMachine::Reach(TSourcePosition position, bool isFirstOnLine)
{
    // Recorded before the step is counted, so that reaching the limit is reported at this
    // statement and not at the previous one.
    ReturnTo(position);
    Step();
    if (FDebugger)
        FDebugger->BeforeStatement(*this, position, isFirstOnLine);
}

void TMachine::Step(qint64 count)
{
    FSteps += count;
    if (FSteps > FLimits.Steps) {
        throw EError(QObject::tr("The report has reached the limit of %1 steps without finishing a page.")
                         .arg(QLocale(QLocale::English).toString(FLimits.Steps)));
    }
    // Counted apart from FSteps, so ResetSteps does not delay the next poll. A single large count
    // polls once.
    FStepsSincePoll += count;
    if (FStepsSincePoll < StepsBetweenPolls)
        return;
    FStepsSincePoll = 0;
    FHost.Poll();
    if (FDebugger)
        FDebugger->Poll();
}

void TMachine::HandOver(const void* owner, const QString& key, const TValue& value)
{
    const qint64 bytes = EntryBytes + key.size() * 2 + value.TextBytes();
    Work(bytes);
    qint64& booked = FHandedOver[{owner, key}];
    // Only the difference is booked; a new key starts at 0. If an entry of 188 bytes is replaced
    // by one of 248, the count grows by 60.
    FMemory.Change(bytes - booked);
    booked = bytes;
}

TPlace TMachine::NewVariable(TFrame& frame, const TDeclaration& declaration)
{
    // Places hold pointers to variables, and a list never moves its elements as it grows. In a
    // vector those pointers would dangle.
    TVariable& variable = frame.Variables.emplace_front(FMemory, declaration.Type, declaration.IsArray);
    return {&variable, declaration.IsArray ? TPlace::WholeArray : 0, declaration.IsConstant};
}

TPlace TMachine::Pass(TFrame& frame, const TDeclaration& parameter, const TNode& argument)
{
    if (!parameter.IsArray && !parameter.IsByReference) {
        const TPlace copy = NewVariable(frame, parameter);
        copy.Variable->Set(0, argument.Evaluate(*this));
        return copy;
    }

    const TPlace place = argument.Place(*this);
    // An expression without a place cannot be passed here, nor an array for a single variable or
    // the reverse.
    if (!place || place.IsArray() != parameter.IsArray) {
        throw EError((parameter.IsArray ? QObject::tr("The parameter %1 needs an array.")
                                        : QObject::tr("The parameter %1 needs a variable of the script."))
                         .arg(parameter.Name.Text));
    }
    // The parameter shares the caller's variable, without a copy. It is constant if either side
    // is, so a routine cannot change a constant through a reference.
    if (parameter.IsByReference || parameter.IsConstant)
        return {place.Variable, place.Index, place.IsConstant || parameter.IsConstant};
    Step(place.Variable->Size());
    const TPlace copy = NewVariable(frame, parameter);
    copy.Variable->CopyFrom(*place.Variable);
    return copy;
}

void TMachine::Initialize(const TDeclaration& declaration, TVariable& variable)
{
    if (declaration.Initial)
        variable.Set(0, declaration.Initial->Evaluate(*this));
    if (declaration.Bounds.empty())
        return;

    std::vector<TBounds> bounds;
    for (const TRange& range : declaration.Bounds) {
        // Such bounds are beyond any memory, and counting between them could overflow.
        constexpr qint64 farthest = qint64(1) << 60;
        const qint64 low = std::clamp(range.Low->Evaluate(*this).ToInteger(), -farthest, farthest);
        const qint64 high = std::clamp(range.High->Evaluate(*this).ToInteger(), -farthest, farthest);
        // Keeps the low bound and the count: `3..5` becomes 3 and 3. After clamping, the count is
        // at most 2^61 + 1, which fits.
        bounds.push_back({low, high - low + 1});
    }
    variable.Resize(std::move(bounds));
    Step(variable.Size() / 8);
}

void TMachine::Run(TFrame& frame)
{
    // Puts the caller's frame back on every way out, exceptions included.
    const QScopedValueRollback running(FFrame, &frame);
    const TRoutine& routine = *frame.Routine;
    try {
        // Parameters were filled by Pass. The rest follow in order of declaration, so a first
        // value or a bound can use what was declared earlier.
        for (size_t slot = routine.Info.ParameterCount; slot < frame.Places.size(); ++slot) {
            const TDeclaration& declaration = routine.Scope.Declarations[slot];
            ReturnTo(declaration.Position);
            Initialize(declaration, *frame.Places[slot].Variable);
        }
        Execute(routine.Body);
    } catch (const EScriptError&) {
        // This already carries a position, perhaps from a routine called further in; wrapping it
        // again would report the caller's line instead.
        throw;
    } catch (const EScriptStopped&) {
        throw;
    } catch (const EError& error) {
        throw EScriptError(error.Message(), frame.Position);
    }
}

TArguments::TArguments(TMachine& machine, const TNodes& nodes) : FMachine(machine), FBooking(machine.Memory())
{
    for (const TNodePtr& node : nodes) {
        FValues.push_back(node->Evaluate(machine));
        // Booked before the next argument is evaluated, so that one already finds less memory
        // left. Work then charges eight times the size: 1024 bytes cost 2 steps, fewer than 512
        // none.
        FBooking.Change(FValues.back().TextBytes());
        // Searching and changing a text is slower than copying it.
        machine.Work(FValues.back().TextBytes() * 8);
    }
}

} // namespace harbane::reports
