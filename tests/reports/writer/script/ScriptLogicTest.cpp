/*
 * Checks the logic behind the script editor without opening a window. Highlighting works line by
 * line and hands a state on to the next line, completion works from the text before the caret, and
 * handler creation returns an edit that the caller applies. Searching and replacing run over plain
 * text and over the text objects of a design document. The last test covers how the script lives
 * in that document beside the undo steps of its pages.
 */
#include "reports/engine/script/uScript.h"
#include "reports/writer/script/uFindText.h"
#include "reports/writer/script/uScriptCompletion.h"
#include "reports/writer/script/uScriptHandlers.h"
#include "reports/writer/script/uScriptHighlight.h"
#include "tests/reports/writer/DesignFixture.h"

#include "reports/engine/template/uTextViews.h"

namespace harbane::reports::test {
namespace {

using enum TScriptSpanKind;

// One line with the spans expected of it, each given as start, length and kind. Start is the state
// the line before left behind and End is what the next line has to begin with, so a comment over
// several lines can be tested one line at a time.
struct THighlightCase
{
    QString Line;
    std::vector<TScriptSpan> Spans;
    TLineState Start = TLineState::Code;
    TLineState End = TLineState::Code;
};

class Highlighting : public testing::TestWithParam<THighlightCase>
{
};

// The spans must match exactly and in order. Names, operators and other plain code get no span, so
// a stray one fails the case too.
TEST_P(Highlighting, ColoursWhatTheCompilerWouldRead)
{
    std::vector<TScriptSpan> spans;
    EXPECT_EQ(HighlightLine(GetParam().Line, GetParam().Start, spans), GetParam().End);
    EXPECT_EQ(spans, GetParam().Spans);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Highlighting,
    testing::Values(
        // A keyword after a point is a member; "end" is a keyword only on its own.
        THighlightCase{"if Memo1.Begin then", {{0, 2, Keyword}, {15, 4, Keyword}}},
        // '' is a quote inside the text, not its end.
        THighlightCase{"s := 'it''s' + #13;", {{5, 7, Text}, {15, 3, Text}}},
        // "<" after an operand compares; elsewhere it opens a field.
        THighlightCase{"if a < b then x := <Kids.\"Name\">", {{0, 2, Keyword}, {9, 4, Keyword}, {19, 13, Reference}}},
        THighlightCase{"x := 1.5 + $FF; // done", {{5, 3, Number}, {11, 3, Number}, {16, 7, Comment}}},
        // Comments that span lines carry over, and close where their own closer stands.
        THighlightCase{"a { open", {{2, 6, Comment}}, TLineState::Code, TLineState::BraceComment},
        THighlightCase{"still *) } begin", {{0, 10, Comment}, {11, 5, Keyword}}, TLineState::BraceComment},
        THighlightCase{"(* { *) end", {{0, 7, Comment}, {8, 3, Keyword}}},
        THighlightCase{"x := 'never closed", {{5, 13, Text}}}));

TEST(Completion, FollowsNamesThroughTheClassesOfTheReport)
{
    const TReportTemplate report = DesignFixture();
    const auto texts = [](const TCompletions& completions) {
        QStringList texts;
        for (const TCompletion& item : completions.Items)
            texts.append(item.Text);
        return texts;
    };

    const TCompletions objects = CompletionsAt(report, u"  ");
    EXPECT_TRUE(objects.Typed.isEmpty());
    EXPECT_TRUE(texts(objects).contains("Field : TMemo"));
    EXPECT_EQ(objects.Items.front().Kind, TCompletionKind::Object);

    const TCompletions font = CompletionsAt(report, u"x := Field.Font.");
    EXPECT_TRUE(texts(font).contains("Size: Real")) << texts(font).join(", ").toStdString();
    EXPECT_FALSE(texts(font).contains("Left: Real"));

    // The word being typed is what a choice replaces; the popup narrows the list by it.
    const TCompletions member = CompletionsAt(report, u"field.Fo");
    EXPECT_EQ(member.Typed, "Fo");
    // Left does not begin with "Fo" but is still listed: narrowing is not done here, so the list
    // holds every member of the class and not just the matches.
    EXPECT_TRUE(texts(member).contains("Left: Real"));
    EXPECT_TRUE(
        std::ranges::is_sorted(member.Items, {}, [](const TCompletion& item) { return item.Insert.toLower(); }));

    // A name along the way that is no member leaves the class before it.
    EXPECT_EQ(texts(CompletionsAt(report, u"Field.Nonsense.")), texts(CompletionsAt(report, u"Field.")));
    EXPECT_TRUE(CompletionsAt(report, u"Nobody.").Items.empty());
    EXPECT_FALSE(CompletionsAt(report, u"Report.").Items.empty());
}

TEST(FindText, WholeWordsAndCaseAreHonoured)
{
    const QString text = "Name, name and Names";
    EXPECT_EQ(FindAllInText(text, {.Text = "name"}).size(), 3U);
    EXPECT_EQ(FindAllInText(text, {.Text = "name", .MatchCase = true}), (std::vector<TTextMatch>{{6, 4}}));
    EXPECT_EQ(FindAllInText(text, {.Text = "Name", .WholeWords = true}), (std::vector<TTextMatch>{{0, 4}, {6, 4}}));
    // Offset 7 lies just past the start of the match at 6, so the next one is the first four
    // letters of "Names" at 15.
    EXPECT_EQ(FindInText(text, 7, {.Text = "name"}), (TTextMatch{15, 4}));
    EXPECT_FALSE(FindInText(text, 0, {}));
}

TEST(FindText, SearchesTheTextObjectsOfEveryPageAndWrapsRound)
{
    TDesignDocument document(FixtureWithSubreport());
    // The second match is put on another page, so a search that stayed on the first page would
    // miss it.
    auto& inner = Named<TPage>(document, "Inner");
    auto deep = std::make_unique<TTextView>();
    deep->Name = "Deep";
    deep->Text = "Hello again";
    inner.Insert(std::move(deep));

    const TFindOptions hello{.Text = "hello"};
    const auto first = FindInObjects(document, hello);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Object->Name, "Heading");
    // Passing the last match makes the search go on behind it. After Deep it starts over at
    // Heading.
    const auto second = FindInObjects(document, hello, first);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Object->Name, "Deep");
    EXPECT_EQ(FindInObjects(document, hello, second)->Object->Name, "Heading");

    const auto loose = FindInObjects(document, {.Text = "loose"});
    // A single match is found again and again, not followed by an empty result. A loop that waits
    // for "no more matches" would therefore not end.
    EXPECT_EQ(FindInObjects(document, {.Text = "loose"}, loose)->Object, loose->Object) << "the only match";
    EXPECT_FALSE(FindInObjects(document, {.Text = "nowhere"}));
}

TEST(FindText, ReplacingIsOneStepAndSparesWhatMayNotChange)
{
    TReportTemplate report = DesignFixture();
    report.Find(u"Loose")->Restrictions.DontModify = true;
    dynamic_cast<TTextView&>(*report.Find(u"Heading")).Text = "Hello hello";
    TDesignDocument document(std::move(report));
    const size_t steps = document.StepCount();

    // The result counts replacements, not objects: Heading alone gives 2. Both go into one undo
    // step, which the step count below confirms.
    EXPECT_EQ(ReplaceInObjects(document, {.Text = "hello"}, "Bye"), 2);
    EXPECT_EQ(Named<TTextView>(document, "Heading").Text, "Bye Bye");
    EXPECT_EQ(ReplaceInObjects(document, {.Text = "Loose"}, "Tight"), 0);
    EXPECT_EQ(Named<TTextView>(document, "Loose").Text, "Loose");
    EXPECT_EQ(document.StepCount(), steps + 1);
    EXPECT_TRUE(document.IsModified());

    const auto match = FindInObjects(document, {.Text = "bye"});
    ASSERT_TRUE(match);
    // A match remembers a position in the text. Once "Bye Bye" has become "Hi Bye", "bye" no
    // longer stands at that position, so using the same match again is refused instead of
    // overwriting other text.
    EXPECT_TRUE(ReplaceMatch(document, *match, {.Text = "bye"}, "Hi"));
    EXPECT_EQ(Named<TTextView>(document, "Heading").Text, "Hi Bye");
    EXPECT_FALSE(ReplaceMatch(document, *match, {.Text = "bye"}, "Hi")) << "the text there has changed";

    // One undo for the single replacement and one for the replacement of both. The refused
    // attempts in between left no step, or two undos would not reach the first text.
    document.Undo();
    document.Undo();
    EXPECT_EQ(Named<TTextView>(document, "Heading").Text, "Hello hello");
}

TEST(ScriptHandlers, GoBeforeTheMainBlockOnceAndAreFoundAfterwards)
{
    const QString script = "var x: Integer;\nbegin\n  x := 1;\nend.";
    const THandlerEdit added = HandlerEdit(script, "HeadingOnBeforePrint");
    // "var x: Integer;" and its line break take 16 characters, so the handler goes in right before
    // "begin".
    ASSERT_EQ(added.InsertAt, 16);
    const QString with = QString(script).insert(added.InsertAt, added.Text);
    EXPECT_TRUE(TScript::Compile(with).HasRoutine("HeadingOnBeforePrint"));
    EXPECT_EQ(with.split(u'\n')[added.Body.Line - 1], "  ") << "the caret lands in the body";

    const THandlerEdit found = HandlerEdit(with, "headingonbeforeprint");
    // -1 means there is nothing to insert: the routine exists, found regardless of case, and Body
    // points into it.
    EXPECT_EQ(found.InsertAt, -1);
    EXPECT_EQ(found.Body.Line, added.Body.Line);
    // The script has to compile before a handler can be looked up or placed, so a broken one
    // throws.
    EXPECT_THROW(HandlerEdit("begin x := ; end.", "Any"), EScriptError);
    EXPECT_EQ(HandlerName(*DesignFixture().Find(u"Heading"), *FindKind(u"Memo")->Find(u"OnBeforePrint")),
              "HeadingOnBeforePrint");
}

TEST(ScriptText, EditingTheScriptMarksTheReportModifiedAndIsNoStep)
{
    TDesignDocument document(DesignFixture());
    // A null page means that the script is shown instead of a page.
    document.SetPage(nullptr);
    document.SetScript("begin Heading.Text := 'x'; end.");
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.StepCount(), 1U);
    EXPECT_FALSE(document.CanUndo());

    // A step on a page and its undo leave the script as the editor made it.
    document.SetPage(document.Pages().front());
    // The step is made after the script was edited, so undoing it must bring back Left without
    // bringing back an older script.
    document.SetProperty({&Named(document, "Field")}, "Left", 30);
    document.Undo();
    EXPECT_EQ(document.Report().Script, "begin Heading.Text := 'x'; end.");
}

} // namespace
} // namespace harbane::reports::test
