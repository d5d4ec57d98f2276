#pragma once

#include "reports/engine/script/uValue.h"

namespace harbane::reports {

enum class TOperator {
    Or,
    Xor,
    And,
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    Add,
    Subtract,
    Multiply,
    Divide,
    IntegerDivide,
    Modulo
};

/// Throws an EError for operands that do not suit, a division by zero and a result beyond every number.
TValue Apply(TOperator op, const TValue& left, const TValue& right);

/// The value as an integer or a real; null and blanks are 0. Throws EConvertError.
TValue NumberOf(const TValue& value);

/// Throws an EError unless the result of a calculation is a number.
double Finite(double result);

} // namespace harbane::reports
