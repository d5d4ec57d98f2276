/*
 * Compiles and runs whole scripts on the fake host and judges them by what Memo logged or by the
 * message they failed with. The first tests cover the language and the positions named in errors,
 * the next ones the limits on steps, depth and memory. The last ones drive a debugger whose
 * callbacks decide, at each pause, how the run goes on.
 */
#include "reports/engine/script/uDebugger.h"
#include "tests/reports/engine/script/ScriptFixture.h"
#include "tests/support/Test.h"

namespace harbane::reports {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TCases = std::initializer_list<std::pair<QString, const char*>>;

TEST(Script, StatementsRoutinesAndArraysRunAsWritten)
{
    // In the first script, the repeat loop takes i from 3 over 1 to -1, and a Log without an
    // argument notes a dash. In the second, an else belongs to the nearest if, hence the 3. In the
    // third, 2.6 is rounded to 3 when stored; x stands for the global a, so Later already sees 7
    // in the middle of the swap, although Swap has a local a of its own.
    for (const auto& [script, log] : TCases{
             {R"(var i: Integer; begin
                   for i := 1 to 9 do begin if i = 2 then Continue; if i > 4 then Break; Memo.Log(i) end;
                   for i := 2 downto 1 do Memo.Log(i);
                   for i := 2 to 1 do Memo.Log('never');
                   while i < 3 do Inc(i);
                   repeat Dec(i, 2) until i < 0;
                   Memo.Log(i); Memo.Log; Exit; Memo.Log('never') end.)",
              "1 3 4 2 1 -1 -"},
             {R"(var i: Integer; begin { a comment } (* another *) // and a third
                   for i := 1 to 4 do case i of 1: Memo.Log('a'); 2..3, 9: begin Memo.Log('b') end else Memo.Log('c') end;
                   if False then Memo.Log(1) else if True then if False then Memo.Log(2) else Memo.Log(3) end.)",
              "a b b c 3"},
             {R"(const Top = 2 + 3; var a, b: Integer = 7; s: String;
                 function Fact(n: Integer): Integer; begin if n < 2 then Fact := 1 else Result := n * Fact(n - 1) end;
                 procedure Swap(var x, y: Integer); var a: Integer; begin a := x; x := y; y := a; Later end;
                 procedure Later; begin Memo.Log(a) end;
                 begin a := 2.6; Swap(a, b); s := b; Memo.Log(s + s); Memo.Log(Fact(Top)) end.)",
              "7 33 120"},
             {R"(var grid: array[1..2, -1..1] of Integer; names: array of String;
                 procedure Spoil(copy: array of String); begin copy[0] := 'spoilt' end;
                 procedure Add(var list: array of String; s: String);
                 begin SetLength(list, Length(list) + 1); list[High(list)] := s end;
                 begin grid[2, -1] := 5; Inc(grid[2, -1]); Add(names, 'Al'); Add(names, 'Bo'); Spoil(names);
                   Memo.Log(grid[2, -1] + grid[1, 1]); Memo.Log(names[Low(names)] + names[1][2]) end.)",
              "6 Alo"},
             {R"(var m: TTextView; begin m := Memo; m.Font.Size := m.Font.Size + 2; Inc(m.Font.Size); m['x'] := 1;
                   Set('Church Name', '[1+1]'); Memo.Log(Memo.Font.Size + Memo['x']); Memo.Log(<Church Name>);
                   Memo.Log(m <> nil) end.)",
              "14 [1+1] True"},
         }) {
        // Each script gets a new host, as the log and the changed properties would otherwise carry
        // over.
        TFakeHost host;
        EXPECT_EQ(FailureOf([&, source = script] { host.Load(source).RunMain(); }), "no failure");
        EXPECT_EQ(host.Memo->Log.join(' ').toStdString(), log);
    }
}

TEST(Script, HandlersAndExpressionsShareItsVariablesAndFunctions)
{
    // Count starts at 10 and both handlers add one, which makes the 12. The script's own Length
    // takes the place of the built-in function.
    TFakeHost host;
    TInterpreter& interpreter = host.Load(R"(var Count: Integer = 10;
        function Length(n: Integer): String; begin Result := 'mine ' + n end;
        procedure OnPrint(Sender: TComponent); begin Inc(Count); Sender.Text := 'seen' end;
        procedure Bare; begin Inc(Count) end;
        begin end.)");
    interpreter.RunMain();
    const TValue sender[] = {TScriptObjectPtr(host.Memo)};
    interpreter.Call("onprint", sender);
    // Bare has no parameters; the surplus sender is dropped instead of being an error.
    interpreter.Call("Bare", sender);
    EXPECT_EQ(host.Evaluate("Memo.Text + ' ' + Length(Count)").ToText(), "seen mine 12");
}

TEST(Script, CompileErrorsNameLineAndColumn)
{
    for (const auto& [script, message] : TCases{
             {"begin\n  Memo.Log(1)\n  Memo.Log(2)\nend.", "line 3, column 3: \";\" is expected"},
             {"begin\r\n  Mmo.Text := ''\r\nend.", "line 2, column 3: The name \"Mmo\" is not known"},
             {"var a: Integer;\nbegin a = 1 end.", "line 2, column 9: \":=\" is expected"},
             {"const a = 1; begin a := 2 end.", "column 20: \"a\" is no variable"},
             {"var a, A: Integer; begin end.", "column 8: The name \"A\" is already in use"},
             {"var a: Intger; begin end.", "column 8: A type is expected"},
             {"procedure P(a: Integer); begin end; begin P end.", "column 43: The number of arguments of P must be 1"},
             {"begin Break end.", "belong in a loop"},
             {"begin { open", "column 7: The comment is not closed"},
             {"begin end. more", "The end of the script is expected"},
         }) {
        // Stands for the names a report would know. Anything else must be declared in the script,
        // which is how Mmo is caught before it runs.
        const auto isKnown = [](const TScriptName& name) { return name.Is(u"Memo"); };
        EXPECT_THAT(FailureOf([&, source = script] { TScript::Compile(source, isKnown); }), HasSubstr(message));
    }
}

TEST(Script, RunErrorsNameTheInnermostStatement)
{
    for (const auto& [script, message] : TCases{
             {"procedure P;\nbegin\n Memo.Log(<Kids.\"Nmae\">) end;\nbegin P end.", "line 3, column 2: No field Nmae"},
             {"function F: Integer;\nbegin Result := 0 end;\nbegin Memo.Log(1 / F) end.", "line 3, column 7: Division"},
             {"var i: Integer = 2; begin\nwhile 1 / i > 0 do\nDec(i) end.", "line 2, column 1: Division"},
             {"var a: array[1..3] of Real; begin a[4] := 1 end.", "The index 4 is outside the bounds 1..3"},
             {"var a: array of Real; procedure P(var x: Real); begin SetLength(a, 0); x := 1 end;"
              "begin SetLength(a, 9); P(a[8]) end.",
              "no longer has this item"},
             {"const c = 1; begin Inc(c) end.", "A constant cannot be changed"},
             {"var m: TBand; begin m.Height := 1 end.", "no object before \".Height\""},
             {"begin Memo.Txt := 1 end.", "TFake has no property \"Txt\""},
         })
        EXPECT_THAT(FailureOf([source = script] { TFakeHost().Load(source).RunMain(); }), HasSubstr(message));
}

TEST(Limits, RunawayScriptsEndInAnErrorThatNamesTheLimit)
{
    const QString big = "var s: String; i: Integer; ";
    // Loops with an empty body count steps too. Doubling one letter passes 1 MB after some twenty
    // rounds, long before the steps run out. Replacing each of 9000 spaces by 9000 would make 81
    // million characters. Texts stored with the host count as well, and the recursion with 90,000
    // characters a level runs out of memory far above depth 200. The array has about 1.6e19 items,
    // more than a signed 64-bit number holds, so its size must not be computed carelessly.
    for (const auto& [script, message] : TCases{
             {"begin while True do end.", "limit of 100,000 steps"},
             {"begin repeat until False end.", "limit of 100,000 steps"},
             {"procedure P; begin P end; begin P end.", "depth limit of 200"},
             {big + "begin s := 'x'; while True do s := s + s end.", "limit of 1 MB"},
             {big + "begin s := PadLeft('', 9000); s := Replace(s, ' ', s) end.", "limit of 1 MB"},
             {big + "begin s := PadLeft('', 9000); for i := 1 to 999 do Set('v' + i, s + i) end.", "limit of 1 MB"},
             {big + "begin s := PadLeft('', 9000); for i := 1 to 999 do Memo[i] := s + i end.", "limit of 1 MB"},
             {"function F: String; begin Result := PadLeft('', 90000) + F end; begin F end.", "limit of 1 MB"},
             {"var a: array[0..4000000000, 0..4000000000] of Real; begin end.", "limit of 1 MB"},
         }) {
        const TScriptLimits limits{.Steps = 100'000, .ValueBytes = 1024 * 1024};
        EXPECT_THAT(FailureOf([&, source = script] { TFakeHost().Load(source, limits).RunMain(); }), HasSubstr(message))
            << script.toStdString();
    }
}

TEST(Limits, WhatIsGivenBackCanBeUsedAgain)
{
    TFakeHost host;
    TInterpreter& interpreter = host.Load(R"(
        procedure P; var a: array[1..5] of String; begin a[1] := PadLeft('', 9000); Memo.Text := a[1] end; begin end.)",
                                          {.Steps = 1000, .ValueBytes = 100'000});
    // A thousand calls with 9000 characters each go far beyond the 100,000 bytes allowed, so they
    // pass only if what a call used is given back when it ends. The steps are not given back by
    // themselves; ResetSteps grants each call a new 1000.
    for (int page = 0; page < 1000; ++page) {
        ASSERT_NO_THROW(interpreter.Call("P"));
        interpreter.ResetSteps();
    }
}

TEST(Limits, NoNestingOverflowsTheStackAndNoLengthCountsAsNesting)
{
    const auto times = [](const char* text, int count = 20'000) { return QString(text).repeated(count); };
    // These scripts are never closed, as the compiler has to stop at the limit long before it
    // reaches their end. In the last one, the 90 parentheses alone would be allowed, but the 360
    // indexes wrapped around them count as depth too.
    for (const QString& body : {"Abs(" + times("("), "Abs(" + times("-"), "Abs(" + times("not "), times("begin "),
                                times("if True then "), "Memo" + times(".Font"), "Memo" + times("[1]"),
                                "Abs(" + times("(", 90) + "Memo" + times(")[1][1][1][1]", 90)})
        EXPECT_THAT(FailureOf([&] { TScript::Compile("begin " + body); }), HasSubstr("depth limit of 200"));

    // The 190 nested calls stay below 200, but the innermost one calls F again, so each round of
    // the recursion goes 190 levels deeper.
    const QString deepCall = "function F: Integer; begin Result := " + times("Abs(", 190) + "F" + times(")", 190);
    EXPECT_THAT(FailureOf([&] { TFakeHost().Load(deepCall + " end; begin F end.").RunMain(); }), HasSubstr("depth"));

    // The counterpart: a chain of 1000 else branches and a sum of 1000 terms are long, not deep,
    // and have to work. F(190) stays just within the limit and gives 190, and the terms add 1000.
    TFakeHost host;
    host.Load("function F(n: Integer): Integer; begin if n > 0 then Result := 1 + F(n - 1) end; begin "
              + times("if False then else ", 1000) + "Memo.Log(F(190)" + times("+Abs(1)", 1000) + ") end.")
        .RunMain();
    EXPECT_THAT(host.Memo->Log, ElementsAre("1190"));
}

TEST(Limits, VariablesThatFeedOnEachOtherEnd)
{
    TFakeHost host;
    host.Load("", {.Steps = 10'000});
    host.Formulas["self"] = TExpression::Compile("<Self> + 1");
    host.Variables["v100"] = 1;
    // Each variable reads the next one twice, so v0 would need 2 to the 100th reads of v100. The
    // chain is only 100 deep, which leaves it to the step limit to end it, whereas Self runs into
    // the depth limit.
    for (int i = 0; i < 100; ++i)
        host.Formulas[QString("v%1").arg(i)] = TExpression::Compile(QString("<v%1> * <v%1>").arg(i + 1));
    EXPECT_THAT(FailureOf([&] { host.Evaluate("<Self>"); }), HasSubstr("depth limit"));
    EXPECT_THAT(FailureOf([&] { host.Evaluate("<v0>"); }), HasSubstr("10,000 steps"));
}

class Debugger : public testing::Test
{
protected:
    void Run()
    {
        Host.Load(R"(var i: Integer;
            function Twice(n: Integer): Integer;
            begin
              Result := n * 2;
            end;
            begin
              for i := 1 to 2 do
                if True then Memo.Log(Twice(i));
              Memo.Log('done');
            end.)");
        // Has to follow Load, which creates a new interpreter without a debugger.
        Host.Interpreter->SetDebugger(&Subject);
        Host.Interpreter->RunMain();
    }

    // Declared before Host, so it outlives the interpreter that holds a pointer to it.
    TDebugger Subject;
    TFakeHost Host;
    std::vector<int> Lines;
};

TEST_F(Debugger, PausesAtBreakpointsStepsAndRunsToALine)
{
    Subject.ToggleBreakpoint(8);
    Subject.OnPause = [&](TSourcePosition position) {
        Lines.push_back(position.Line);
        if (Lines.size() < 3)
            Subject.Step();
        else if (Lines.size() == 4)
            Subject.RunToLine(9);
    };
    Run();
    EXPECT_THAT(Lines, ElementsAre(8, 8, 4, 8, 9));
}

TEST_F(Debugger, WatchesSeeLocalsAndAFailedOneDoesNotSpoilTheRun)
{
    QStringList watched;
    Subject.ToggleBreakpoint(4);
    Subject.OnPause = [&](TSourcePosition) {
        EXPECT_THROW(Subject.Evaluate("n / 0"), EError);
        watched += Subject.Evaluate("n + ' ' + i + ' ' + Twice(10)").ToText();
    };
    Run();
    EXPECT_THAT(watched, ElementsAre("1 1 20", "2 2 20"));
    EXPECT_THAT(Host.Memo->Log, ElementsAre("2", "4", "done"));
    // Watches need a paused script, and this one has ended.
    EXPECT_THROW(Subject.Evaluate("1"), EError);
}

TEST_F(Debugger, StopEndsAPausedScriptAndARunningOneButNotTheNext)
{
    // A step asked for before the start pauses at the first statement, so nothing has been logged
    // when Stop ends the run.
    Subject.Step();
    Subject.OnPause = [&](TSourcePosition) { Subject.Stop(); };
    EXPECT_THROW(Run(), EScriptStopped);
    EXPECT_TRUE(Host.Memo->Log.isEmpty());

    // OnPoll is called while the script runs, which lets Stop reach a loop that never pauses.
    Subject.OnPoll = [&] { Subject.Stop(); };
    Host.Load("begin while True do end.").SetDebugger(&Subject);
    EXPECT_THROW(Host.Interpreter->RunMain(), EScriptStopped);
    // The debugger is the one that was stopped twice, so this run passes only if an earlier Stop
    // does not linger.
    EXPECT_NO_THROW(Run());
}

} // namespace
} // namespace harbane::reports
