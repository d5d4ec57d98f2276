/*
 * Drives the script side of the report writer's window as a user would, with keys, clicks, drops
 * and named commands. A command that runs a script returns when the run is over, so whatever
 * should happen during a run is set up beforehand: a handler for each pause, a timer, or an answer
 * to the next dialog. Finished pages arrive through a callback, and an empty list shows that
 * nothing was previewed. The design document is checked after runs, since a script works on a
 * copy.
 */
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "reports/engine/template/uTextViews.h"
#include "reports/writer/script/ui/frmScriptArea.h"
#include "reports/writer/script/ui/frmScriptEditor.h"
#include "reports/writer/trees/ui/frmDataTree.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "tests/reports/writer/DesignFixture.h"
#include "tests/support/ui/TestWindows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace harbane::reports::test {
namespace {

TReportTemplate PlainFixture()
{
    TReportTemplate report = DesignFixture();
    // No data is attached, so no field may be asked for.
    dynamic_cast<TTextView&>(*report.Find(u"Field")).Text = "Plain";
    return report;
}

// Opens the writer with the script in view. Window is declared before Shown, so its callback may
// fill Shown only after construction, which holds because no run starts there.
class ScriptWindow : public testing::Test
{
protected:
    ScriptWindow()
        : Window(PlainFixture(), {.ShowPages = [this](TPreparedPages pages) { Shown.push_back(std::move(pages)); }})
    {
        // The window has to be visible: the tests check the visibility of its parts, and clicks
        // need a real layout to hit.
        Window.show();
        Trigger(Window, "Show Script");
    }

    TScriptEditor& Editor() { return Window.ScriptArea().Editor(); }
    // Rows follow the order given to SetWatches; column 1 holds the value, or the message when the
    // expression is broken.
    QString WatchValue(int row) { return Find<QTreeWidget>(Window, "WatchList").topLevelItem(row)->text(1); }

    // Sends real key presses, so the text passes through the editor's own key handling, unlike
    // setPlainText. Return follows the last line too, which leaves the caret on an empty line
    // below the script.
    void TypeScript(const QString& text)
    {
        Editor().selectAll();
        QTest::keyClick(&Editor(), Qt::Key_Delete);
        for (const QString& line : text.split(u'\n')) {
            QTest::keyClicks(&Editor(), line);
            QTest::keyClick(&Editor(), Qt::Key_Return);
        }
    }

    void CaretToLine(int line)
    {
        // Text blocks count from 0, script lines from 1.
        QTextCursor cursor(Editor().document()->findBlockByNumber(line - 1));
        Editor().setTextCursor(cursor);
    }

    /// Runs `step` at each pause, once the pause has begun, as a user would.
    void AtEachPause(std::function<void(int line)> step)
    {
        QObject::connect(&Window.ScriptArea().Session(), &TScriptSession::StateChanged, &Window, [this, step] {
            if (const auto at = Window.ScriptArea().Session().PausedAt())
                QTimer::singleShot(0, &Window, [step, line = at->Line] { step(line); });
        });
    }

    TReportWriterWindow Window;
    std::vector<TPreparedPages> Shown;
};

TEST_F(ScriptWindow, ATypedScriptStopsAtABreakpointStepsAndShowsAWatchedValue)
{
    TypeScript("var total: Integer;\nbegin\n  total := 20;\n  total := total * 2 + 2;\n  Heading.Text := "
               "IntToStr(total);\nend.");
    EXPECT_TRUE(Window.Document().IsModified()) << "the script is the report's";
    EXPECT_TRUE(Window.Document().Report().Script.contains("total * 2 + 2"));
    // Six typed lines, each ended with Return, put the caret at the start of the seventh.
    EXPECT_EQ(Find<QLabel>(Window, "CaretPlace").text(), "Line#: 7   Char#: 1");

    CaretToLine(4);
    Trigger(Window, "Set BreakPoint");
    // The second expression is left unfinished on purpose, to see the message that takes the place
    // of a value.
    Window.ScriptArea().SetWatches({"total", "total +"});

    std::vector<int> lines;
    QStringList values;
    AtEachPause([&](int line) {
        lines.push_back(line);
        values.append(WatchValue(0));
        EXPECT_THAT(WatchValue(1).toStdString(), testing::HasSubstr("column")) << "a broken watch says why";
        Trigger(Window, lines.size() == 1 ? "Step Thru Script" : "Run Script");
    });
    Trigger(Window, "Run Script");

    EXPECT_EQ(lines, (std::vector<int>{4, 5}));
    EXPECT_EQ(values, (QStringList{"20", "42"}));
    ASSERT_EQ(Shown.size(), 1U) << "the run ends in the preview";
    EXPECT_EQ(WatchValue(0), "") << "nothing is paused now";
    EXPECT_EQ(Named<TTextView>(Window.Document(), "Heading").Text, "Hello") << "the run changed a copy";
}

TEST_F(ScriptWindow, APieceOfScriptDroppedInRunsAndStopsWhereItWasDropped)
{
    Editor().setPlainText("begin\n\n  Heading.Text := Heading.Text + '!';\nend.");
    // What the data tree drags: the text of a snippet.
    QMimeData snippet;
    snippet.setText("  Heading.Text := 'dropped';");
    QWidget& viewport = *Editor().viewport();
    // cursorRect gives viewport coordinates, and the viewport is also where a text edit receives
    // drags. The three events follow the order of a real drag: enter, move, drop.
    const QPoint line2 = Editor().cursorRect(QTextCursor(Editor().document()->findBlockByNumber(1))).center();
    QDragEnterEvent enter(line2, Qt::CopyAction, &snippet, Qt::LeftButton, {});
    QApplication::sendEvent(&viewport, &enter);
    QDragMoveEvent move(line2, Qt::CopyAction, &snippet, Qt::LeftButton, {});
    QApplication::sendEvent(&viewport, &move);
    QDropEvent drop(line2, Qt::CopyAction, &snippet, Qt::LeftButton, {});
    QApplication::sendEvent(&viewport, &drop);
    ASSERT_EQ(Editor().toPlainText(),
              "begin\n  Heading.Text := 'dropped';\n  Heading.Text := Heading.Text + '!';\nend.");
    EXPECT_EQ(Window.focusWidget(), &Editor()) << "the editor takes the focus for more typing";

    Window.ScriptArea().SetWatches({"Heading.Text"});
    CaretToLine(2);
    Trigger(Window, "Set BreakPoint");
    QStringList values;
    AtEachPause([&](int line) {
        values.append(QString::number(line) + ": " + WatchValue(0));
        Trigger(Window, values.size() == 1 ? "Step Thru Script" : "Run Script");
    });
    Trigger(Window, "Run Script");
    EXPECT_EQ(values, (QStringList{"2: 'Hello'", "3: 'dropped'"}));
    EXPECT_EQ(Shown.size(), 1U);
}

TEST_F(ScriptWindow, AnEventOfTheInspectorMakesItsHandlerOnceAndItRuns)
{
    TDesignDocument& document = Window.Document();
    document.SetPage(document.Pages().front());
    document.Select({&Named(document, "Heading")});
    auto& inspector = Find<QTableWidget>(Window, "ObjectInspector");
    const auto doubleClickEvent = [&] {
        for (int row = 0; row < inspector.rowCount(); ++row)
            if (inspector.item(row, 0)->text() == "OnBeforePrint") {
                // visualItemRect is relative to the viewport, so a row scrolled out of sight would
                // give a point that no click can reach.
                inspector.scrollToItem(inspector.item(row, 1));
                const QRect cell = inspector.visualItemRect(inspector.item(row, 1));
                QTest::mouseClick(inspector.viewport(), Qt::LeftButton, {}, cell.center());
                QTest::mouseDClick(inspector.viewport(), Qt::LeftButton, {}, cell.center());
                return;
            }
        // FAIL leaves the lambda and not the test, which goes on and fails further down as well.
        FAIL() << "no event row";
    };

    doubleClickEvent();
    EXPECT_EQ(document.Page(), nullptr) << "the script is shown";
    EXPECT_TRUE(
        Editor().toPlainText().startsWith("procedure HeadingOnBeforePrint(Sender: TComponent);\nbegin\n  \nend;"));
    EXPECT_EQ(Named(document, "Heading").OnBeforePrint, "HeadingOnBeforePrint");
    // The caret was left on the indented empty line between begin and end. The statement typed
    // next goes there, and the breakpoint is later set on the same line.
    const int body = Editor().CaretLine();
    QTest::keyClicks(&Editor(), "Heading.Text := 'handled';");

    // Back to the page for a second double click on the event that now has a handler. It must lead
    // to the existing procedure and not add another.
    document.SetPage(document.Pages().front());
    document.Select({&Named(document, "Heading")});
    doubleClickEvent();
    EXPECT_EQ(Editor().toPlainText().count("procedure HeadingOnBeforePrint"), 1);
    EXPECT_EQ(Editor().CaretLine(), body);

    Trigger(Window, "Set BreakPoint");
    std::vector<int> lines;
    AtEachPause([&](int line) {
        lines.push_back(line);
        Trigger(Window, "Run Script");
    });
    Trigger(Window, "Run Script");
    EXPECT_EQ(lines, std::vector<int>{body}) << "the handler runs when Heading prints";

    // Two undos cover the typed statement and the inserted procedure.
    Editor().undo();
    Editor().undo();
    EXPECT_FALSE(Editor().toPlainText().contains("HeadingOnBeforePrint")) << "the editor's Undo takes it away";
}

TEST(ScriptSnippet, AnInstalledSnippetDraggedFromTheDataTreeRunsStopsStepsAndIsWatched)
{
    std::vector<TPreparedPages> shown;
    TReportWriterWindow window(PlainFixture(),
                               {.ShowPages = [&](TPreparedPages pages) { shown.push_back(std::move(pages)); },
                                .ProgramFolder = ProgramFolder()});
    window.show();
    Trigger(window, "Show Script");
    TScriptEditor& editor = window.ScriptArea().Editor();
    // The empty first line gives the snippet a place to land. A birth date of 1 January seven
    // years back makes the age 7 on any day of the year. The last statement gives the debugger a
    // line to stop at after Heading.Text has been set.
    editor.setPlainText(
        "\nbegin\n  Heading.Text := AgeOf(EncodeDate(YearOf(Date) - 7, 1, 1));\n  Heading.Visible := True;\nend.");

    TDataTreeForm& tree = window.DataTree();
    tree.SetPageVisible(TDataTreePage::Snippets, true);
    tree.SetActivePage(TDataTreePage::Snippets);
    auto& snippets = Find<QTreeWidget>(tree, "CodeSnippetsTree");
    const auto found = snippets.findItems("Age from a birth date", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    snippets.setCurrentItem(found.front());
    // What the tree hands to a drag, dropped on the empty first line.
    std::unique_ptr<QMimeData> dragged(snippets.model()->mimeData({snippets.currentIndex()}));
    ASSERT_TRUE(dragged);
    QWidget& viewport = *editor.viewport();
    const QPoint line1 = editor.cursorRect(QTextCursor(editor.document()->findBlockByNumber(0))).center();
    QDragEnterEvent enter(line1, Qt::CopyAction, dragged.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&viewport, &enter);
    QDragMoveEvent move(line1, Qt::CopyAction, dragged.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&viewport, &move);
    QDropEvent drop(line1, Qt::CopyAction, dragged.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&viewport, &drop);
    ASSERT_TRUE(editor.toPlainText().startsWith("// The age in whole years today"));

    // A breakpoint on the function's first statement; the watches show its result, and what the caller made of it.
    const int ifLine =
        int(editor.toPlainText().split(u'\n').indexOf("  if IsNull(BirthDate) or (VarToStr(BirthDate) = '') then")) + 1;
    ASSERT_GT(ifLine, 0);
    editor.setTextCursor(QTextCursor(editor.document()->findBlockByNumber(ifLine - 1)));
    Trigger(window, "Set BreakPoint");
    window.ScriptArea().SetWatches({"YearsBetween(BirthDate, Date)", "Heading.Text"});
    std::vector<int> lines;
    QStringList ages;
    QObject::connect(&window.ScriptArea().Session(), &TScriptSession::StateChanged, &window, [&] {
        if (const auto at = window.ScriptArea().Session().PausedAt())
            QTimer::singleShot(0, &window, [&, line = at->Line] {
                lines.push_back(line);
                auto& watches = Find<QTreeWidget>(window, "WatchList");
                ages.append(watches.topLevelItem(0)->text(1) + " " + watches.topLevelItem(1)->text(1));
                Trigger(window, lines.size() < 3 ? "Step Thru Script" : "Run Script");
            });
    });
    Trigger(window, "Run Script");

    EXPECT_EQ(lines, (std::vector<int>{ifLine, ifLine + 3, ifLine + 8})) << "into the function, and back";
    ASSERT_EQ(ages.size(), 3);
    EXPECT_EQ(ages[0], "7 'Hello'");
    // Just the end is compared: the first watch uses BirthDate, which belongs to the function, and
    // by the third pause the script has left it.
    EXPECT_TRUE(ages[2].endsWith(" '7'")) << ages[2].toStdString();
    EXPECT_EQ(shown.size(), 1U);
}

TEST(DataTreeDoubleClick, WritesIntoTheShownScriptAndAsksForDataOnAPageWithoutAny)
{
    TReportWriterWindow window(PlainFixture(), {.ProgramFolder = ProgramFolder()});
    window.show();
    TDataTreeForm& tree = window.DataTree();

    // On a page, the fields of a report without data sets: the report data dialog.
    bool asked = false;
    TUser user;
    // Set up before the signal, because the dialog holds up the emit until it is closed.
    user.AtNextWindow([&](QWidget& dialog) {
        asked = dialog.windowTitle() == "Report Data";
        dialog.close();
    });
    emit tree.DoubleClicked(&tree);
    EXPECT_TRUE(asked);

    Trigger(window, "Show Script");
    TScriptEditor& editor = window.ScriptArea().Editor();
    editor.setPlainText("begin end.");
    tree.SetPageVisible(TDataTreePage::Snippets, true);
    tree.SetActivePage(TDataTreePage::Snippets);
    auto& snippets = Find<QTreeWidget>(tree, "CodeSnippetsTree");
    snippets.setCurrentItem(snippets.findItems("Shade every other row", Qt::MatchExactly | Qt::MatchRecursive).front());
    emit tree.DoubleClicked(&snippets);
    // setPlainText leaves the caret at the start, so the snippet goes in ahead of "begin end."
    EXPECT_TRUE(editor.toPlainText().startsWith("// Every other row gets a light grey background."));
    EXPECT_TRUE(editor.toPlainText().endsWith("begin end."));
}

TEST_F(ScriptWindow, ASyntaxErrorIsShownAtItsPlaceAndNothingRuns)
{
    Editor().setPlainText("begin\n  Heading.Text := ;\nend.");
    // Previewing from a page shows that the error itself brings the script into view.
    Window.Document().SetPage(Window.Document().Pages().front());
    Window.Preview();

    EXPECT_EQ(Window.Document().Page(), nullptr) << "the script is shown";
    EXPECT_FALSE(Editor().ErrorShown().isEmpty());
    EXPECT_TRUE(Find<QWidget>(Window, "ScriptError").isVisible());
    EXPECT_EQ(Editor().CaretLine(), 2);
    // Columns count from 1: two spaces, "Heading.Text", a space, ":=" and a space take 18, so 19
    // is the semicolon standing where an expression should be.
    EXPECT_EQ(Editor().CaretColumn(), 19);
    EXPECT_TRUE(Shown.empty());

    QTest::keyClick(&Editor(), Qt::Key_Escape);
    EXPECT_TRUE(Editor().ErrorShown().isEmpty()) << "Escape puts the message away";
    EXPECT_TRUE(Window.isVisible()) << "and does not close the writer";
    // Escape has removed the message, so a second failed preview brings it back for the check on
    // typing.
    Window.Preview();
    QTest::keyClicks(&Editor(), "1");
    EXPECT_TRUE(Editor().ErrorShown().isEmpty()) << "typing takes the message away";
}

TEST_F(ScriptWindow, AnEndlessLoopEndsWithStopOrTheLimitAndTheUnsavedDesignStays)
{
    // Leaves an unsaved change in the design; the bytes compared at the end show that neither run
    // altered or dropped it.
    Window.Document().SetProperty({&Named(Window.Document(), "Loose")}, "Left", 120);
    Editor().setPlainText("var n: Integer;\nbegin\n  while True do\n    n := n + 1;\nend.");
    const QByteArray design = FileOf(Window.Document());

    // "Stop Script" is taken while the loop runs, by the key as by the button.
    QTimer::singleShot(200, &Window, [this] {
        EXPECT_TRUE(Window.ScriptArea().Session().IsRunning());
        QTest::keyClick(&Window, Qt::Key_F2, Qt::ControlModifier);
    });
    Trigger(Window, "Run Script");
    EXPECT_FALSE(Window.ScriptArea().Session().IsRunning());
    EXPECT_TRUE(Shown.empty());

    // Left alone, the loop meets the engine's limit, and the error is shown at the loop.
    TUser user;
    // Registered before the run, since the message has to be closed before Trigger returns. The
    // limit is the engine's default, as this test sets none.
    user.AtNextWindow([](QWidget& message) {
        EXPECT_THAT(TextOf(message), HasText("10,000,000"));
        Click(message, "OK");
    });
    Trigger(Window, "Run Script");
    EXPECT_EQ(Editor().CaretLine(), 4);
    EXPECT_FALSE(Editor().ErrorShown().isEmpty());

    EXPECT_EQ(FileOf(Window.Document()), design);
    EXPECT_TRUE(Window.Document().IsModified());
    EXPECT_TRUE(Window.isVisible());
}

TEST_F(ScriptWindow, ABreakpointSetInTheGutterMovesWithItsLine)
{
    Editor().setPlainText("begin\n  Heading.Text := 'a';\n  Heading.Text := 'b';\nend.");
    const QRect line3 = Editor().cursorRect(QTextCursor(Editor().document()->findBlockByNumber(2)));
    QWidget& gutter = *Editor().childAt(QPoint(4, line3.center().y()));
    QTest::mouseClick(&gutter, Qt::LeftButton, {}, gutter.mapFrom(&Editor(), QPoint(4, line3.center().y())));
    EXPECT_EQ(Editor().Breakpoints(), QSet<int>{3});

    QTextCursor top(Editor().document());
    // Two whole lines go in above, so the breakpoint moves from 3 to 5 and stays with the
    // statement it was set on. The run then has to stop at 5, not at the old number.
    top.insertText("// two lines\n// above\n");
    EXPECT_EQ(Editor().Breakpoints(), QSet<int>{5});
    std::vector<int> lines;
    AtEachPause([&](int line) {
        lines.push_back(line);
        Trigger(Window, "Run Script");
    });
    Trigger(Window, "Run Script");
    EXPECT_EQ(lines, std::vector<int>{5});
}

TEST(ScriptTab, LeadsTheTabsWhenSwitchedOnAndEveryTabFindsItsPage)
{
    const QString settings = TestFolder() + "writer.ini";
    // The setting has to be on disk before the window is built, as the tabs are checked right
    // after it opens.
    WriteFileAtomically(settings, "[ReportWriterMainForm]\nScale=1\nShowCodeTab=1\n", TFileAccess::OwnerOnly);
    TReportWriterWindow window(FixtureWithSubreport(), {.SettingsFile = settings});
    window.show();
    auto& tabs = Find<QTabBar>(window, "PageTabs");
    auto& centre = Find<QStackedWidget>(window, "Centre");
    ASSERT_EQ(tabs.count(), 3);
    EXPECT_EQ(tabs.tabText(0), "Script");
    // The Script tab comes first but is not the one chosen at the start. It also shifts the pages
    // by one: tab 1 is the first page and tab 2 is "Inner".
    EXPECT_EQ(tabs.currentIndex(), 1);

    tabs.setCurrentIndex(0);
    EXPECT_EQ(window.Document().Page(), nullptr);
    EXPECT_EQ(centre.currentWidget(), &window.ScriptArea());
    tabs.setCurrentIndex(2);
    EXPECT_EQ(window.Document().Page()->Name, "Inner");
    EXPECT_TRUE(Find<QWidget>(window, "DesignArea").isVisible());

    Trigger(window, "Show Script");
    EXPECT_EQ(tabs.currentIndex(), 0);
}

TEST_F(ScriptWindow, AClickOnTheTabThatIsStillSelectedGoesBackToItsPage)
{
    auto& tabs = Find<QTabBar>(Window, "PageTabs");
    ASSERT_EQ(tabs.count(), 1) << "no Script tab";
    EXPECT_TRUE(Window.ScriptArea().isVisible());
    // With no Script tab, showing the script leaves the page's tab selected. A tab bar reports no
    // change of tab for a click on the current one, so the way back depends on the click itself
    // being noticed.
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(0).center());
    EXPECT_EQ(Window.Document().Page(), Window.Document().Pages().front());
    EXPECT_TRUE(Find<QWidget>(Window, "DesignArea").isVisible());
}

TEST_F(ScriptWindow, AnErrorOfTheRunIsListedAndShownAtItsLine)
{
    Editor().setPlainText("var n: Integer;\nbegin\n  n := 0;\n  Heading.Text := IntToStr(10 div n);\nend.");
    Window.Document().SetPage(Window.Document().Pages().front());
    TUser user;
    user.Answers("The report could not be prepared.", "OK");
    Trigger(Window, "Preview");

    EXPECT_EQ(Window.Document().Page(), nullptr);
    EXPECT_EQ(Editor().CaretLine(), 4);
    EXPECT_FALSE(Editor().ErrorShown().isEmpty());
}

TEST_F(ScriptWindow, TheWriterStaysOpenWhileTheScriptWaits)
{
    Editor().setPlainText("begin\n  Heading.Text := 'x';\nend.");
    bool triedToClose = false;
    AtEachPause([&](int) {
        QTabBar& tabs = Find<QTabBar>(Window, "PageTabs");
        tabs.setCurrentIndex(0);
        EXPECT_EQ(Window.Document().Page(), nullptr) << "no page while the script waits";
        TUser user;
        user.Answers("The script is still running. Stop it before closing the report writer.", "OK");
        Window.close();
        // Shows that the pause took place; without it the checks in this handler could be skipped
        // unnoticed.
        triedToClose = true;
        EXPECT_TRUE(Window.isVisible());
        // Without this the run would go on waiting and the step command below would not return.
        Trigger(Window, "Stop Script");
    });
    Trigger(Window, "Step Thru Script");
    EXPECT_TRUE(triedToClose);
    EXPECT_FALSE(Window.ScriptArea().Session().IsRunning());
    EXPECT_TRUE(Shown.empty()) << "a stopped run shows nothing";
}

TEST_F(ScriptWindow, UndoInTheScriptIsTheEditorsAndLeavesThePageAlone)
{
    TDesignDocument& document = Window.Document();
    document.SetPage(document.Pages().front());
    document.SetProperty({&Named(document, "Loose")}, "Left", 120);
    Trigger(Window, "Show Script");
    Editor().setPlainText("begin end.");
    // The caret is at the start after setPlainText, so the note goes in front of the text.
    // setPlainText also clears the undo history, which leaves the typing as the one thing to undo.
    QTest::keyClicks(&Editor(), "{ note }");
    QTest::keyClick(&Editor(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Editor().textCursor().selectedText(), "{ note }begin end.") << "Select All is the editor's";
    QTest::keyClick(&Editor(), Qt::Key_End);

    // The same command serves both sides: with the script shown it undoes typing, with a page
    // shown it undoes the page's last step.
    Trigger(Window, "Undo");
    EXPECT_EQ(Editor().toPlainText(), "begin end.");
    EXPECT_EQ(Named(document, "Loose").Left, 120) << "the page keeps its step";
    document.SetPage(document.Pages().front());
    Trigger(Window, "Undo");
    EXPECT_NE(Named(document, "Loose").Left, 120);
    EXPECT_EQ(document.Report().Script, "begin end.");
}

TEST_F(ScriptWindow, CompletionOffersTheMembersOfWhatWasTyped)
{
    Editor().setPlainText("");
    QTest::keyClicks(&Editor(), "Heading.Fo");
    QAbstractItemView& popup = *Editor().findChild<QCompleter*>()->popup();
    ASSERT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.model()->index(0, 0).data().toString(), "Font: TFont");
    // The list shows the name with its type, but the choice replaces the typed "Fo" with the name
    // alone. The key goes to the popup, which takes the keyboard while it is open.
    QTest::keyClick(&popup, Qt::Key_Return);
    EXPECT_EQ(Editor().toPlainText(), "Heading.Font");
}

TEST_F(ScriptWindow, FindAndReplaceWorkInTheScriptAndInTextObjects)
{
    Editor().setPlainText("begin\n  Heading.Text := 'Loose';\nend.");
    QTextCursor word = Editor().textCursor();
    // "begin" and its line break take 6 characters and the second line has 19 up to and including
    // the quote, so Loose spans 25 to 30.
    word.setPosition(25);
    word.setPosition(30, QTextCursor::KeepAnchor);
    Editor().setTextCursor(word);
    Editor().setFocus();
    Trigger(Window, "Replace...");
    auto& dialog = Find<QWidget>(Window, "FindReplace");
    EXPECT_EQ(Find<QLineEdit>(dialog, "FindText").text(), "Loose") << "the selection fills the box";
    Type(dialog, "ReplaceText", "Tight");
    Click(dialog, "ReplaceAll");
    EXPECT_EQ(Editor().toPlainText(), "begin\n  Heading.Text := 'Tight';\nend.");
    Editor().undo();
    EXPECT_EQ(Editor().toPlainText(), "begin\n  Heading.Text := 'Loose';\nend.") << "one step of the editor";

    // On a page the search goes through the text objects, and selects what it finds.
    TDesignDocument& document = Window.Document();
    // The dialog stays open and keeps its texts; what is in view decides whether it searches the
    // script or the page's objects.
    document.SetPage(document.Pages().front());
    Click(dialog, "FindNext");
    ASSERT_EQ(document.Selection().size(), 1U);
    EXPECT_EQ(document.Selection().front()->Name, "Loose");
    Click(dialog, "Replace");
    EXPECT_EQ(Named<TTextView>(document, "Loose").Text, "Tight");
    Trigger(Window, "Undo");
    EXPECT_EQ(Named<TTextView>(document, "Loose").Text, "Loose");
}

TEST_F(ScriptWindow, EveryDebuggingCommandStaysInReachBesideTheInspectorAt1024)
{
    Window.resize(1024, 768);
    Trigger(Window, "Object Inspector");
    // Lets the new size and the opened inspector reach the layout before the buttons are checked.
    // A tool bar that is too narrow hides the buttons that do not fit behind its arrow.
    QApplication::processEvents();
    auto& bar = Find<QToolBar>(Window, "Scripting");
    for (QAction* command : bar.actions()) {
        if (!command->isVisible())
            continue; // the language list, which has nothing to choose
        SCOPED_TRACE(command->text().toStdString());
        QWidget* button = bar.widgetForAction(command);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible()) << "not behind the tool bar's arrow";
        EXPECT_FALSE(command->toolTip().isEmpty());
    }
    EXPECT_EQ(bar.palette().color(QPalette::ButtonText), QColor(Qt::black)) << "dark captions on the white bar";
}

} // namespace
} // namespace harbane::reports::test
