/*
 * Builds three tables of built-in functions, in which an entry joins a declaration in the script's
 * syntax, a description and the code to run. That code reads its arguments by position, converts
 * them through TValue and returns a TValue. Except for the optional second argument of Round, it
 * does not ask whether an argument is there, so the count must be checked before the call.
 */
#include "common/text/VXDates.h"
#include "reports/engine/script/uBuiltIns.h"
#include "reports/engine/script/uDisplayFormat.h"
#include "reports/engine/script/uOperators.h"

#include <cmath>

namespace harbane::reports {
namespace {

/// An integer stays as it is, with all its digits, and null stays null.
TValue Whole(const TValue& value, double (*round)(double))
{
    if (value.IsBlank())
        return {};
    const TValue number = NumberOf(value);
    // A double holds integers exactly only up to 2^53: 9007199254740993 would come back as
    // 9007199254740992. Integers therefore skip the rounding.
    return number.Kind() == TValueKind::Integer ? number : TValue(round(number.ToReal())).ToInteger();
}

TValue Round(const TArguments& a)
{
    // Clamped before the cast, as 4294967296 would turn into 0 as an int; here it becomes 15.
    const int decimals = a.Has(1) ? int(std::clamp<qint64>(a[1].ToInteger(), -18, 15)) : 0;
    // Without decimals the result is an integer, by way of Whole, which also turns a blank into
    // null. With decimals it is a real.
    if (decimals == 0 || a[0].IsBlank())
        return Whole(a[0], [](double value) { return RoundTo(value, 0); });
    return RoundTo(a[0].ToReal(), decimals);
}

TValue Abs(const TArguments& a)
{
    // The real serves only to find the sign. The result is the original value multiplied by 1 or
    // -1, so -7 gives 7.
    return a[0].IsBlank() ? TValue() : Apply(TOperator::Multiply, a[0], a[0].ToReal() < 0 ? -1 : 1);
}

/// A pattern is read anew at each call, at a cost that dwarfs that of copying it.
QString Pattern(const TArguments& a)
{
    // Asks for room of 64 times the size without booking it, then charges a step for every two
    // bytes. A pattern of 1000 bytes needs 64000 bytes free and costs 500 steps. Both come before
    // the pattern is used, so a huge one fails early.
    a.Machine().Memory().Check(a[0].TextBytes(), 64);
    a.Machine().Step(a[0].TextBytes() / 2);
    return a[0].ToText();
}

} // namespace

// Trunc, Floor and Ceil differ only in the function given to Whole: -2.5 becomes -2, -3 and -2.
// Frac keeps the sign, giving -0.5. Odd compares with 0 because the remainder of a negative odd
// number is -1, and a test for 1 would miss it.
TBuiltInCategory NumberFunctions()
{
    return {
        "Numbers",
        {
            {"function Round(Number: Real; Decimals: Integer = 0): Real", "Rounds; a half goes away from zero.", Round},
            {"function Trunc(Number: Real): Integer", "The number without its decimals.",
             [](const TArguments& a) { return Whole(a[0], [](double value) { return std::trunc(value); }); }},
            {"function Floor(Number: Real): Integer", "Rounds down.",
             [](const TArguments& a) { return Whole(a[0], [](double value) { return std::floor(value); }); }},
            {"function Ceil(Number: Real): Integer", "Rounds up.",
             [](const TArguments& a) { return Whole(a[0], [](double value) { return std::ceil(value); }); }},
            {"function Frac(Number: Real): Real", "The decimals of the number.",
             [](const TArguments& a) -> TValue { return a[0].ToReal() - std::trunc(a[0].ToReal()); }},
            {"function Abs(Number: Real): Real", "The number without its sign.", Abs},
            {"function Odd(Number: Integer): Boolean", "Whether the number is odd.",
             [](const TArguments& a) -> TValue { return a[0].ToInteger() % 2 != 0; }},
        }};
}

TBuiltInCategory ConversionFunctions()
{
    constexpr auto toText = [](const TArguments& a) -> TValue { return a[0].ToText(); };
    // Shared by StrToDate and StrToTime, which therefore accept the same texts and give the same
    // values.
    constexpr auto toDate = [](const TArguments& a) -> TValue { return a[0].ToWallClock(); };
    // The To conversions fail on a text that they cannot read, while the As conversions give null.
    // IsNumber, IsDate and the test in StrToIntDef use the latter, so they can try a value without
    // raising an error.
    return {"Conversions",
            {
                {"function VarToStr(Value: Variant): String", "Any value as it prints.", toText},
                {"function IntToStr(Number: Integer): String", "A whole number as a text.",
                 [](const TArguments& a) -> TValue {
                     // Null becomes an empty text here and does not reach the conversion to an
                     // integer.
                     return a[0].IsNull() ? QString() : QString::number(a[0].ToInteger());
                 }},
                {"function FloatToStr(Number: Real): String", "A number as a text.", toText},
                {"function DateToStr(Date: TDateTime): String", "The date as month/day/year.",
                 [](const TArguments& a) -> TValue { return SafeFormatDateTime("mm/dd/yyyy", a[0].ToWallClock()); }},
                {"function TimeToStr(Time: TDateTime): String", "The time of day as a text.",
                 [](const TArguments& a) -> TValue { return SafeFormatDateTime("h:nn:ss ampm", a[0].ToWallClock()); }},
                {"function StrToInt(Text: String): Integer", "The whole number in the text; an error if there is none.",
                 [](const TArguments& a) -> TValue { return a[0].ToInteger(); }},
                {"function StrToIntDef(Text: String; Default: Integer): Integer",
                 "The whole number in the text, or else the default.",
                 [](const TArguments& a) {
                     // A number with decimals is not of the integer kind, so '2.5' gives the
                     // default and is not rounded. The default is returned as it was passed.
                     return a[0].AsNumber().Kind() == TValueKind::Integer ? a[0].AsNumber() : a[1];
                 }},
                {"function StrToFloat(Text: String): Real", "The number in the text; an error if there is none.",
                 [](const TArguments& a) -> TValue { return a[0].ToReal(); }},
                {"function StrToDate(Text: String): TDateTime",
                 "Reads month/day/year, year-month-day or YYYYMMDD, with or without a time.", toDate},
                {"function StrToTime(Text: String): TDateTime", "Reads a time of day.", toDate},
                {"function IsNumber(Value: Variant): Boolean", "Whether the value can be read as a number.",
                 [](const TArguments& a) -> TValue { return !a[0].AsNumber().IsNull(); }},
                {"function IsDate(Value: Variant): Boolean", "Whether the value can be read as a date or a time.",
                 [](const TArguments& a) -> TValue { return !a[0].AsDateTime().IsNull(); }},
            }};
}

TBuiltInCategory FormattingFunctions()
{
    // Patterns from the script go through Pattern, which charges for them; the fixed ones of
    // DateToStr and TimeToStr do not.
    return {
        "Formatting",
        {
            {"function FormatFloat(Pattern: String; Number: Real): String", "The number in a pattern such as ',0.00'.",
             [](const TArguments& a) -> TValue {
                 // A blank number gives an empty text before the pattern is looked at, so nothing
                 // is charged for the pattern.
                 return a[1].IsBlank() ? QString() : FormatNumber(Pattern(a), NumberOf(a[1]));
             }},
            {"function FormatDateTime(Pattern: String; Date: TDateTime): String",
             "The date and time in a pattern such as 'mmm d, yyyy h:nn ampm'.",
             [](const TArguments& a) -> TValue { return SafeFormatDateTime(Pattern(a), a[1].ToWallClock()); }},
        }};
}

} // namespace harbane::reports
