/*
 * Drives the report writer's window as a user would, with mouse, keys and commands sent to the
 * live widgets, and reads the outcome from the document, the panels and the host's callbacks. A
 * dialog that is expected gets its answer through a TUser before the action that opens it, since
 * the action goes on only when the dialog is closed. A freshly opened document counts one step, so
 * a step count of two means that exactly one change was recorded.
 */
#include "common/settings/VXIniFile.h"
#include "common/ui/theme/VXThemeStyle.h"
#include "reports/engine/data/uTableDataSet.h"
#include "reports/engine/template/uBands.h"
#include "reports/engine/template/uTextViews.h"
#include "reports/writer/script/ui/frmScriptArea.h"
#include "reports/writer/script/ui/frmScriptEditor.h"
#include "reports/writer/ui/frmDesignerWorkspace.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "reports/writer/ui/frmWriterCommands.h"
#include "tests/reports/writer/DesignFixture.h"
#include "tests/support/ui/TestWindows.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QSlider>
#include <QSplitter>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace harbane::reports::test {
namespace {

// Column 0 of the inspector holds the names and column 1 the values. A missing property gives a
// text of its own, so that a failed check does not look like an empty value.
QString InspectorValue(const QWidget& window, const QString& property)
{
    const auto& table = Find<QTableWidget>(window, "ObjectInspector");
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.item(row, 0)->text() == property)
            return table.item(row, 1)->text();
    return "(no row)";
}

QPoint OnScreen(TDesignerWorkspace& workspace, const QPointF& paper)
{
    // Mouse events are given in whole pixels of the widget, so a position on the paper is
    // converted at the current scale and rounded.
    return workspace.FromPaper(paper).toPoint();
}

TEST(ReportWriterWindow, TheMouseDragsAnObjectAsOneStepAndUndoBringsItBack)
{
    TReportWriterWindow window(DesignFixture(), {});
    window.show();
    auto& workspace = window.Workspace();
    auto options = workspace.Options();
    // The drag covers 40 in steps of 8, both multiples of this grid, so snapping does not alter
    // the distance.
    options.Layout.Grid = 4;
    workspace.SetOptions(options);
    TComponent& field = Named(window.Document(), "Field");
    const QRectF before = field.Bounds();

    // "Field" lies at 30, 100 on the paper; the press must take it, the moves drag it.
    QTest::mousePress(&workspace, Qt::LeftButton, {}, OnScreen(workspace, {35, 105}));
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(&workspace, OnScreen(workspace, {35.0 + step * 8, 105}));
    QTest::mouseRelease(&workspace, Qt::LeftButton, {}, OnScreen(workspace, {75, 105}));

    EXPECT_EQ(field.Bounds(), before.translated(40, 0));
    // Five moves and the release must be recorded as a single step, or the user would have to undo
    // a drag piece by piece.
    EXPECT_EQ(window.Document().StepCount(), 2U);
    // Left went from 20 to 60 inside its parent, and 60 / 96 × 2.54 = 1.5875.
    EXPECT_EQ(InspectorValue(window, "Left"), "1.5875") << "the inspector follows, in centimetres: 60 / 96 inch";

    Trigger(window, "Undo");
    EXPECT_EQ(Named(window.Document(), "Field").Bounds(), before);
}

TEST(ReportWriterWindow, AFailedSaveKeepsTheWindowAndTheChangesOpen)
{
    int attempts = 0;
    bool databaseUp = false;
    // The result of the callback tells whether the save worked. Both variables are captured by
    // reference, so the test can let the database come up while the window stays open.
    TDesignerHost host{.OnSaveReport = [&](const TReportTemplate&, bool) {
        ++attempts;
        return databaseUp;
    }};
    TReportWriterWindow window(DesignFixture(), host);
    window.show();
    window.Document().SetProperty({&Named(window.Document(), "Field")}, "Text", "changed");

    TUser user;
    user.Answers("The report could not be saved. Your changes are still open.", "OK");
    Trigger(window, "Save");
    EXPECT_TRUE(window.Document().IsModified());
    // Closing asks first; the Yes leads to a save that fails and reports it, and that failure must
    // stop the closing.
    user.Answers("Do you want to save the report changes?", "Yes");
    user.Answers("The report could not be saved. Your changes are still open.", "OK");
    window.close();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Document().IsModified());

    databaseUp = true;
    Trigger(window, "Save");
    EXPECT_FALSE(window.Document().IsModified());
    // One attempt from the first Save, one from the Yes on closing, and one from the Save that
    // worked.
    EXPECT_EQ(attempts, 3);
}

TEST(ReportWriterWindow, ClosingLeavesTheReportModifiedExactlyWhenTheUserKeptTheChanges)
{
    for (const auto& [button, kept] : {std::pair{"Yes", true}, {"No", false}}) {
        SCOPED_TRACE(button);
        TReportWriterWindow window(DesignFixture(),
                                   {.OnSaveReport = [](const TReportTemplate&, bool) { return true; }});
        window.show();
        window.Document().SetProperty({&Named(window.Document(), "Field")}, "Text", "changed");
        TUser user;
        user.Answers("Do you want to save the report changes?", button);
        window.close();
        EXPECT_FALSE(window.isVisible());
        // After Yes the flag stays set although the save succeeded, so the code that opened the
        // window can tell that the report was changed and kept. After No it is cleared despite the
        // edit. An explicit Save, by contrast, clears it.
        EXPECT_EQ(window.Document().IsModified(), kept);
    }
}

TEST(ReportWriterWindow, DeleteAndTheClipboardKeysBelongToTheBoxThatHasTheFocus)
{
    TReportWriterWindow window(DesignFixture(), {});
    window.show();
    TDesignDocument& document = window.Document();
    // Loose is selected in the document while the inspector has the focus, so a key that slipped
    // through to the workspace would remove it.
    document.Select({&Named(document, "Loose")});

    auto& inspector = Find<QTableWidget>(window, "ObjectInspector");
    inspector.setFocus();
    QTest::keyClick(&inspector, Qt::Key_Delete);
    QTest::keyClick(&inspector, Qt::Key_X, Qt::ControlModifier);
    EXPECT_NE(document.Report().Find(u"Loose"), nullptr);

    window.Workspace().setFocus();
    QTest::keyClick(&window.Workspace(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&window.Workspace(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_NE(document.Report().Find(u"Memo1"), nullptr) << "pasted beside the original";
    // Pasting selects the copy, so this key takes away Memo1 and leaves the original Loose alone.
    QTest::keyClick(&window.Workspace(), Qt::Key_Delete);
    EXPECT_EQ(document.Report().Find(u"Memo1"), nullptr);
    EXPECT_NE(document.Report().Find(u"Loose"), nullptr);
}

TEST(ReportWriterWindow, APreviewShowsTheEnginesErrorsAndLeavesTheDesignAlone)
{
    TPreparedPages shown;
    TReportWriterWindow window(DesignFixture(), {.ShowPages = [&](TPreparedPages pages) { shown = std::move(pages); }});
    window.show();
    TDesignDocument& document = window.Document();
    document.SetProperty({&Named(document, "Field")}, "Text", "Page [Page#]");
    // The script changes Field and hides Loose while it runs. Were the preview to run on the
    // design itself, the bytes compared below would differ.
    window.ScriptArea().Editor().setPlainText("begin Field.Text := 'from the script'; Loose.Visible := False; end.");
    const QByteArray design = FileOf(document);
    const size_t steps = document.StepCount();
    // Prepared directly first, so that a page missing after the command points to the command and
    // not to the design or its script.
    const TPrepareResult direct = PreviewDesign(document, {});
    ASSERT_TRUE(direct.Succeeded()) << direct.ErrorText().toStdString();
    Trigger(window, "Preview");
    ASSERT_EQ(shown.Pages.size(), 1U);
    EXPECT_EQ(FileOf(document), design);
    EXPECT_EQ(document.StepCount(), steps);

    // No data set is called Nobody, so preparing fails, and the message has to name the object
    // that holds the expression.
    document.SetProperty({&Named(document, "Field")}, "Text", "[Nobody.\"Here\"]");
    TUser user;
    user.AtNextWindow([](QWidget& message) {
        EXPECT_THAT(TextOf(message), HasText("The report could not be prepared."));
        EXPECT_THAT(TextOf(message), HasText("Field"));
        Click(message, "OK");
    });
    Trigger(window, "Preview");
}

TEST(ReportWriterWindow, ADoubleClickEditsTheTextAsOneStep)
{
    TReportWriterWindow window(DesignFixture(), {});
    window.show();
    TUser user;
    user.AtNextWindow([](QWidget& editor) {
        Type(editor, "Text", "Hello [Kids.\"First\"]");
        Click(editor, "OK");
    });
    // The point lies on Loose, and the editor opens from within this double click, which is why
    // the user was set up beforehand.
    QTest::mouseDClick(&window.Workspace(), Qt::LeftButton, {}, OnScreen(window.Workspace(), {270, 215}));
    EXPECT_EQ(Named<TTextView>(window.Document(), "Loose").Text, "Hello [Kids.\"First\"]");
    EXPECT_EQ(window.Document().StepCount(), 2U);
}

TEST(ReportWriterWindow, OpensWithThePageSelectedAndEscapeOnThePageClosesNothing)
{
    TReportWriterWindow window(DesignFixture(), {});
    window.show();
    ASSERT_TRUE(window.Document().Page());
    EXPECT_THAT(window.Document().Selection(), testing::ElementsAre(window.Document().Page()));

    window.Workspace().setFocus();
    // Escape would by default reject a dialog. With the page selected there is nothing left to
    // step out to, and the window has to absorb the key.
    QTest::keyClick(&window.Workspace(), Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    // A dialog that is still open and one that was rejected both give 0, so the visibility checked
    // above is what settles it.
    EXPECT_EQ(window.result(), 0);
}

TEST(ReportWriterWindow, TheOnlyReportPageHasATabThatCanBeSeen)
{
    TReportWriterWindow window(DesignFixture(), {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto& tabs = Find<QTabBar>(window, "PageTabs");
    // Only the page has a tab here; the script's tab is not there from the start.
    ASSERT_EQ(tabs.count(), 1);
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_TRUE(tabs.isVisible());
    // A tab bar can count as visible and still be squeezed to almost nothing, so its height is
    // checked as well.
    EXPECT_GT(tabs.height(), 10);
}

TEST(ReportWriterWindow, ATextOnADataBandDropsDownTheFieldsOfItsDataSetToChooseFrom)
{
    auto report = DesignFixture();
    // The list needs the data set on the band as well as a text that lies on that band; Loose at
    // the end of the test shows the case without a band.
    static_cast<TBand*>(report.Find(u"Rows"))->DataSet = "Kids";
    auto* field = static_cast<TTextView*>(report.Find(u"Field"));
    field->DataSet = "Kids";
    field->DataField = "Name";
    // Declared before the window because the DataSets callback holds it by reference and may be
    // called for as long as the window lives.
    const THBVirtualTable kids({{"Name"}, {"Age"}, {"Allergy"}});
    TReportWriterWindow window(std::move(report), {.DataSets = [&] {
                                   TDataSetList dataSets;
                                   dataSets.Add(DataSetOf("Kids", kids));
                                   return dataSets;
                               }});
    window.resize(1000, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TDesignerWorkspace& workspace = window.Workspace();
    // Searches again at each call and skips hidden lists, so it tells what the user sees at that
    // moment; null means that no list is open.
    const auto shownList = [&]() -> QListWidget* {
        for (auto* list : workspace.findChildren<QListWidget*>("Fields"))
            if (list->isVisible())
                return list;
        return nullptr;
    };
    const QPointF corner = workspace.FromPaper(PaperBounds(Named(window.Document(), "Field")).topRight());
    // The drop-down button sits in the top right corner of the text. The offset of 8 is added
    // after the conversion, so it is in pixels and does not depend on the scale.
    const QPoint button = (corner + QPointF(-8, 8)).toPoint();
    QTest::mouseClick(&workspace, Qt::LeftButton, {}, button);
    EXPECT_EQ(shownList(), nullptr) << "the first click selects the text";
    QTest::mouseClick(&workspace, Qt::LeftButton, {}, button);

    QListWidget* list = shownList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentItem()->text(), "Name");
    // Stands for choosing the third entry. Items count from 0, so item 2 is Allergy.
    emit list->itemActivated(list->item(2));
    EXPECT_EQ(Named<TTextView>(window.Document(), "Field").DataField, "Allergy");
    EXPECT_EQ(window.Document().StepCount(), 2U);

    // "Loose" is on no band, so a press at its corner only selects it, every time.
    const QPointF loose = workspace.FromPaper(PaperBounds(Named(window.Document(), "Loose")).topRight());
    // Clicked twice, because on Field it was the second click that opened the list.
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(&workspace, Qt::LeftButton, {}, (loose + QPointF(-8, 8)).toPoint());
    EXPECT_THAT(window.Document().Selection(), testing::ElementsAre(&Named(window.Document(), "Loose")));
    EXPECT_EQ(shownList(), nullptr);
}

TEST(ReportWriterWindow, CtrlAndTheWheelZoomByFivePerCentDownToThirty)
{
    TReportWriterWindow window(DesignFixture(), {});
    window.show();
    TDesignerWorkspace& workspace = window.Workspace();
    const auto wheel = [&](int notches) {
        // Qt gives the turn of a wheel in eighths of a degree, and the usual notch is 15 degrees,
        // hence 120 for each notch.
        QWheelEvent event({10, 10}, workspace.mapToGlobal(QPointF(10, 10)), {}, {0, notches * 120}, Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&workspace, &event);
    };
    wheel(1);
    EXPECT_DOUBLE_EQ(workspace.Scale(), 1.05);
    EXPECT_EQ(Find<QLabel>(window, "ZoomText").text(), "105 %");
    // One notch down would give 0.32 - 0.05 = 0.27, which is under the lower limit, so the scale
    // stops at 0.3.
    workspace.SetScale(0.32);
    wheel(-1);
    EXPECT_DOUBLE_EQ(workspace.Scale(), 0.3);
    // Values above 20 are cut to 20.
    workspace.SetScale(25);
    EXPECT_EQ(workspace.Scale(), 20);
    // Zero is not raised to the lower limit of 0.3 but taken as full size, 1.
    workspace.SetScale(0);
    EXPECT_EQ(workspace.Scale(), 1);
}

TEST(ReportWriterWindow, ANewReportWaitsForASaveThatWorked)
{
    bool saves = false;
    TReportWriterWindow window(DesignFixture(), {.OnSaveReport = [&](const TReportTemplate&, bool) { return saves; }});
    window.show();
    window.Document().SetProperty({&Named(window.Document(), "Field")}, "Text", "kept");
    {
        // Each round has a user of its own, so the answers meant for one round cannot serve the
        // next.
        TUser user;
        user.Answers("Do you want to save the report changes?", "Yes");
        // The failed save has to call off the new report; going on would throw away the text just
        // changed.
        user.Answers("The report could not be saved. Your changes are still open.", "OK");
        Trigger(window, "New Report");
    }
    EXPECT_EQ(Named<TTextView>(window.Document(), "Field").Text, "kept");
    {
        TUser user;
        user.Answers("Do you want to save the report changes?", "Cancel");
        Trigger(window, "New Report");
    }
    EXPECT_NE(window.Document().Report().Find(u"Field"), nullptr);

    saves = true;
    {
        TUser user;
        user.Answers("Do you want to save the report changes?", "Yes");
        Trigger(window, "New Report");
    }
    EXPECT_EQ(window.Document().Report().Find(u"Field"), nullptr);
    // The fixture's Field is gone and the footer of a newly made report is there, so the design
    // was replaced and not just emptied.
    EXPECT_NE(window.Document().Report().Find(u"PageFooter1"), nullptr);
    EXPECT_FALSE(window.Document().IsModified());
}

TEST(ReportWriterWindow, SizeSplitterZoomAndSwitchesComeBackAtTheNextOpening)
{
    // Both windows below get this host, and the files it names are all that passes from the first
    // to the second.
    const TDesignerHost host{.SettingsFile = TestFolder() + "writer.ini",
                             .FormSizeFile = TestFolder() + "raradiraruz.ini",
                             .PreferenceFile = TestFolder() + "prefs.ini"};
    {
        TReportWriterWindow window(DesignFixture(), host);
        window.show();
        ASSERT_TRUE(WaitUntil([&] { return window.Workspace().hasFocus(); }));
        Find<QSlider>(window, "ZoomBar").setValue(125);
        // These two commands are switches: the grid was on and goes off, the inspector was hidden
        // and comes up. Snapping to the grid is a separate option and must stay on.
        Trigger(window, "Show Grid");
        Trigger(window, "Object Inspector");
        QTest::mouseDClick(&Find<QLabel>(window, "StatusUnits"), Qt::LeftButton);
        window.ScriptArea().SetWatches({"total", "Heading.Text"});
        window.resize(790, 560);
        // Lets the layout settle at the new size first, because the pane sizes below are computed
        // from the width of the splitters.
        QApplication::processEvents();
        auto& reportTree = Find<QSplitter>(window, "splitterReportTree");
        // The sizes and the handle add up to the full width. QSplitter would otherwise spread the
        // difference over the panes, and the 120 would not hold.
        reportTree.setSizes({120, reportTree.width() - 120 - reportTree.handleWidth()});
        auto& dataTree = Find<QSplitter>(window, "splitterDataTree");
        dataTree.setSizes({dataTree.width() - 200 - dataTree.handleWidth(), 200});
        // Makes sure that no minimum width got in the way, as the comparison after reopening would
        // otherwise be made with the wrong number.
        ASSERT_EQ(reportTree.sizes().value(0), 120);
        ASSERT_EQ(dataTree.sizes().value(1), 200);
        // The first window must be closed and destroyed before the second one is built and reads
        // the files.
        window.close();
        ASSERT_FALSE(window.isVisible());
    }
    TReportWriterWindow window(DesignFixture(), host);
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return window.Workspace().hasFocus(); }));
    EXPECT_EQ(window.size(), QSize(790, 560));
    // The zoom bar counts in per cent, so 125 comes back as a scale of 1.25.
    EXPECT_EQ(window.Workspace().Scale(), 1.25);
    EXPECT_FALSE(window.Workspace().Options().ShowGrid);
    EXPECT_TRUE(window.Workspace().Options().Layout.SnapToGrid);
    EXPECT_EQ(window.Units(), TDesignerUnits::Inches) << "a double click on the units went from centimetres";
    EXPECT_TRUE(Find<QWidget>(window, "ObjectInspector").isVisible());
    EXPECT_EQ(Find<QTabBar>(window, "PageTabs").tabText(0), "Script") << "the inspector brings the script's tab";
    EXPECT_EQ(window.ScriptArea().Watches(), QStringList({"total", "Heading.Text"}));
    EXPECT_EQ(Find<QSplitter>(window, "splitterReportTree").sizes().value(0), 120);
    EXPECT_EQ(Find<QSplitter>(window, "splitterDataTree").sizes().value(1), 200) << "the data tree is the right pane";
    // The stored position is the width of the right pane, 200, and not the distance of the handle
    // from the left.
    EXPECT_EQ(TIniFile(host.PreferenceFile).ReadInteger("splitterDataTree", "Position"), 200);
    EXPECT_EQ(TIniFile(host.SettingsFile).ReadString("ReportWriterMainForm", "LocalizedOI"), "0");
}

TEST(ReportWriterWindow, TheOptionsLeaveTheUnitsOfADotMatrixPageAlone)
{
    TReportWriterWindow window(DotMatrixFixture(), {});
    window.show();
    // Starts as true, so that the test also fails if the options dialog never opens.
    bool unitsOffered = true;
    TUser user;
    user.AtNextWindow([&](QWidget& options) {
        unitsOffered = Find<QWidget>(options, "Centimeters").isEnabled();
        Click(options, "Cancel");
    });
    window.Commands()["OptionsCmd"]->trigger();
    EXPECT_FALSE(unitsOffered) << "its units are characters";
}

TEST(ReportWriterWindow, InsertSwitchesBetweenTypingInAndTypingOver)
{
    TReportWriterWindow window(DesignFixture(), {});
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return window.Workspace().hasFocus(); }));
    const auto& panel = Find<QLabel>(window, "StatusInsert");
    EXPECT_EQ(panel.text(), "INS");
    QTest::keyClick(&window.Workspace(), Qt::Key_Insert);
    EXPECT_EQ(panel.text(), "OVR");
    // The key was pressed in the workspace, yet the script editor has to follow, since the panel
    // shows one state for the whole window.
    EXPECT_TRUE(window.ScriptArea().Editor().overwriteMode()) << "the script is typed over";
    QTest::keyClick(&window.Workspace(), Qt::Key_Insert);
    EXPECT_EQ(panel.text(), "INS");
    EXPECT_FALSE(window.ScriptArea().Editor().overwriteMode());
    for (const char* lock : {"StatusCaps", "StatusNum", "StatusScroll"})
        EXPECT_FALSE(Find<QLabel>(window, lock).isEnabled()) << lock << " is dimmed where no keyboard tells";
}

TEST(ReportWriterWindow, EveryPaneTakesTheThemeOfTheLibrarysWindow)
{
    TThemeStyle theme({}, TThemeScope::OwnWindows);
    theme.SetAppSkin(8);
    QWidget manager;
    theme.ApplyTo(&manager);
    TReportWriterWindow window(DesignFixture(), {}, &manager);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // If both styles were the same object, the comparison below would pass without the window
    // having taken over anything.
    ASSERT_NE(manager.style(), QApplication::style());
    // Collects every widget that differs, so that a failure names them all at once.
    QStringList plain;
    // What has not been shown yet takes the style when it is; one with a style sheet wraps it.
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if (widget->isVisible() && widget->styleSheet().isEmpty() && widget->style() != manager.style())
            plain << widget->objectName() + " (" + widget->metaObject()->className() + ")";
    EXPECT_TRUE(plain.isEmpty()) << qPrintable(plain.join(", "));
}

TEST(ReportWriterWindow, TheWhiteScriptingBarKeepsDarkCaptionsInADarkTheme)
{
    // A dark theme of the whole program gives every control light captions.
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
        dark.setColor(role, QColor(0x30, 0x30, 0x30));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(role, QColor(0xF0, 0xF0, 0xF0));
    QApplication::setPalette(dark);
    // The palette belongs to the whole program. The guard puts it back even when an assertion
    // leaves the test early, so the tests that follow are not run in dark colours.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });

    TReportWriterWindow window(DesignFixture(), {});
    window.show();
    window.ShowScript();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto buttons = Find<QWidget>(window, "Scripting").findChildren<QToolButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    // Hidden and disabled buttons are passed over, as a disabled caption has a colour of its own.
    // A caption taken from the dark palette would have a grey value of 240 and fail; a dark one
    // lies under 128.
    for (const QToolButton* button : buttons)
        if (button->isVisible() && button->isEnabled())
            EXPECT_LT(qGray(button->palette().color(QPalette::ButtonText).rgb()), 128) << button->text().toStdString();
}

TEST(ReportWriterWindow, F1InADialogOfTheWriterShowsTheWritersHelp)
{
    QStringList shown;
    TReportWriterWindow window(DesignFixture(), {.ShowHelp = [&](const QString& topic) { shown << topic; }});
    window.show();
    // The writer's window is the parent here, which is what sets this dialog apart from the one
    // further down that has none.
    QDialog dialog(&window);
    auto* box = new QLineEdit(&dialog);
    dialog.show();
    // Sent to the input box and not to the dialog, because help must also work while a control
    // inside has the focus.
    QTest::keyClick(box, Qt::Key_F1);
    EXPECT_EQ(shown, QStringList{"rm"});
    QTest::keyClick(box, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(shown.size(), 1) << "Shift+F1 is not help";

    QDialog stranger;
    auto* other = new QLineEdit(&stranger);
    stranger.show();
    QTest::keyClick(other, Qt::Key_F1);
    EXPECT_EQ(shown.size(), 1) << "a window that the writer did not open keeps its F1";
}

} // namespace
} // namespace harbane::reports::test
