/*
 * Carries out the script's binary operators on values whose kinds are known only at run time.
 * Apply settles logic and comparisons first, the latter through Compare, then hands arithmetic to
 * AddOrSubtract, Arithmetic or DivideIntegers. Integers stay integers while the result fits and
 * become reals when it does not. Real results of plain number arithmetic pass through Finite, so
 * infinity and NaN end as an error.
 */
#include "reports/engine/script/uOperators.h"

#include "common/system/VXErrors.h"

#include <QObject>

#include <cmath>
#include <optional>

namespace harbane::reports {
namespace {

bool Is(TValueKind kind, const TValue& value)
{
    return value.Kind() == kind;
}

std::partial_ordering CompareNumbers(const TValue& left, const TValue& right)
{
    // Record ids have more digits than a real can tell apart.
    if (Is(TValueKind::Integer, left) && Is(TValueKind::Integer, right))
        return left.ToInteger() <=> right.ToInteger();
    // As doubles, 9007199254740993 and 9007199254740992 are the same number, so two integers must
    // not get this far.
    return left.ToReal() <=> right.ToReal();
}

/// Null when the text is nothing of the other's kind.
TValue ReadLike(const TValue& text, const TValue& other)
{
    if (Is(TValueKind::DateTime, other))
        return text.AsDateTime();
    return Is(TValueKind::Boolean, other) ? text.AsBoolean() : text.AsNumber();
}

[[noreturn]] void ThrowDivisionByZero()
{
    throw EError(QObject::tr("Division by zero."));
}

/// Nothing when the result is too large for an integer.
std::optional<qint64> IntegerArithmetic(TOperator op, qint64 left, qint64 right)
{
    qint64 result = 0;
    const bool overflows = op == TOperator::Add        ? qAddOverflow(left, right, &result)
                           : op == TOperator::Subtract ? qSubOverflow(left, right, &result)
                                                       : qMulOverflow(left, right, &result);
    return overflows ? std::nullopt : std::optional(result);
}

TValue Arithmetic(TOperator op, const TValue& left, const TValue& right)
{
    // NumberOf gives integers or reals, so this calls itself once at most.
    if (!left.IsNumber() || !right.IsNumber())
        return Arithmetic(op, NumberOf(left), NumberOf(right));
    if (Is(TValueKind::Integer, left) && Is(TValueKind::Integer, right)) {
        // The largest integer plus 1 gives nothing here and is worked out again below as a real,
        // about 9.22e18.
        if (const auto result = IntegerArithmetic(op, left.ToInteger(), right.ToInteger()))
            return *result;
    }
    const double a = left.ToReal();
    const double b = right.ToReal();
    return Finite(op == TOperator::Add ? a + b : op == TOperator::Subtract ? a - b : a * b);
}

TValue AddOrSubtract(TOperator op, const TValue& left, const TValue& right)
{
    // Must come before the date and number rules: '1' + 2 joins two texts, while '3' - 1 goes on
    // to Arithmetic and is 2.
    if (op == TOperator::Add && (left.IsText() || right.IsText()))
        return left.ToText() + right.ToText();

    const bool leftIsDate = Is(TValueKind::DateTime, left);
    const bool rightIsDate = Is(TValueKind::DateTime, right);
    if (!leftIsDate && !rightIsDate)
        return Arithmetic(op, left, right);

    // A missing date is not the day zero: nobody without a birth date is 127 years old.
    if (left.IsBlank() || right.IsBlank())
        return {};
    if (op == TOperator::Add)
        return TValue::FromDays(left.ToReal() + right.ToReal());
    if (!rightIsDate && !right.IsText())
        return TValue::FromDays(left.ToReal() - right.ToReal());
    // Left minus right in days: 2 May 12:00 less 1 May 00:00 is 129,600,000 ms, so 1.5.
    return double(right.ToWallClock().msecsTo(left.ToWallClock())) / 86'400'000;
}

TValue DivideIntegers(TOperator op, qint64 left, qint64 right)
{
    if (right == 0)
        ThrowDivisionByZero();
    // Its quotient by -1 would overflow, which is undefined in C++. Subtracting from 0 turns into
    // a real instead.
    if (right == -1) // the lowest integer has no opposite
        return op == TOperator::Modulo ? TValue(0) : Arithmetic(TOperator::Subtract, 0, left);
    // Rounds toward zero: -7 div 2 is -3, and -7 mod 2 is -1.
    return op == TOperator::Modulo ? left % right : left / right;
}

} // namespace

std::partial_ordering Compare(const TValue& left, const TValue& right)
{
    if (left.IsNumber() && right.IsNumber())
        return CompareNumbers(left, right);
    // These kinds have no order. Two different objects are unordered, so <, <=, > and >= are all
    // false and only <> is true.
    for (const TValueKind kind : {TValueKind::Object, TValueKind::Binary}) {
        if (Is(kind, left) || Is(kind, right))
            return left == right ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
    }
    if (!left.IsText() && !right.IsText())
        return CompareNumbers(left, right);
    // Swaps the sides so that the text is on the left from here on; 0 <=> turns the answer round
    // again.
    if (!left.IsText())
        return 0 <=> Compare(right, left);

    // '10' against 9 is compared as numbers and is greater. 'abc' against 9 cannot be read as a
    // number, so both are compared as texts.
    if (!right.IsText() && !right.IsNull()) {
        if (const TValue read = ReadLike(left, right); !read.IsNull())
            return CompareNumbers(read, right);
    }
    return left.ToText().compare(right.ToText()) <=> 0;
}

TValue Apply(TOperator op, const TValue& left, const TValue& right)
{
    switch (op) {
    case TOperator::Or:
        return left.ToBoolean() || right.ToBoolean();
    case TOperator::Xor:
        return left.ToBoolean() != right.ToBoolean();
    case TOperator::And:
        return left.ToBoolean() && right.ToBoolean();
    case TOperator::Equal:
        return Compare(left, right) == 0;
    case TOperator::NotEqual:
        return Compare(left, right) != 0;
    case TOperator::Less:
        return Compare(left, right) < 0;
    case TOperator::LessOrEqual:
        return Compare(left, right) <= 0;
    case TOperator::Greater:
        return Compare(left, right) > 0;
    case TOperator::GreaterOrEqual:
        return Compare(left, right) >= 0;
    default:
        break;
    }

    // Stands before the divisions, so null divided by null is null and no error. A single null
    // counts as 0 in Arithmetic: null * 5 is 0.
    if (left.IsNull() && right.IsNull())
        return {};
    switch (op) {
    case TOperator::Add:
    case TOperator::Subtract:
        return AddOrSubtract(op, left, right);
    case TOperator::Multiply:
        return Arithmetic(op, left, right);
    case TOperator::Divide:
        if (right.ToReal() == 0)
            ThrowDivisionByZero();
        return Finite(left.ToReal() / right.ToReal());
    default:
        return DivideIntegers(op, left.ToInteger(), right.ToInteger());
    }
}

TValue NumberOf(const TValue& value)
{
    if (value.IsBlank())
        return 0;
    const TValue number = value.AsNumber();
    return number.IsNull() ? TValue(value.ToReal()) : number;
}

double Finite(double result)
{
    if (!std::isfinite(result))
        throw EError(QObject::tr("The result of the calculation is too large or is no number."));
    return result;
}

} // namespace harbane::reports
