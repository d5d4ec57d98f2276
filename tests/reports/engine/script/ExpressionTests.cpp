/*
 * Evaluates single expressions, text templates, aggregates and display formats against the small
 * host of the fixture and compares the results as text or values. Failures are compared by a part
 * of their message. The last tests check the function reference and the member completion that are
 * offered to someone writing a script.
 */
#include "reports/engine/script/uScriptReference.h"
#include "reports/engine/script/uTextTemplate.h"
#include "tests/reports/engine/script/ScriptFixture.h"
#include "tests/support/Test.h"

namespace harbane::reports {
namespace {

using testing::HasSubstr;
using TCases = std::initializer_list<std::pair<const char*, const char*>>;

void ExpectValues(TCases cases)
{
    TFakeHost host;
    for (const auto& [expression, expected] : cases) {
        // Stays empty when the evaluation throws. A case that expects an empty text would then
        // pass the first check, so the failure is checked as well.
        std::string text;
        const std::string failure =
            FailureOf([&, source = expression] { text = host.Evaluate(source).ToText().toStdString(); });
        EXPECT_EQ(text, expected) << expression << ": " << failure;
        EXPECT_EQ(failure, "no failure") << expression;
    }
}

// Operators of one rank bind to the left, and 'and' stops at a false left side, so the 1 / 0
// behind it is not evaluated. Adding to a text appends: the third letter of the name, the size 10
// and the number 3 give "ë103". A number on one side makes '10' > 9 compare numbers, while two
// texts compare letter by letter.
TEST(Expression, OperatorsBindAndConvertAsDocumented)
{
    // $10 is hexadecimal, so that sum is 3 + 3 + 16 = 22. An integer sum that overflows goes on as
    // a real number. The lowest integer mod -1 needs care because the same operation in C++ is
    // undefined. The Id ends in 993 and differs from the literal by one, which a comparison as
    // doubles would miss.
    ExpectValues({
        {"1 + 2 * 3 - -4", "11"},
        {"10 - 3 - 2", "5"},
        {"7 / 2", "3.5"},
        {"7 div 2 + 7 mod 4 + $10", "22"},
        {"0.1 + 0.2", "0.3"},
        {"9223372036854775807 + 1", "9.22337203685478e+18"},
        {"(-9223372036854775807 - 1) mod -1", "0"},
        {"'it''s'#33 + 1", "it's!1"},
        {"'3' * '4'", "12"},
        {"1 = 1 and not 2 > 3 or False", "True"},
        {"False and 1 / 0 = 1", "False"},
        {"'10' > 9", "True"},
        {"'10' > '9'", "False"},
        {"5 in [1, 4..6] and not ('c' in ['a'..'b'])", "True"},
        {R"(<Kids."Age"><<Page#>)", "False"},
        {R"(<kids."AGE">>=7)", "True"},
        {R"(<Kids."Id"> = 9007199254740992)", "False"},
        {R"(<Kids."Name">[3] + Memo.Font.Size + Memo.End)", "ë103"},
        {"clRed + RGB(0, 1, 0)", "511"},
    });
}

TEST(Expression, NullIsEmptyAndAMissingDateGivesNoAge)
{
    // Null equals the empty text and adds nothing to a number or a text, yet IsNull('') is false.
    // Date functions and formats pass the gap on as an empty result instead of counting from day
    // zero or printing 0.00.
    ExpectValues({
        {R"(<Kids."Allergy">)", ""},
        {R"('Allergy: ' + <Kids."Allergy">)", "Allergy: "},
        {R"(<Kids."Allergy"> <> '')", "False"},
        {R"(<Kids."Allergy"> + 1)", "1"},
        {R"(IsNull(<Kids."Allergy">) and not IsNull('') and IsEmpty(' '))", "True"},
        {R"(Now - <Kids."Allergy">)", ""},
        {"YearsBetween(Null, Now)", ""},
        {"FormatFloat('0.00', Null) + FormatDateTime('yyyy', '') + YearOf(Null)", ""},
    });
}

TEST(Expression, FunctionsGiveTheirResultsAtTheEdgesToo)
{
    // The day before the last but one of a leap February: three days later is March 1, and a child
    // born on February 28 turns five the next day.
    test::SetNow("2024-02-27 09:05");
    // Positions start at 1, and a start before the text is moved up to it, so Copy('xy', -4, 1)
    // gives x. Halves round away from zero, and 1.005 becomes 1.01 although its double lies
    // slightly lower. Only whole months count, so March 15 back to January 16 is -1. The sum of 68
    // is 3 days plus the 65 minutes from 8:00 to 9:05.
    ExpectValues({
        {"IIF(1 < 2, 'yes', 1 / 0)", "yes"},
        {"Copy('abcdef', 5, 9) + Copy('ab', 9, 1) + Copy('xy', -4, 1) + Copy('z', 1, -1)", "efx"},
        {"LeftStr('abc', 9) + RightStr('abc', 1) + Length('Яна') + Pos('c', 'abc') + Pos('', 'a')", "abcc330"},
        {"Replace('aaa', 'a', 'aa') + Replace('b', '', 'x')", "aaaaaab"},
        {"UpperCase(Trim(' é ')) + LowerCase('Я') + NameCase('MARY-ann lee')", "ÉяMary-Ann Lee"},
        {"PadLeft(7, 3, '0') + PadRight('a', 2) + Chr(Ord('A') + 1)", "007a B"},
        {"Round(2.5) + ' ' + Round(-2.5) + ' ' + Round(1.005, 2) + ' ' + Round(1250, -2)", "3 -3 1.01 1300"},
        {"Trunc(-1.7) + ' ' + Floor(-1.2) + ' ' + Ceil(1.2) + ' ' + Abs(-4) + ' ' + Frac(1.25)", "-1 -2 2 4 0.25"},
        {"StrToInt(' 12 ') + StrToIntDef('x', 5) + StrToFloat('0.5')", "17.5"},
        {"Date + 3", "03/01/2024"},
        {"Time + ', ' + Now", "9:05:00 AM, 02/27/2024 9:05:00 AM"},
        {R"(YearsBetween(<Kids."Born">, Date) + ' ' + YearsBetween(<Kids."Born">, Date + 1))", "4 5"},
        {"MonthsBetween('3/15/2024', '2024-01-16') + ' ' + DaysBetween('2/28/2024', '3/1/2024')", "-1 2"},
        {"EncodeDate(2024, 3, 1) - Date + MinutesBetween(EncodeTime(8, 0), Time)", "68"},
        {"DayOfWeek('2024-02-25') + ' ' + AddMonths('1/31/2024', 1)", "1 02/29/2024"},
        {"FormatDateTime('mmm d, yyyy h:nn ampm', '20240301143000')", "Mar 1, 2024 2:30 PM"},
        {"Date > '12/31/2023'", "True"},
    });
}

TEST(Expression, FailureSaysWhatIsWrong)
{
    TFakeHost host;
    // A column counts from 1 within the expression: the star of the first case is its fifth
    // character. A result too large for a double is an error too, not infinity.
    for (const auto& [expression, message] : TCases{
             {"1 + * 2", "column 5: A value is expected"},
             {"Length('a", "not closed"},
             {"1 + <Open", "must follow"},
             {"1 div 0", "Division by zero"},
             {"1e308 * 10", "too large"},
             {"'seven' * 2", "'seven' is not a number"},
             {"YearOf('soon')", "'soon' is not a date"},
             {"Now + 1e9", "outside the years"},
             {"Copy('a')", "arguments of Copy must be 3"},
             {"Lenght('a')", "\"Lenght\" is not known"},
             {"Curch Name", "\"Curch Name\" does not exist"},
             {"Memo.Colour", "TFake has no member \"Colour\""},
             {"Sum(Max(1))", "within another"},
         })
        EXPECT_THAT(FailureOf([&, source = expression] { host.Evaluate(source); }), HasSubstr(message)) << expression;
}

TEST(TextTemplate, FindsItsExpressionsAndNeverLooksIntoValues)
{
    TFakeHost host;
    const auto render = [&](const char* text, const QString& delimiters = DefaultDelimiters) {
        return TTextTemplate::Compile(text, delimiters).Render(*host.Interpreter).toStdString();
    };
    // A bracket inside quotes does not close the expression.
    EXPECT_EQ(render(R"([Kids."Name"], [<Kids."Age"> + 1] p.[Page#]/[Page# + 1])"), "Zoë, 8 p.3/4");
    // A known name wins over a calculation: 'In - Out' is a variable of its own with the value 5,
    // while 'Page# - 1' is 3 - 1.
    EXPECT_EQ(render("[Church Name] [Mother's Name] [In - Out] [Page# - 1] it's"), "Grace Eva 5 2 it's");
    EXPECT_EQ(render(R"([Kids."a>b]"] [<Kids."a>b]">[1]] [']'])"), "odd o ]");
    // The field's value looks like a template itself and has to be printed untouched.
    EXPECT_EQ(render(R"([Kids."Note"])"), "[1+1] <Page#>");
    // Empty, stray and unclosed brackets stay as plain text.
    EXPECT_EQ(render("] [ ] tick, a [ b [1+1] ["), "] [ ] tick, a [ b 2 [");
    EXPECT_EQ(render("[x] {{1+1}}", "{{,}}"), "[x] 2");
}

TEST(TextTemplate, OnlyALoneExpressionGivesItsValue)
{
    TFakeHost host;
    TValue value;
    EXPECT_EQ(TTextTemplate::Compile("[1234.5]").Render(*host.Interpreter, {TFormatKind::Number, ",0.00"}, &value),
              "1,234.50");
    // The value is handed out raw, while the text above it is formatted.
    EXPECT_EQ(value, TValue(1234.5));
    TTextTemplate::Compile("No. [1]").Render(*host.Interpreter, {}, &value);
    // The variable still held 1234.5, so null here shows that Render clears it when other text
    // surrounds the expression.
    EXPECT_TRUE(value.IsNull());
}

TEST(Aggregates, TheHostFindsEachCallWithItsArgumentAndBand)
{
    const auto text = TTextTemplate::Compile(R"([Round(SUM(<Kids."Age"> * 2, Rows)) / Count()] [Count] [TotalPages#])");
    const auto& calls = text.References().Aggregates;
    // Round is an ordinary function and TotalPages# a variable, so neither is listed. Count is
    // found both with and without its parentheses.
    ASSERT_EQ(calls.size(), 3U);
    EXPECT_EQ(calls[0]->Kind, TAggregateKind::Sum);
    EXPECT_EQ(calls[0]->Band, "Rows");
    // The argument is evaluated on its own, as a host does for each row: 7 * 2 = 14.
    EXPECT_EQ(TFakeHost().Interpreter->Evaluate(calls[0]->Argument), TValue(14));
    EXPECT_EQ(calls[2]->Kind, TAggregateKind::Count);
    EXPECT_TRUE(text.References().UsesVariable(u"totalpages#"));
}

TEST(Aggregates, EmptyValuesCountAsRowsButNotAsValues)
{
    using enum TAggregateKind;
    // Of the five values, null and the empty text are rows without a value. The sum is 6 + 2 + 10
    // = 18 and the average 18 / 3 = 6. The maximum is found by number, as "10" would sort before
    // "6" as text, but it is given back as the text it was.
    for (const auto& [kind, ofNone, ofSome] : std::initializer_list<std::tuple<TAggregateKind, TValue, TValue>>{
             {Count, 0, 5}, {Sum, 0, 18}, {Min, {}, 2}, {Max, {}, "10"}, {Avg, {}, 6.0}}) {
        TAccumulator accumulator(kind);
        for (const TValue& value : {TValue(), TValue(6), TValue(""), TValue(2), TValue("10")})
            accumulator.Add(value);
        EXPECT_EQ(accumulator.Result(), ofSome) << int(kind);
        accumulator.Reset();
        // Without values, a count and a sum are 0, but the other three have no result.
        EXPECT_EQ(accumulator.Result(), ofNone) << int(kind);
    }
}

TEST(DisplayFormat, PatternsPlaceDigitsSignsAndWords)
{
    using enum TFormatKind;
    // Up to three sections serve positive, negative and zero values, and a semicolon in quotes
    // does not separate them. Rounding comes before grouping and the sign, so -999.999 becomes
    // -$1,000.00 and -0.001 loses its minus. A value that does not suit the kind is shown as it
    // is.
    for (const auto& [kind, pattern, value, expected] :
         std::initializer_list<std::tuple<TFormatKind, const char*, TValue, const char*>>{
             {Number, ",0.00", 1234567.895, "1,234,567.90"},
             {Number, "$#,##0.00", -999.999, "-$1,000.00"},
             {Number, "0.00", -0.001, "0.00"},
             {Number, "#.##", 0.5, ".5"},
             {Number, "0.0#' kg; net'", 2, "2.0 kg; net"},
             {Number, "0.00;(0.00);none", -3, "(3.00)"},
             {Number, "0.00;(0.00);none", 0, "none"},
             {Number, "(000) 000-0000", qint64(5'551'234'567), "(555) 123-4567"},
             {Number, "0", qint64(9'007'199'254'740'993), "9007199254740993"},
             {Number, "0.00", "n/a", "n/a"},
             {Number, "0.00", {}, ""},
             {DateTime, "dddd d mmmm", "2024-03-10 02:30:00.000", "Sunday 10 March"},
             {DateTime, "yyyy", 3, "3"},
             {Boolean, "No,Yes", 1, "Yes"},
             {Boolean, "No,Yes", "F", "No"},
             {Boolean, "No,Yes", {}, ""},
         })
        EXPECT_EQ(FormatValue(value, {kind, pattern}).toStdString(), expected) << pattern;
}

TEST(Reference, EveryListedFunctionCompilesFromItsSkeleton)
{
    EXPECT_EQ(CallSkeleton("function Copy(Text: String; From, Count: Integer): String"), "Copy(,,)");
    for (const TFunctionInfo& function : ScriptFunctions()) {
        // Puts x before each comma and the closing parenthesis, which turns Copy(,,) into
        // Copy(x,x,x).
        const QString call = CallSkeleton(function.Signature).replace(",", "x,").replace(")", "x)");
        EXPECT_EQ(
            FailureOf([&] { TScript::Compile("var x: Variant; begin " + call + " end.", [](auto) { return false; }); }),
            "no failure")
            << call.toStdString();
    }
}

TEST(Reference, CompletionFollowsMembersThroughTheirClasses)
{
    const QList<TClassInfo> classes{
        {"TText", {{TMemberKind::Property, "Font", "TFont"}}},
        {"TFont", {{TMemberKind::Property, "Size", "Real"}, {TMemberKind::Procedure, "Grow", "", "By: Real"}}}};
    // The path is matched regardless of case, and the members come sorted by name: Grow precedes
    // Size although it is listed after it.
    const QList<TMemberInfo> members = MembersAfter(classes, "TText", {"font"});
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(members[0].Text(), "procedure Grow(By: Real)");
    EXPECT_EQ(members[1].Text(), "property Size: Real");
    EXPECT_TRUE(MembersAfter(classes, "TText", {"Frame"}).isEmpty());
}

} // namespace
} // namespace harbane::reports
