/*
 * Turns the expressions of a script into a tree of nodes by recursive descent. ParseExpression
 * starts at the loosest operator level, and ParseLevel and ParseOperand work down level by level
 * to ParsePostfix and ParsePrimary, with FToken always the next token not yet used. On the way,
 * the fields, variables and aggregates met are noted in FReferences, and names that cannot be
 * settled yet in FFreeNames. FDepth and FDeepest measure the nesting, so that deep input ends in
 * an error.
 */
#include "common/text/VXGraphics.h"
#include "reports/engine/script/uBuiltIns.h"
#include "reports/engine/script/uExpressionNodes.h"
#include "reports/engine/script/uParser.h"

#include <QScopedValueRollback>

namespace harbane::reports::syntax {

TNodePtr TParser::ParseExpression()
{
    // Saved before Descend, so the depth is restored on return and also when an error is thrown.
    // Each pair of parentheses comes through here and costs a level.
    const QScopedValueRollback depth(FDepth);
    Descend();
    return ParseLevel(TLevel::Or);
}

TNodePtr TParser::ParseLevel(TLevel level)
{
    const QScopedValueRollback depth(FDepth);
    if (level == TLevel::Not && Accept(u"not")) {
        Descend();
        const auto node = std::make_shared<TNotNode>();
        node->Operand = ParseLevel(level);
        return node;
    }

    const auto chain = std::make_shared<TChainNode>();
    // A sign becomes a multiplication: -x is the chain -1 * x, and --x is -1 * (-1 * x). The sign
    // is read for the literal before Take moves on.
    if (level == TLevel::Sign && (FToken.Is(u"-") || FToken.Is(u"+"))) {
        Descend();
        chain->First = std::make_shared<TLiteralNode>(FToken.Is(u"-") ? -1 : 1);
        Take();
        chain->Links.push_back({TOperator::Multiply, ParseLevel(level)});
        return chain;
    }

    chain->First = ParseOperand(level);
    if (level == TLevel::Comparison && Accept(u"in")) {
        const auto node = std::make_shared<TInNode>();
        node->Operand = chain->First;
        Expect(u"[");
        node->Ranges = ParseRanges();
        Expect(u"]");
        return node;
    }
    // The links lie flat in reading order, so 10 - 3 - 2 is 10 with the links "- 3" and "- 2". A
    // long sum therefore costs no depth.
    while (const std::optional<TOperator> op = AcceptOperator(level))
        chain->Links.push_back({*op, ParseOperand(level)});
    // Without an operator the operand itself is handed up, not a chain around it. ParseCall
    // depends on this to recognise a plain literal as an argument.
    return chain->Links.empty() ? chain->First : chain;
}

TNodePtr TParser::ParseOperand(TLevel level)
{
    // "not" binds loosely, yet `a = not b` has only one reading.
    if (level == TLevel::Comparison && FToken.Is(u"not"))
        return ParseLevel(TLevel::Not);
    // The levels of TLevel have to be declared from loosest to tightest without gaps, since the
    // next tighter one is found by adding 1. Sign is the last before the postfix forms.
    return level == TLevel::Sign ? ParsePostfix() : ParseLevel(TLevel(int(level) + 1));
}

std::optional<TOperator> TParser::AcceptOperator(TLevel level)
{
    using enum TOperator;
    static constexpr std::tuple<TLevel, QStringView, TOperator> operators[] = {
        {TLevel::Or, u"or", Or},
        {TLevel::Or, u"xor", Xor},
        {TLevel::And, u"and", And},
        {TLevel::Comparison, u"=", Equal},
        {TLevel::Comparison, u"<>", NotEqual},
        {TLevel::Comparison, u"<", Less},
        {TLevel::Comparison, u"<=", LessOrEqual},
        {TLevel::Comparison, u">", Greater},
        {TLevel::Comparison, u">=", GreaterOrEqual},
        {TLevel::Sum, u"+", Add},
        {TLevel::Sum, u"-", Subtract},
        {TLevel::Product, u"*", Multiply},
        {TLevel::Product, u"/", Divide},
        {TLevel::Product, u"div", IntegerDivide},
        {TLevel::Product, u"mod", Modulo},
    };
    // Operators of other levels are left in place for the caller further up, whose loop then takes
    // them. Nothing is consumed unless both level and text match.
    for (const auto& [itsLevel, text, op] : operators) {
        if (itsLevel == level && Accept(text))
            return op;
    }
    return std::nullopt;
}

TNodePtr TParser::ParsePostfix()
{
    const QScopedValueRollback depth(FDepth);
    // FDeepest starts afresh at the current depth, to measure this operand alone. The older
    // maximum is merged back in at the end.
    const int deepestBefore = std::exchange(FDeepest, FDepth);
    TNodePtr node = ParsePrimary();
    while (FToken.Is(u".") || FToken.Is(u"[")) {
        // What came before goes one level down. It may be deep already, so its levels stay counted.
        FDepth = FDeepest;
        // Each step wraps the node so far in a new one. Starting at depth 3, a.b.c reaches 4 at .b
        // and 5 at .c, although the loop itself does not recurse.
        Descend();
        if (Accept(u"[")) {
            const auto index = std::make_shared<TIndexNode>();
            index->Target = std::move(node);
            index->Subscripts = ParseList(u"]");
            node = index;
        } else {
            Take();
            const auto member = std::make_shared<TMemberNode>();
            member->Object = std::move(node);
            member->Name = ExpectName().Text;
            member->IsCall = Accept(u"(");
            // ParseList wants at least one expression, so empty parentheses are dealt with before
            // it is called.
            if (member->IsCall && !Accept(u")"))
                member->Arguments = ParseList(u")");
            node = member;
        }
    }
    FDeepest = std::max(FDeepest, deepestBefore);
    return node;
}

TNodePtr TParser::ParsePrimary()
{
    if (FToken.Kind == TTokenKind::Name)
        return ParseName();
    if (FToken.Kind == TTokenKind::Reference)
        return ParseReference();
    if (!Accept(u"("))
        return ParseLiteral();
    TNodePtr inner = ParseExpression();
    Expect(u")");
    return inner;
}

TNodePtr TParser::ParseLiteral()
{
    if (FToken.Kind == TTokenKind::Literal)
        return std::make_shared<TLiteralNode>(Take().Value);
    if (FToken.Is(u"true") || FToken.Is(u"false"))
        return std::make_shared<TLiteralNode>(Take().Is(u"true"));
    if (!Accept(u"null") && !Accept(u"nil"))
        FailExpected(QObject::tr("A value"));
    return std::make_shared<TLiteralNode>(TValue());
}

TNodePtr TParser::ParseReference()
{
    const QString text = Take().Text;
    if (const std::optional<TFieldReference> field = ReadFieldReference(text)) {
        const auto node = std::make_shared<TFieldNode>();
        node->Field = FReferences->Fields.emplace_back(*field);
        return node;
    }
    const auto node = std::make_shared<TVariableNode>();
    node->Name = FReferences->Variables.emplace_back(text);
    return node;
}

TNodePtr TParser::ParseName()
{
    const TToken token = Take();
    const TScriptName name = token.Text;
    // The order of the tests decides the meaning: a parenthesis makes a call or an aggregate, then
    // come declared slots, then the function's own name, and last a name left for later.
    if (Accept(u"(")) {
        const std::optional<TAggregateKind> kind = AggregateNamed(name);
        return kind ? ParseAggregate(*kind) : ParseCall(token);
    }
    if (TNodePtr slot = FindSlot(name))
        return slot;
    // In a function F, "F := 1" sets Result, which ParseRoutine has declared by then. Anywhere
    // else F is treated like other names.
    if (FRoutine && FRoutine->IsFunction && name.Is(FRoutine->Info.Name) && FToken.Is(u":="))
        return FindSlot(QString("Result"));

    const auto node = std::make_shared<TNameNode>();
    node->Name = FReferences->Variables.emplace_back(name);
    node->PrefersObject = FProgram || FToken.Is(u".");
    node->Otherwise = BuiltInMeaning(name);
    // A name with a meaning of its own, such as a colour, needs no check. Built-ins are still
    // noted, since a routine of the script may bear the same name.
    if (!node->Otherwise || FindBuiltIn(name))
        FFreeNames.push_back({name, token.Position});
    return node;
}

TNodePtr TParser::ParseCall(const TToken& name)
{
    const auto call = std::make_shared<TCallNode>();
    call->Name = name.Text;
    call->BuiltIn = FindBuiltIn(call->Name);
    if (!Accept(u")"))
        call->Arguments = ParseList(u")");
    // Checked by CheckFreeName once the whole script is read, as the routine may be declared
    // further down.
    FFreeNames.push_back({call->Name, name.Position, std::ssize(call->Arguments), true});

    // A variable named by a literal, as in Get('Total'), is noted like one written out. A name put
    // together at run time cannot be known here.
    if (call->Name.Is(u"Get") && !call->Arguments.empty()) {
        if (const auto* literal = dynamic_cast<const TLiteralNode*>(call->Arguments.front().get()))
            FReferences->Variables.emplace_back(literal->Value.ToText());
    }
    return call;
}

TNodePtr TParser::ParseAggregate(TAggregateKind kind)
{
    if (FInAggregate)
        throw EScriptError(QObject::tr("An aggregate cannot stand within another."), FToken.Position);

    TAggregateCall call{kind};
    // Count takes at most a band. The other kinds take an argument and, after a comma, a band.
    if (kind != TAggregateKind::Count) {
        // The host evaluates the argument row by row, when the routine around it is not running.
        TReferences references;
        const QScopedValueRollback inAggregate(FInAggregate, true);
        const QScopedValueRollback<const TScope*> noLocals(FLocals, nullptr);
        const QScopedValueRollback<const TRoutine*> noRoutine(FRoutine, nullptr);
        const QScopedValueRollback collecting(FReferences, &references);
        const qsizetype start = FToken.Offset;
        TNodePtr argument = ParseExpression();
        // FToken is already the token after the argument, so the slice reaches up to it: "a + b ,
        // Band" gives "a + b " and, trimmed, "a + b".
        call.Argument = {FLexer.Source().sliced(start, FToken.Offset - start).trimmed(), argument, references};
    }
    if (kind == TAggregateKind::Count ? !FToken.Is(u")") : Accept(u","))
        call.Band = ExpectName().Text;
    Expect(u")");
    return NewAggregate(std::move(call));
}

TNodePtr TParser::NewAggregate(TAggregateCall call)
{
    // What the argument refers to counts for the surrounding expression too. This must happen
    // before call is moved from below.
    FReferences->Add(call.Argument.References());
    const auto node = std::make_shared<TAggregateNode>();
    node->Call = FReferences->Aggregates.emplace_back(std::make_shared<TAggregateCall>(std::move(call)));
    return node;
}

TNodePtr TParser::FindSlot(const TScriptName& name) const
{
    // Locals come first and so hide globals of the same name. Either scope may be missing.
    for (const TScope* scope : {FLocals, FProgram ? &std::as_const(FProgram->Main.Scope) : nullptr}) {
        if (!scope || !scope->Slots.contains(name.Key))
            continue;
        const auto node = std::make_shared<TSlotNode>();
        node->Slot = scope->Slots.value(name.Key);
        node->IsGlobal = scope != FLocals;
        node->IsConstant = scope->Declarations[node->Slot].IsConstant;
        return node;
    }
    return nullptr;
}

TNodePtr TParser::BuiltInMeaning(const TScriptName& name)
{
    if (name.Is(u"Count") && !FProgram && !FInAggregate)
        return NewAggregate({});
    if (const TBuiltIn* builtIn = FindBuiltIn(name); builtIn && builtIn->FewestArguments == 0) {
        const auto call = std::make_shared<TCallNode>();
        call->Name = name;
        call->BuiltIn = builtIn;
        return call;
    }
    const QColor color = name.Key.startsWith(u"cl") ? SafeStringToColor(name.Text, {}) : QColor();
    // clNone is let through even if its colour is not valid; for other names an invalid colour
    // means that they are no colour.
    return color.isValid() || name.Is(u"clNone") ? std::make_shared<TLiteralNode>(TValue::FromColor(color)) : nullptr;
}

TNodes TParser::ParseList(QStringView closing)
{
    TNodes nodes;
    do
        nodes.push_back(ParseExpression());
    while (Accept(u","));
    Expect(closing);
    return nodes;
}

// Serves "in" lists, case labels and array bounds. "1..3, 7" gives a range from 1 to 3 and one
// with 7 and an empty High.
std::vector<TRange> TParser::ParseRanges()
{
    std::vector<TRange> ranges;
    do {
        ranges.push_back({ParseExpression()});
        if (Accept(u".."))
            ranges.back().High = ParseExpression();
    } while (Accept(u","));
    return ranges;
}

} // namespace harbane::reports::syntax
