/*
 * Runs a report's script under the debugger session without a window. The fixture prepares a copy
 * of the document's report through the session, notes the line and a watched value at each pause,
 * and lets the test answer with the next command. A call that starts a run comes back when the run
 * has ended, so results can be checked right after it. The last tests cover the helpers that place
 * breakpoints and show values.
 */
#include "reports/engine/template/uTextViews.h"
#include "reports/writer/script/uScriptSession.h"
#include "reports/writer/uReportDesigner.h"
#include "tests/reports/writer/DesignFixture.h"

#include <QTimer>

namespace harbane::reports::test {
namespace {

// The line numbers in the tests count from 1 at "var": 3 sets total, 5 is the body of the loop and
// 6 writes the heading. Adding or removing a line here shifts them.
const QString Script = R"(var i, total: Integer;
begin
  total := 0;
  for i := 1 to 3 do
    total := total + i;
  Heading.Text := 'Sum ' + IntToStr(total);
end.)";

/// Lays the document out under the debugger, as "Run Script" does, and answers each pause as a user would: the
/// command is given once the pause has begun.
class ScriptSession : public testing::Test
{
protected:
    ScriptSession()
    {
        TReportTemplate report = DesignFixture();
        report.Script = Script;
        // No data is attached, so no field may be asked for.
        dynamic_cast<TTextView&>(*report.Find(u"Field")).Text = "Plain";
        Document.Load(std::move(report));
        // The signal also comes for changes that are not pauses, and those are skipped. At a pause
        // the line has not run yet, so the watched total is the value before it.
        QObject::connect(&Subject, &TScriptSession::StateChanged, [this] {
            const auto at = Subject.PausedAt();
            if (!at)
                return;
            Lines.push_back(at->Line);
            Watched.append(Subject.WatchText("total"));
            if (Answer)
                QTimer::singleShot(0, [this] { Answer(); });
        });
    }

    // Limits is read when the report is prepared, not when this is called. The report is copied,
    // so the script changes the copy's objects and not the design.
    TScriptSession::TRun Run()
    {
        return [this](TDebugger& debugger) {
            Result = PrepareReport(TReportTemplate(Document.Report()), {}, {.Limits = Limits, .Debugger = &debugger});
        };
    }

    TDesignDocument Document;
    TScriptSession Subject;
    TLimits Limits;
    std::function<void()> Answer;
    TPrepareResult Result;
    std::vector<int> Lines;
    QStringList Watched;
};

TEST_F(ScriptSession, StopsAtABreakpointStepsAndWatches)
{
    Subject.ToggleBreakpoint(5);
    Answer = [this] {
        if (Lines.size() == 1)
            Subject.Step(Run());
        else if (Lines.size() <= 3)
            Subject.RunToLine(6, Run());
        else
            Subject.Run(Run());
    };
    Subject.Run(Run());

    // A step goes round the loop to its body; the breakpoint there comes before the line that the run goes to.
    EXPECT_THAT(Lines, testing::ElementsAre(5, 5, 5, 6));
    EXPECT_THAT(Watched, testing::ElementsAre("0", "1", "3", "6"));
    EXPECT_EQ(Result.Outcome, TPrepareOutcome::Done);
    EXPECT_EQ(Subject.State(), TScriptSession::TState::Idle);
    EXPECT_TRUE(Subject.WatchText("total").isEmpty()) << "nothing is paused";
}

TEST_F(ScriptSession, StopEndsAPausedRunAndTheNextRunStartsAfresh)
{
    Answer = [this] { Subject.Stop(); };
    Subject.Step(Run());
    EXPECT_THAT(Lines, testing::ElementsAre(3));
    EXPECT_EQ(Result.Outcome, TPrepareOutcome::Cancelled);

    Answer = nullptr;
    Subject.Run(Run());
    EXPECT_EQ(Result.Outcome, TPrepareOutcome::Done);
    EXPECT_THAT(Lines, testing::ElementsAre(3)) << "no step is left over from the stopped run";
}

TEST_F(ScriptSession, AnEndlessLoopEndsByStopOrByTheLimitAndTheDesignStays)
{
    TReportTemplate endless = Document.Report();
    endless.Script = "var n: Integer;\nbegin\n  while True do\n    n := n + 1;\nend.";
    Document.Load(std::move(endless));
    // An unsaved change, so that the comparison at the end would notice a design that was reloaded
    // or reset.
    Document.SetProperty({&Named(Document, "Field")}, "Left", 44);
    const QByteArray design = FileOf(Document);

    // "Stop Script" is taken while the loop runs.
    QTimer::singleShot(100, [this] { Subject.Stop(); });
    Subject.Run(Run());
    EXPECT_EQ(Result.Outcome, TPrepareOutcome::Cancelled);

    Limits.MaxSteps = 200'000;
    Subject.Run(Run());
    ASSERT_EQ(Result.Outcome, TPrepareOutcome::Failed);
    EXPECT_THAT(Result.ErrorText().toStdString(), testing::HasSubstr("200,000"));

    EXPECT_EQ(FileOf(Document), design);
    EXPECT_TRUE(Document.IsModified());
    EXPECT_EQ(Subject.State(), TScriptSession::TState::Idle);
}

TEST(StoppingLines, ABreakpointWithoutAStatementPassesToTheNextLineThatHasOne)
{
    const TScript script = TScript::Compile(Script);
    // 1 "var", 2 "begin", 3 a statement, 7 "end.", 9 past the end.
    EXPECT_EQ(StoppingLines(script, 7, {1, 2, 3, 7, 9}), (QSet<int>{3}));
    EXPECT_EQ(StoppingLines(script, 7, {6}), (QSet<int>{6}));
}

TEST(ScriptValues, AreShownSoThatTextsStandApart)
{
    EXPECT_EQ(ShownValue(TValue(QString("it's"))), "'it''s'");
    EXPECT_EQ(ShownValue(TValue()), "Null");
    EXPECT_EQ(ShownValue(EvaluateAlone("Copy('Harbane', 1, 4) + ' ' + IntToStr(2 * 21)")), "'Harb 42'");
    EXPECT_THROW(EvaluateAlone("<Kids.\"Name\">"), EError);
    EXPECT_THROW(EvaluateAlone("1 +"), EError);
}

} // namespace
} // namespace harbane::reports::test
