/*
 * Drives the data tree, the report tree and the script editor as a user would, with clicks, drags
 * and answered message boxes. The snippet tests share a fixture that works on its own copy of the
 * snippet file, and some delete that file to make a write fail. The other tests open either a lone
 * data tree or a whole writer window, then compare what the widgets show with the document or the
 * store behind them. Answers to a message or dialog are arranged before the click that opens it.
 */
#include "common/system/VXFolders.h"
#include "reports/engine/data/uTableDataSet.h"
#include "reports/engine/pages/uPageItems.h"
#include "reports/engine/template/uTextViews.h"
#include "reports/writer/script/ui/frmScriptArea.h"
#include "reports/writer/script/ui/frmScriptEditor.h"
#include "reports/writer/trees/ui/frmDataTree.h"
#include "reports/writer/trees/ui/frmReportTree.h"
#include "reports/writer/ui/frmDesignerWorkspace.h"
#include "reports/writer/ui/frmEditPageName.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "reports/writer/ui/frmWriterCommands.h"
#include "tests/reports/writer/DesignFixture.h"
#include "tests/support/TestFolders.h"
#include "tests/support/ui/TestWindows.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace harbane::reports::test {
namespace {

// Looks at any depth for a line with exactly this text and returns the first. It throws when there
// is none, which lets the tests assert that a line is gone. The tree owns the item, so look it up
// again after a rebuild.
QTreeWidgetItem* ItemWithText(QTreeWidget& tree, const QString& text)
{
    const auto found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        throw std::runtime_error("no line " + text.toStdString());
    return found.front();
}

// Handed over as a function, so that a tree can ask for the attached data sets when it needs them.
// The table needs no rows, since the trees show fields only.
TDataSetList KidsData()
{
    THBVirtualTable kids({{"first_name", TFieldKind::Text, 20}, {"INDIVIDUAL_pic", TFieldKind::Blob}});
    TDataSetList dataSets;
    dataSets.Add(DataSetOf("Kids", kids));
    return dataSets;
}

TReportTemplate KidsReport()
{
    TReportTemplate report = DesignFixture();
    // The name must equal the one in KidsData. A data set appears only if the report uses it and
    // it is attached as well.
    report.DataSets.emplace_back().Name = "Kids";
    return report;
}

/// The tree of a designer on a copy of the installed snippets, with the developer token.
class SnippetPage : public testing::Test
{
protected:
    // The order matters: the file has to be there before the store loads it, and both the store
    // and the report have to be ready before the tree builds its lines.
    SnippetPage()
    {
        QFile::copy(CodeSnippetFile(ProgramFolder()), FileName);
        Store->LoadCodeSnippetsData(TAppModule::rtCheckIn);
        Tree.SetReport(&Report);
        Tree.UpdateItems();
        Tree.SetActivePage(TDataTreePage::Snippets);
        Tree.show();
    }

    QTreeWidget& Snippets() { return Find<QTreeWidget>(Tree, "CodeSnippetsTree"); }

    // The members depend on one another from top to bottom: the store takes the file name, and the
    // tree takes the store. The tree also keeps a pointer to the report, and being last it is
    // destroyed first, while the report still exists.
    const QString FileName = TestFolder() + "hb8RDCS.db";
    std::shared_ptr<TRWCodeSnippets> Store = std::make_shared<TRWCodeSnippets>(FileName);
    TReportTemplate Report = KidsReport();
    TDataTreeForm Tree{{.Snippets = Store, .MayEditSnippets = true}};
};

TEST_F(SnippetPage, ASelectedSnippetShowsWhatItIsAndInsertsItsCode)
{
    Snippets().setCurrentItem(ItemWithText(Snippets(), "Shade every other row"));
    EXPECT_EQ(Find<QLabel>(Tree, "CodeSnippetsName").text(), "Shade every other row");
    EXPECT_THAT(Find<QPlainTextEdit>(Tree, "CodeSnippetsDesc").toPlainText().toStdString(),
                testing::HasSubstr("OnBeforePrint"));
    EXPECT_THAT(Tree.GetCodeSnippet().toStdString(), testing::HasSubstr("procedure ShadeEveryOtherRow"));
    EXPECT_EQ(Tree.GetFieldType(), 0);

    // The root stands for no snippet, so selecting it has to clear the name and the code left from
    // the previous selection.
    Snippets().setCurrentItem(Snippets().topLevelItem(0));
    EXPECT_EQ(Tree.GetCodeSnippet(), "") << "the root";
    EXPECT_EQ(Find<QLabel>(Tree, "CodeSnippetsName").text(), "");
}

TEST_F(SnippetPage, AnAddedSnippetIsListedByTitleAndAFailedOneKeepsWhatWasTyped)
{
    TUser user;
    // Arranged before the click, because the editor opens and closes while the click is still
    // being handled.
    user.AtNextWindow([](QWidget& editor) {
        EXPECT_EQ(editor.windowTitle(), "Code Snippet Editor");
        Type(editor, "edTitle", "Banner");
        Find<QPlainTextEdit>(editor, "memCode").setPlainText("// first\n// second");
        Click(editor, "btnSave");
    });
    Click(Tree, "btnAddCodeSnip");
    Snippets().setCurrentItem(ItemWithText(Snippets(), "Banner"));
    EXPECT_EQ(Tree.GetCodeSnippet(), "// first\n// second");
    EXPECT_EQ(Snippets().indexOfTopLevelItem(Snippets().currentItem()->parent()), 0);
    // Positions count from zero, so 2 is the third place. The new snippet is sorted in by title
    // and not added at the end.
    EXPECT_EQ(Snippets().topLevelItem(0)->indexOfChild(Snippets().currentItem()), 2) << "after Allergies, Age";

    // Without its file the store refuses the insert, which is the failure wanted here.
    ASSERT_TRUE(QFile::remove(FileName));
    user.AtNextWindow([&user](QWidget& editor) {
        Type(editor, "edTitle", "Lost?");
        // The error message appears over the open editor, so its answer is arranged from inside
        // the handler, just before Save is clicked.
        user.Answers("The code snippet could not be changed.", "OK");
        Click(editor, "btnSave");
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(Find<QLineEdit>(editor, "edTitle").text(), "Lost?");
        // The failed save left the editor open with its text. Cancel closes it, so that the click
        // that opened it can return.
        Click(editor, "btnCancel");
    });
    Click(Tree, "btnAddCodeSnip");
    // A reload would have found no file and emptied the tree. Banner still being there shows that
    // a failed save reloads nothing.
    EXPECT_NO_THROW(ItemWithText(Snippets(), "Banner")) << "the tree is not rebuilt";
}

TEST_F(SnippetPage, ASnippetIsDeletedOnlyWhenTheUserSaysYes)
{
    Snippets().setCurrentItem(ItemWithText(Snippets(), "Allergies in capitals"));
    TUser user;
    user.Answers("Are you sure you want to delete the selected code snippet?", "No");
    Click(Tree, "btnDelCodeSnip");
    EXPECT_NO_THROW(ItemWithText(Snippets(), "Allergies in capitals"));

    user.Answers("Are you sure you want to delete the selected code snippet?", "Yes");
    Click(Tree, "btnDelCodeSnip");
    EXPECT_THROW(ItemWithText(Snippets(), "Allergies in capitals"), std::runtime_error);
    // The root has one child for each snippet in the store, so tree and store both lost exactly
    // the deleted one.
    EXPECT_EQ(Store->Snippets().size(), Snippets().topLevelItem(0)->childCount());

    ASSERT_TRUE(QFile::remove(FileName));
    Snippets().setCurrentItem(ItemWithText(Snippets(), "Shade every other row"));
    // The two answers are used in this order: first the question, then the message that the
    // deletion failed.
    user.Answers("Are you sure you want to delete the selected code snippet?", "Yes");
    user.Answers("The code snippet could not be changed.", "OK");
    Click(Tree, "btnDelCodeSnip");
    EXPECT_NO_THROW(ItemWithText(Snippets(), "Shade every other row"));
}

TEST_F(SnippetPage, AnotherTreeOfTheWriterShowsWhatThisOneChanged)
{
    // Made from the same sources, so both trees share one store. It is filled before the deletion
    // and therefore starts out showing the snippet.
    TDataTreeForm other(Tree.Sources());
    other.SetReport(&Report);
    other.UpdateItems();
    Snippets().setCurrentItem(ItemWithText(Snippets(), "Allergies in capitals"));
    TUser user;
    user.Answers("Are you sure you want to delete the selected code snippet?", "Yes");
    Click(Tree, "btnDelCodeSnip");

    // Nothing tells the second tree to update in between. It has to be up to date by the time its
    // snippet page is brought to the front.
    other.SetActivePage(TDataTreePage::Snippets);
    EXPECT_THROW(ItemWithText(Find<QTreeWidget>(other, "CodeSnippetsTree"), "Allergies in capitals"),
                 std::runtime_error);
}

TEST_F(SnippetPage, EditingTheRootDoesNothingAndAnEditChangesTheFile)
{
    Snippets().setCurrentItem(Snippets().topLevelItem(0));
    Click(Tree, "btnEditCodeSnip"); // a window would fail the test

    Snippets().setCurrentItem(ItemWithText(Snippets(), "Hide an empty allergy line"));
    TUser user;
    user.AtNextWindow([](QWidget& editor) {
        // The editor opens with the values of the selected snippet, and saving them under a new
        // title rewrites that snippet.
        EXPECT_EQ(Find<QLineEdit>(editor, "edTitle").text(), "Hide an empty allergy line");
        Type(editor, "edTitle", "Hide empty allergies");
        Click(editor, "btnSave");
    });
    Click(Tree, "btnEditCodeSnip");
    EXPECT_NO_THROW(ItemWithText(Snippets(), "Hide empty allergies"));
    // Read from the store and not from the tree, since the module is not among the things that the
    // tree shows.
    const auto renamed = std::ranges::find(Store->Snippets(), QString("Hide empty allergies"), &TCodeSnippet::Title);
    ASSERT_NE(renamed, Store->Snippets().end());
    EXPECT_EQ(renamed->Module, 3) << "a module that no button stands for is kept";
}

TEST(DataTreeWindow, WithoutTheTokenSnippetsAreOnlyReadAndAFilterHidesTabs)
{
    TDataTreeForm reader({});
    // The form is never shown, and isVisible would be false for everything in it. isVisibleTo asks
    // whether the panel would appear if the form did.
    EXPECT_FALSE(Find<QWidget>(reader, "panelCodeSnippetTB").isVisibleTo(&reader));

    // One flag for each tab in the order of the pages, so only the first tab remains.
    TDataTreeForm chooser({}, {true, false, false, false, false});
    const auto& tabs = Find<QTabWidget>(chooser, "DataTreePages");
    EXPECT_TRUE(tabs.isTabVisible(0));
    for (int page = 1; page < DataTreePageCount; ++page)
        EXPECT_FALSE(tabs.isTabVisible(page)) << page;

    // Hides a single tab after the form is built. Tab 4 goes, and its neighbour 3 has to stay.
    reader.SetPageVisible(TDataTreePage::Snippets, false);
    EXPECT_FALSE(Find<QTabWidget>(reader, "DataTreePages").isTabVisible(4));
    EXPECT_TRUE(Find<QTabWidget>(reader, "DataTreePages").isTabVisible(3));
}

TEST(DataTreeWindow, AReportWithoutDataSaysSoAndInsertsNothing)
{
    TReportTemplate report = DesignFixture();
    // Data is attached, but the report names no data set, and that alone is enough for the tree to
    // have nothing to offer.
    TDataTreeForm tree({.DataSets = KidsData});
    tree.SetReport(&report);
    tree.UpdateItems();
    EXPECT_THAT(Find<QLabel>(tree, "NoDataL").text().toStdString(), testing::HasSubstr("no data sets"));
    EXPECT_EQ(tree.GetFieldName(), "");
    EXPECT_EQ(tree.GetActivePage(), TDataTreePage::Fields);
}

TEST(DataTreeWindow, CollapsedDataSetsStayCollapsedAtTheNextOpening)
{
    TReportTemplate report = KidsReport();
    {
        // The last argument turns on the memory of collapsed data sets. The block ends the first
        // tree's life, so the second one can know of the collapse only from what was stored.
        TDataTreeForm tree({.DataSets = KidsData}, AllDataTreePages, true);
        tree.SetReport(&report);
        tree.UpdateItems();
        auto& fields = Find<QTreeWidget>(tree, "DataTree");
        ItemWithText(fields, "Kids")->setExpanded(false);
    }
    TDataTreeForm tree({.DataSets = KidsData}, AllDataTreePages, true);
    tree.SetReport(&report);
    tree.UpdateItems();
    EXPECT_FALSE(ItemWithText(Find<QTreeWidget>(tree, "DataTree"), "Kids")->isExpanded());
    // The memory outlives the tree, so the data set is opened again to leave no collapsed state
    // behind for other tests.
    ItemWithText(Find<QTreeWidget>(tree, "DataTree"), "Kids")->setExpanded(true);
}

TEST(ReportWriterWindow, AFieldDraggedFromTheDataTreeLandsWhereItIsDropped)
{
    TReportWriterWindow window(KidsReport(), {.DataSets = KidsData});
    window.show();
    auto& fields = Find<QTreeWidget>(window, "DataTree");
    QTreeWidgetItem* picture = ItemWithText(fields, "INDIVIDUAL_pic");
    fields.setCurrentItem(picture);
    // The data comes from the tree's own model, as in a real drag. The caller owns it, hence the
    // unique_ptr, and it has to outlive both events, which only point to it.
    std::unique_ptr<QMimeData> mime(fields.model()->mimeData({fields.currentIndex()}));
    ASSERT_TRUE(mime);
    EXPECT_EQ(mime->text(), "<Kids.\"INDIVIDUAL_pic\">");

    TDesignerWorkspace& workspace = window.Workspace();
    // The position is given on the paper and converted, because events carry widget coordinates.
    // It lies on the band Rows, which the parent checked below confirms.
    const QPointF at = workspace.FromPaper({40, 110});
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&workspace, &enter);
    // A real drag drops only where its entry was accepted, so there would be no point in sending
    // the drop otherwise.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&workspace, &drop);

    const auto& selection = window.Document().Selection();
    ASSERT_EQ(selection.size(), 1U);
    const auto* dropped = dynamic_cast<const TPictureView*>(selection.front());
    ASSERT_NE(dropped, nullptr) << "a picture field drops a picture";
    EXPECT_EQ(dropped->DataField, "INDIVIDUAL_pic");
    EXPECT_EQ(dropped->Parent()->Name, "Rows") << "on the band it was dropped on";
    EXPECT_TRUE(window.Document().IsModified());
    window.Document().Undo();
    // The picture was named after its field, so this name can be used to see that one undo takes
    // away the whole drop.
    EXPECT_EQ(window.Document().Report().Find(u"INDIVIDUAL_pic"), nullptr);
}

TEST(ReportWriterWindow, TheReportTreeAndThePageSelectTogether)
{
    TReportWriterWindow window(DesignFixture(), {});
    window.show();
    auto& tree = Find<QTreeWidget>(window, "Tree");
    // Selecting in the tree has to select the object in the document. The second half goes the
    // other way.
    tree.setCurrentItem(ItemWithText(tree, "Logo"));
    ASSERT_EQ(window.Document().Selection().size(), 1U);
    EXPECT_EQ(window.Document().Selection().front()->Name, "Logo");

    window.Document().Select({&Named(window.Document(), "Heading")});
    EXPECT_EQ(tree.currentItem()->text(0), "Heading");
    // The tree moves its current line in answer to the document. Were that taken for a choice by
    // the user, it would set the selection again.
    EXPECT_EQ(window.Document().Selection().front()->Name, "Heading") << "following it selects nothing back";
}

TEST(PageNameDialog, BlanksBecomeUnderscoresAfterAWord)
{
    // Each blank becomes one underscore: three blanks give three of them, not one and not an empty
    // name. A name without blanks passes without a warning.
    for (const auto& [typed, corrected, warned] : {std::tuple<QString, QString, bool>{"Page 2", "Page_2", true},
                                                   {"Page2", "Page2", false},
                                                   {"   ", "___", true}}) {
        TFormEditPageName dialog("Page1");
        TUser user;
        // An answer is arranged only where a message is expected.
        if (warned)
            user.Answers("The page name cannot contain blank spaces.", "OK");
        Type(dialog, "edPageName", typed);
        dialog.show();
        Click(dialog, "OK");
        // The warning does not hold the dialog open. One click on OK corrects the name and accepts
        // it.
        EXPECT_EQ(dialog.result(), mrOk);
        EXPECT_EQ(dialog.PageName(), corrected);
    }
}

} // namespace
} // namespace harbane::reports::test

namespace harbane::reports::test {
namespace {

TEST(ReportWriterWindow, TheDataTreeFollowsTheDataSetsThatTheReportUses)
{
    TReportWriterWindow window(DesignFixture(), {.DataSets = KidsData});
    window.show();
    EXPECT_EQ(window.DataTree().GetFieldName(), "");
    {
        // The report is touched before it is changed, and the edit is committed at the end. That
        // makes the change a single step which the tree follows and one undo takes back.
        TDesignEdit edit(window.Document());
        edit.Touch(edit.Report());
        edit.Report().DataSets.emplace_back().Name = "Kids";
        edit.Commit();
    }
    // The widget stays the same while its lines are rebuilt, so this reference can still be used
    // after the undo, but the items found in it cannot.
    auto& fields = Find<QTreeWidget>(window, "DataTree");
    fields.setCurrentItem(ItemWithText(fields, "first_name"));
    EXPECT_EQ(window.DataTree().GetFieldName(), "<Kids.\"first_name\">");
    EXPECT_EQ(window.DataTree().GetFieldType(), 0);

    // Undo takes the data set out of the report again, and the tree has to drop its fields without
    // being asked.
    window.Document().Undo();
    EXPECT_THROW(ItemWithText(fields, "first_name"), std::runtime_error);
}

} // namespace
} // namespace harbane::reports::test

namespace harbane::reports::test {
namespace {

TEST(DataTreeWindow, ALastPositionComesBackOnTheSamePage)
{
    TReportTemplate report = KidsReport();
    TDataTreeForm tree({.DataSets = KidsData});
    tree.SetReport(&report);
    tree.UpdateItems();
    // A low window leaves more functions than fit, so the list can be scrolled to the position
    // tried below.
    tree.resize(250, 300);
    tree.show();
    tree.SetActivePage(TDataTreePage::Functions);
    // Lets the layout finish. Before that the scroll bar has no range, and a position set on it
    // would not hold.
    QApplication::processEvents();
    // The x of the point is the number of the page and the y is how far it is scrolled, here page
    // 2 at its top.
    EXPECT_EQ(tree.GetLastPosition(), QPoint(2, 0));

    tree.SetLastPosition({2, 12});
    EXPECT_EQ(tree.GetLastPosition(), QPoint(2, 12));
    // This position belongs to page 0, while page 2 is shown. A position for another page does not
    // switch pages.
    tree.SetLastPosition({0, 1});
    EXPECT_EQ(tree.GetActivePage(), TDataTreePage::Functions) << "the page shown stays";
    tree.SetActivePage(TDataTreePage::Snippets);
    // The position always describes the page in front, so after the switch it names page 4.
    EXPECT_EQ(tree.GetLastPosition(), QPoint(4, 0));
}

} // namespace
} // namespace harbane::reports::test

namespace harbane::reports::test {
namespace {

TEST(ReportWriterWindow, TheViewSwitchesShowTheDataTreesTabsAndTheTrees)
{
    TReportWriterWindow window(DesignFixture(), {});
    window.show();
    const auto& tabs = Find<QTabWidget>(window, "DataTreePages");
    EXPECT_FALSE(tabs.isTabVisible(int(TDataTreePage::Snippets))) << "off until switched on";
    EXPECT_FALSE(tabs.isTabVisible(int(TDataTreePage::Classes)));

    // The commands are switches. Each one here is triggered for the first time and turns its tab
    // on, and the settings record it as well.
    window.Commands()["ScriptSnippetsCmd"]->trigger();
    window.Commands()["ClassReferenceCmd"]->trigger();
    EXPECT_TRUE(tabs.isTabVisible(int(TDataTreePage::Snippets)));
    EXPECT_TRUE(tabs.isTabVisible(int(TDataTreePage::Classes)));
    EXPECT_TRUE(window.Settings().ShowCodeSnippets);

    window.Commands()["DataTreeTBCmd"]->trigger();
    EXPECT_FALSE(window.DataTree().isVisible());
    EXPECT_TRUE(Find<QWidget>(window, "ReportTree").isVisible()) << "each tree has a pane of its own";
    window.Commands()["ReportTreeTBCmd"]->trigger();
    EXPECT_FALSE(Find<QWidget>(window, "ReportTree").isVisible());
    // The second trigger brings the data tree back. The report tree stays hidden, so neither
    // switch touches the other's pane.
    window.Commands()["DataTreeTBCmd"]->trigger();
    EXPECT_TRUE(window.DataTree().isVisible());
    EXPECT_FALSE(Find<QWidget>(window, "ReportTree").isVisible());
}

} // namespace
} // namespace harbane::reports::test

namespace harbane::reports::test {
namespace {

TEST(ReportWriterWindow, ASnippetDraggedIntoTheScriptRunsStopsAtABreakpointAndShowsAWatchedValue)
{
    TReportTemplate report = DesignFixture();
    dynamic_cast<TTextView&>(*report.Find(u"Field")).Text = "Plain";
    // Declared before the window, whose callback holds a reference to it and moves the finished
    // pages of a run into it.
    std::vector<TPreparedPages> shown;
    TReportWriterWindow window(std::move(report),
                               {.ShowPages = [&](TPreparedPages pages) { shown.push_back(std::move(pages)); },
                                .ProgramFolder = ProgramFolder()});
    window.show();
    window.Commands()["ScriptSnippetsCmd"]->trigger();
    window.DataTree().SetActivePage(TDataTreePage::Snippets);
    auto& snippets = Find<QTreeWidget>(window, "CodeSnippetsTree");
    snippets.setCurrentItem(ItemWithText(snippets, "Allergies in capitals"));
    // The drag data is taken while the snippet is selected and kept for the three events sent to
    // the editor later.
    std::unique_ptr<QMimeData> dragged(snippets.model()->mimeData({snippets.currentIndex()}));
    ASSERT_TRUE(dragged);

    Trigger(window, "Show Script");
    TScriptEditor& editor = window.ScriptArea().Editor();
    // The first line is left empty for the drop, because a function has to be declared ahead of
    // the main block that calls it. Until the drop, AllergyLine does not exist in this script.
    editor.setPlainText("\nbegin\n  Heading.Text := AllergyLine('peanuts');\nend.");
    // In a scrolling editor the viewport receives the drag events, and cursorRect gives its
    // coordinates for the viewport too.
    QWidget& viewport = *editor.viewport();
    const QPoint top = editor.cursorRect(QTextCursor(editor.document()->firstBlock())).center();
    QDragEnterEvent enter(top, Qt::CopyAction, dragged.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&viewport, &enter);
    // A drag enters, moves and then drops. The events are sent in that order, as the widget would
    // get them from a user.
    QDragMoveEvent move(top, Qt::CopyAction, dragged.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&viewport, &move);
    QDropEvent drop(top, Qt::CopyAction, dragged.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&viewport, &drop);
    ASSERT_THAT(editor.toPlainText().toStdString(), testing::HasSubstr("function AllergyLine"));

    // Blocks count from zero and script lines from one, hence the 1 added here and taken off again
    // to place the cursor. The number is looked up because the dropped text shifts the lines.
    const int line = editor.document()->find("Result := Trim(VarToStr(Allergies));").blockNumber() + 1;
    ASSERT_GT(line, 0);
    editor.setTextCursor(QTextCursor(editor.document()->findBlockByNumber(line - 1)));
    Trigger(window, "Set BreakPoint");
    // Set before the run, so that the watched value is there to read at the first stop.
    window.ScriptArea().SetWatches({"Allergies"});
    std::vector<int> lines;
    QStringList values;
    QObject::connect(&window.ScriptArea().Session(), &TScriptSession::StateChanged, &window, [&] {
        // The signal arrives while the script is in the middle of changing its state. The timer
        // puts off the next command until control is back in the event loop, where the paused
        // script waits. The line is copied into the callback, because the local result is gone by
        // then.
        if (const auto at = window.ScriptArea().Session().PausedAt())
            QTimer::singleShot(0, &window, [&, at = at->Line] {
                lines.push_back(at);
                values.append(Find<QTreeWidget>(window, "WatchList").topLevelItem(0)->text(1));
                // The first stop makes a single step, and any later one lets the script run on.
                // Without this the paused run would never end.
                Trigger(window, lines.size() == 1 ? "Step Thru Script" : "Run Script");
            });
    });
    // Does not return until the script has finished, with the stops handled in between, so the
    // results can be checked right after it.
    Trigger(window, "Run Script");

    ASSERT_GE(lines.size(), 2U);
    EXPECT_EQ(lines[0], line);
    EXPECT_EQ(lines[1], line + 1) << "one step";
    // The watch shows a string as the script would write it, with its quotes.
    EXPECT_EQ(values[0], "'peanuts'");
    ASSERT_EQ(shown.size(), 1U);
    bool found = false;
    // The script put the result into Heading, so the changed text on the finished page shows that
    // the dropped function was really called.
    for (const TTextItem* text : shown.front().Pages.front().All<TTextItem>())
        found = found || text->Text == "ALLERGIES: PEANUTS";
    EXPECT_TRUE(found) << "the snippet ran";
}

} // namespace
} // namespace harbane::reports::test
