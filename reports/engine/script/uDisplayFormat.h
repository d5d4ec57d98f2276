#pragma once

#include "reports/engine/script/uValue.h"

namespace harbane::reports {

enum class TFormatKind { Text, Number, DateTime, Boolean };

/// How the values in a text are shown.
struct TDisplayFormat
{
    TFormatKind Kind = TFormatKind::Text;
    /// ",0.00" for a number, "mm/dd/yyyy" for a date, "No,Yes" for a Boolean.
    QString Pattern;

    bool operator==(const TDisplayFormat&) const = default;
};

/// Null prints as nothing, and a value that the format does not suit prints as it would without one.
QString FormatValue(const TValue& value, const TDisplayFormat& format);

/// "0" is a digit, "#" a digit if needed, "." the decimal point, and a "," among them groups thousands. All else, and
/// whatever is quoted, stands as it is. After ";" may follow a pattern for negative numbers and then one for zero.
QString FormatNumber(const QString& pattern, const TValue& number);

/// Rounds half away from zero, as the number is written in decimals: 1.005 gives 1.01.
double RoundTo(double value, int decimals);

} // namespace harbane::reports
