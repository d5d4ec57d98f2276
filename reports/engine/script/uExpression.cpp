/*
 * Compiles the text of an expression into a tree of nodes, together with the fields, variables and
 * aggregates it refers to, and keeps the running results of aggregates. A lone field reference is
 * recognised without the parser. Other text is parsed, and text that might also be a variable's
 * name gets a variable node on top.
 */
#include "reports/engine/script/uExpression.h"

#include "reports/engine/script/uExpressionNodes.h"
#include "reports/engine/script/uParser.h"

#include <QRegularExpression>

namespace harbane::reports {
namespace syntax {
namespace {

/// Could be the name of a variable, although it is no single word.
bool LooksLikeName(const QString& text)
{
    // Matches text such as Net-Total: a word first, then a character that belongs to no word, a
    // letter somewhere, and none of the listed signs. A single word does not match.
    static const QRegularExpression name(R"(\A(?=.*\pL)\w++[^\w<>()\[\]",=+*\r\n][^<>()\[\]",=+*\r\n]*+\z)",
                                         QRegularExpression::UseUnicodePropertiesOption);
    return name.match(text).hasMatch();
}

} // namespace

std::optional<TFieldReference> ReadFieldReference(const QString& text)
{
    // The first part can hold no quote, so the split is at the dot before the first one:
    // Orders."Net" gives Orders and Net. Text with a second quoted name does not match and goes to
    // the parser.
    static const QRegularExpression field(R"re(\A([^"<>]+)\."([^"]*+)"\z)re");
    const QRegularExpressionMatch match = field.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return TFieldReference{match.captured(1).trimmed(), match.captured(2)};
}

TExpression CompileExpression(const QString& source, const TScriptLimits& limits, const TScope* scope)
{
    const QString text = source.trimmed();
    if (text.isEmpty())
        return {};

    TReferences references;
    if (const std::optional<TFieldReference> field = ReadFieldReference(text)) {
        const auto node = std::make_shared<TFieldNode>();
        node->Field = references.Fields.emplace_back(*field);
        return {source, node, std::move(references)};
    }

    TNodePtr root;
    const bool mayBeVariable = LooksLikeName(text);
    try {
        // The parser gets the untrimmed source, so that columns are counted in the text as the
        // caller wrote it.
        root = TParser(source, limits.Depth).ParseWholeExpression(scope, references);
    } catch (const EScriptError& error) {
        if (!mayBeVariable) {
            throw EError(QObject::tr("The expression \"%1\" has an error in column %2: %3")
                             .arg(text.left(100), QString::number(error.Position().Column), error.Reason()));
        }
        // A failed parse may have noted references already, and they belong to no node that is
        // kept.
        references = {};
    }
    if (mayBeVariable) {
        const auto variable = std::make_shared<TVariableNode>();
        variable->Name = references.Variables.emplace_back(text);
        // With the parsed tree as Otherwise, Net-Total is the host's variable of that name if
        // there is one, and else a subtraction.
        variable->Otherwise = std::move(root);
        root = variable;
    }
    return {source, std::move(root), std::move(references)};
}

} // namespace syntax

bool TReferences::UsesVariable(QStringView name) const
{
    return std::ranges::any_of(Variables, [&](const TScriptName& variable) { return variable.Is(name); });
}

void TReferences::Add(const TReferences& other)
{
    Aggregates.insert(Aggregates.end(), other.Aggregates.begin(), other.Aggregates.end());
    Fields.insert(Fields.end(), other.Fields.begin(), other.Fields.end());
    Variables.insert(Variables.end(), other.Variables.begin(), other.Variables.end());
}

TExpression::TExpression(QString source, std::shared_ptr<const syntax::TNode> root, TReferences references)
    : FSource(std::move(source)),
      FRoot(std::move(root)),
      FReferences(std::make_shared<TReferences>(std::move(references)))
{
}

TExpression TExpression::Compile(const QString& source, const TScriptLimits& limits)
{
    return syntax::CompileExpression(source, limits);
}

const TReferences& TExpression::References() const
{
    static const TReferences none;
    return FReferences ? *FReferences : none;
}

void TAccumulator::Add(const TValue& value)
{
    if (FKind != TAggregateKind::Count && value.IsBlank())
        return;
    // Counted before the comparisons, since 1 marks the first value, which Min and Max take
    // without comparing it. Avg divides by this count: 4, blank and 8 give 12 / 2 = 6.
    ++FCount;
    if (FKind == TAggregateKind::Sum || FKind == TAggregateKind::Avg)
        FValue = Apply(TOperator::Add, FValue, NumberOf(value));
    else if (FKind == TAggregateKind::Min && (FCount == 1 || Compare(value, FValue) < 0))
        FValue = value;
    else if (FKind == TAggregateKind::Max && (FCount == 1 || Compare(value, FValue) > 0))
        FValue = value;
}

TValue TAccumulator::Result() const
{
    if (FKind == TAggregateKind::Count)
        return FCount;
    if (FCount == 0)
        return FKind == TAggregateKind::Sum ? TValue(0) : TValue();
    return FKind == TAggregateKind::Avg ? TValue(FValue.ToReal() / double(FCount)) : FValue;
}

} // namespace harbane::reports
