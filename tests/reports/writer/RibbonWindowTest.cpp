/*
 * Drives the whole report writer window through its commands, mouse and keys, and checks the
 * result in the document, the buttons and the widgets. Most tests build a window on a fixture,
 * select objects by name, trigger a command from Commands() and then look at the document or its
 * step count. Tests that use the mouse show the window first and wait until it is exposed, because
 * positions depend on a finished layout. Commands are triggered through their actions, so those
 * without a button are covered as well.
 */
#include "common/ribbon/ui/VXRibbon.h"
#include "common/ribbon/ui/VXRibbonKeyTips.h"
#include "common/settings/VXIniFile.h"
#include "reports/engine/template/uBands.h"
#include "reports/engine/template/uDialogPage.h"
#include "reports/engine/template/uTextViews.h"
#include "reports/writer/script/ui/frmScriptArea.h"
#include "reports/writer/ui/frmDesignerWorkspace.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "reports/writer/ui/frmWriterCommands.h"
#include "tests/reports/writer/DesignFixture.h"
#include "tests/support/ui/TestWindows.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace harbane::reports::test {
namespace {

// The result is relative to the workspace and not to the screen, which is what QTest expects for
// events sent to that widget. It holds only for the current scale, so compute it again after
// zooming.
QPoint OnScreen(TDesignerWorkspace& workspace, const QPointF& paper)
{
    return workspace.FromPaper(paper).toPoint();
}

/// Brings the button into view with the ribbon's arrows, as a user would; false when that is not possible.
bool Reach(TRibbon& ribbon, QToolButton& button)
{
    // Stays null when the tab has no such arrow; the button must then be in full view already.
    QToolButton* onward = nullptr;
    for (auto* arrow : ribbon.currentWidget()->findChildren<QToolButton*>("RibbonOn"))
        onward = arrow;
    // Rewinds to the start first, so that clicking onward alone can pass every position. The arrow
    // ends the loop by becoming hidden or disabled.
    for (auto* back : ribbon.currentWidget()->findChildren<QToolButton*>("RibbonBack"))
        while (back->isVisible() && back->isEnabled())
            back->click();
    // The limit keeps a ribbon whose arrow never gets disabled from hanging the test.
    for (int click = 0; click < 200; ++click) {
        // The visible region is clipped by the parent widgets, so a button that is half scrolled
        // out has a smaller rectangle than its own size, and a hidden one has an empty rectangle.
        const QRect shown = button.visibleRegion().boundingRect();
        if (shown.size() == button.size())
            return true;
        if (!onward || !onward->isVisible() || !onward->isEnabled())
            return false;
        onward->click();
    }
    return false;
}

TEST(ReportWriterRibbon, At1024By768EveryItemOfEveryTabCanBeReached)
{
    // The token adds the developer group, so its buttons have to be reachable too.
    TReportWriterWindow window(DesignFixture(), {.DeveloperToken = true});
    window.resize(1024, 768);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto& ribbon = Find<TRibbon>(window, "Ribbon");
    QStringList captions;
    for (int tab = 0; tab < ribbon.count(); ++tab) {
        captions << ribbon.tabText(tab);
        ribbon.setCurrentIndex(tab);
        // Lets the tab just chosen be laid out before the positions of its buttons are read.
        QApplication::processEvents();
        const auto buttons = ribbon.Tab(tab)->findChildren<QToolButton*>();
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(buttons.isEmpty());
        for (QToolButton* button : buttons)
            EXPECT_TRUE(Reach(ribbon, *button))
                << ribbon.tabText(tab).toStdString() << ": " << button->text().toStdString();
    }
    EXPECT_EQ(captions, QStringList({"Home", "Insert", "Format", "View"}));
    // The frame counts the title bar too, and a window grows beyond the requested size when its
    // contents need more room.
    EXPECT_LE(window.frameGeometry().height(), 768);
}

TEST(ReportWriterRibbon, TheDeveloperGroupNeedsTheTokenWhileCtrlOStillOpens)
{
    {
        TReportWriterWindow window(DesignFixture(), {});
        EXPECT_EQ(window.findChild<QWidget*>("DeveloperGroup"), nullptr);
        QAction* open = window.Commands()["OpenCmd"];
        EXPECT_TRUE(open->isEnabled());
        EXPECT_EQ(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        // An action outside a group keeps its check mark when another one is checked.
        EXPECT_TRUE(window.Commands()["ReportDataCmd"]->actionGroup() == nullptr);
    }
    TReportWriterWindow window(DesignFixture(), {.DeveloperToken = true});
    EXPECT_NE(window.findChild<QWidget*>("DeveloperGroup"), nullptr);
    TReportWriterWindow restricted(DesignFixture(),
                                   {.Restrictions = TDesignerRestrictions::Of({TDesignerRestriction::DontLoadReport})});
    EXPECT_FALSE(restricted.Commands()["OpenCmd"]->isEnabled());
}

TEST(ReportWriterRibbon, TheHiddenNewDialogAddsADialogPageAsOneStepUnlessPagesAreRestricted)
{
    TReportWriterWindow window(DesignFixture(), {});
    QAction* command = window.Commands()["NewDialogCmd"];
    for (auto* button : window.findChildren<QToolButton*>())
        EXPECT_NE(button->defaultAction(), command) << "the command has no button";
    ASSERT_TRUE(command->isEnabled());
    // The count is kept so that a single Undo can be shown to take back the whole insertion, page
    // and all.
    const auto pages = window.Document().Pages().size();
    command->trigger();
    ASSERT_EQ(window.Document().Pages().size(), pages + 1);
    EXPECT_NE(dynamic_cast<TDialogPage*>(window.Document().Page()), nullptr);
    EXPECT_TRUE(window.Document().IsModified());
    window.Document().Undo();
    EXPECT_EQ(window.Document().Pages().size(), pages);

    TReportWriterWindow restricted(DesignFixture(),
                                   {.Restrictions = TDesignerRestrictions::Of({TDesignerRestriction::DontCreatePage})});
    EXPECT_FALSE(restricted.Commands()["NewDialogCmd"]->isEnabled());
}

TEST(ReportWriterRibbon, TheButtonsFollowTheSelectionAndApplyToEveryObject)
{
    TReportWriterWindow window(DesignFixture(), {});
    window.show();
    TDesignDocument& document = window.Document();
    TWriterCommands& commands = window.Commands();
    // These references serve only for the setup and the selection. After each command the objects
    // are looked up again by name, so the checks do not depend on the same instances surviving a
    // change.
    auto& field = Named<TTextView>(document, "Field");
    auto& loose = Named<TTextView>(document, "Loose");
    loose.Restrictions.DontModify = true;

    document.Select({&field, &loose});
    EXPECT_TRUE(commands["BoldCmd"]->isEnabled());
    EXPECT_TRUE(Find<QComboBox>(window, "FontSize").currentText().isEmpty()) << "two are selected";
    // One object that may be changed keeps the command enabled; the trigger then skips the other
    // one instead of refusing the whole selection.
    commands["BoldCmd"]->trigger();
    EXPECT_TRUE(Named<TTextView>(document, "Field").Font.Bold);
    EXPECT_FALSE(Named<TTextView>(document, "Loose").Font.Bold) << "may not be changed";
    commands["FrameTopCmd"]->trigger();
    EXPECT_TRUE(Named<TTextView>(document, "Loose").Frame.Top) << "the frame buttons pass restrictions by";

    document.Select({&Named(document, "Field")});
    EXPECT_TRUE(commands["BoldCmd"]->isChecked());
    EXPECT_TRUE(commands["FrameTopCmd"]->isChecked());
    QMenu* rotations = commands["RotateCmd"]->menu();
    // The position in the menu matters: its third entry must be the one for 90 degrees.
    rotations->actions()[2]->trigger();
    EXPECT_EQ(Named<TTextView>(document, "Field").Rotation, 90);

    document.Select({&Named(document, "Logo")});
    EXPECT_FALSE(commands["BoldCmd"]->isEnabled());
    // Bold was checked for Field a moment ago, so this shows that a disabled command also loses
    // its mark.
    EXPECT_FALSE(commands["BoldCmd"]->isChecked());
    EXPECT_FALSE(commands["TextLeftCmd"]->isEnabled());
    EXPECT_TRUE(commands["FrameTopCmd"]->isEnabled());
}

TEST(ReportWriterRibbon, TheCommandsWithoutButtonsStillWork)
{
    TReportWriterWindow window(DesignFixture(), {});
    window.show();
    TDesignDocument& document = window.Document();
    TWriterCommands& commands = window.Commands();
    document.Select({&Named(document, "Field")});
    QMenu* lineStyles = commands["LineStyleCmd"]->menu();
    // Stops the test before an index could run past the end of a shorter menu.
    ASSERT_EQ(lineStyles->actions().size(), 6);
    lineStyles->actions()[2]->trigger();
    EXPECT_EQ(Named<TTextView>(document, "Field").Frame.Style, TLineStyle::Dot);
    document.Select({&Named(document, "Loose")});
    // Triggering the command itself, without opening its menu, applies the remembered style to the
    // new selection.
    commands["LineStyleCmd"]->trigger();
    EXPECT_EQ(Named<TTextView>(document, "Loose").Frame.Style, TLineStyle::Dot) << "the style last chosen";
    document.Select({&Named(document, "Title")});
    EXPECT_FALSE(commands["LineStyleCmd"]->isEnabled()) << "a band has no frame";

    const size_t steps = document.StepCount();
    commands["ToolbarsCmd"]->trigger();
    EXPECT_EQ(document.StepCount(), steps) << "it only holds the switches";
    // Goes through the menu and not straight to the command, so an entry missing from the menu
    // leaves the tree as it was and the check below fails.
    for (QAction* item : commands["ToolbarsCmd"]->menu()->actions())
        if (item == commands["ReportTreeTBCmd"])
            item->trigger();
    EXPECT_FALSE(Find<QWidget>(window, "ReportTree").isVisible());
}

TEST(ReportWriterRibbon, AltShowsKeyTipsAndTheFontColourHasItsOwn)
{
    TReportWriterWindow window(DesignFixture(), {});
    window.show();
    // The keys are sent to the workspace, so it has to own the focus before Alt is pressed.
    ASSERT_TRUE(WaitUntil([&] { return window.Workspace().hasFocus(); }));
    TRibbonKeyTips& tips = Find<TRibbon>(window, "Ribbon").KeyTips();
    QTest::keyClick(&window.Workspace(), Qt::Key_Alt);
    // Kept for comparison: the first Escape must bring back exactly these tips, and the second
    // must remove them.
    const QStringList tabs = tips.Shown();
    EXPECT_TRUE(tabs.contains("H")) << qPrintable(tabs.join(' '));
    QTest::keyClick(&window.Workspace(), Qt::Key_H);
    // The tips of the tab may appear only after further events, hence the wait. FC belongs to the
    // font colour.
    ASSERT_TRUE(WaitUntil([&] { return tips.Shown().contains("FC"); })) << qPrintable(tips.Shown().join(' '));
    QTest::keyClick(&window.Workspace(), Qt::Key_Escape);
    EXPECT_EQ(tips.Shown(), tabs) << "Escape goes back to the tabs";
    QTest::keyClick(&window.Workspace(), Qt::Key_Escape);
    EXPECT_TRUE(tips.Shown().isEmpty());
}

TEST(ReportWriterRibbon, AChosenFontColourColoursTheSelectionEvenWhenItIsTheCurrentOne)
{
    TReportWriterWindow window(DesignFixture(), {});
    window.show();
    TDesignDocument& document = window.Document();
    document.Select({&Named(document, "Field")});
    QMenu* colours = window.Commands()["FontColorCmd"]->menu();
    // Finds a colour button by the property it carries. Throwing makes a missing swatch fail the
    // test with a message, where a null pointer would crash at click().
    const auto swatch = [&](const QColor& color) {
        for (auto* button : colours->findChildren<QToolButton*>())
            if (button->property("swatchColor").value<QColor>() == color)
                return button;
        throw std::runtime_error("no swatch");
    };
    swatch(QColor("#FF0000"))->click();
    EXPECT_EQ(Named<TTextView>(document, "Field").Font.Color, QColor("#FF0000"));
    // Changes the object behind the menu's back: red is still the colour last chosen there while
    // Field is blue. Clicking red again must therefore act, although the menu's own choice does
    // not change.
    document.SetProperty({&Named(document, "Field")}, "Font.Color", QColor(Qt::blue));
    swatch(QColor("#FF0000"))->click();
    EXPECT_EQ(Named<TTextView>(document, "Field").Font.Color, QColor("#FF0000"));
    window.Commands()["FontColorCmd"]->trigger();
    EXPECT_EQ(document.StepCount(), 4U) << "each choice is a step, the button's too";
}

TEST(ReportWriterRibbon, TheBandMenuRefusesASecondPageHeaderAndAddsVerticalBands)
{
    TReportWriterWindow window(DesignFixture(), {});
    window.show();
    QMenu* bands = window.Commands()["InsertBandCmd"]->menu();
    // Searches the menu and the submenu of its last entry, where the vertical bands are.
    // Separators are passed over because their empty data reads as 0 and could match a band type
    // of that number.
    const auto item = [&](int number) -> QAction* {
        for (QAction* each : bands->actions() + bands->actions().last()->menu()->actions())
            if (!each->isSeparator() && each->data().toInt() == number)
                return each;
        return nullptr;
    };
    item(int(TBandType::PageHeader))->trigger();
    // Emitted by hand to refresh which items are enabled, without opening the menu.
    emit bands->aboutToShow();
    EXPECT_FALSE(item(int(TBandType::PageHeader))->isEnabled());
    EXPECT_TRUE(item(int(TBandType::MasterData))->isEnabled());
    // Vertical bands carry their type plus 100, which tells them apart from the horizontal band of
    // the same type.
    item(100 + int(TBandType::MasterData))->trigger();
    // A new band becomes the selection, so it can be picked up from there.
    const auto* band = dynamic_cast<const TBand*>(window.Document().Selection().front());
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->Vertical);
}

TEST(ReportWriterRibbon, EveryItemOfTheBandMenuAddsItsBandAfterSelectionOnEveryKindOfReportPage)
{
    for (auto make : {DesignFixture, FixtureWithSubreport, DotMatrixFixture}) {
        TReportWriterWindow window(make(), {});
        window.show();
        for (TPage* page : window.Document().Pages()) {
            window.Document().SetPage(page);
            QMenu* bands = window.Commands()["InsertBandCmd"]->menu();
            for (QAction* item : bands->actions() + bands->actions().last()->menu()->actions()) {
                // The entry that opens the submenu adds no band itself; its items are already in
                // the list.
                if (item->isSeparator() || item->menu())
                    continue;
                // Each insertion starts from the selection tool, so whatever tool the previous
                // item left active has no influence.
                window.Commands()["SelectToolCmd"]->trigger();
                emit bands->aboutToShow();
                const size_t before = window.Document().StepCount();
                item->trigger();
                // Triggering a disabled action does nothing, so such an item must add no step and
                // an enabled one exactly one.
                EXPECT_EQ(window.Document().StepCount(), before + (item->isEnabled() ? 1 : 0))
                    << item->text().toStdString();
            }
        }
    }
}

TEST(ReportWriterRibbon, WithEditAfterInsertANewDataBandAsksForItsDataSet)
{
    const TDesignerHost host{.SettingsFile = TestFolder() + "writer.ini"};
    // Written before the window is built, so that the setting is there when the window reads its
    // settings.
    WriteIniBool(host.SettingsFile, "ReportWriterMainForm", "EditAfterInsert", true);
    TReportWriterWindow window(DesignFixture(), host);
    window.show();
    QMenu* bands = window.Commands()["InsertBandCmd"]->menu();
    // A named list is needed, because std::ranges::find_if on a temporary returns a placeholder
    // that cannot be dereferenced.
    const QList<QAction*> items = bands->actions();
    const auto item = [&](TBandType type) {
        return *std::ranges::find_if(items, [&](QAction* each) { return each->data().toInt() == int(type); });
    };
    QString editor;
    TUser user;
    // Set up before the trigger, since a modal editor would not return control to the test until
    // it is closed. The editor's object name is noted as proof that it opened.
    user.AtNextWindow([&](QWidget& dialog) {
        editor = dialog.objectName();
        dialog.close();
    });
    item(TBandType::MasterData)->trigger();
    EXPECT_FALSE(editor.isEmpty());
    item(TBandType::PageFooter)->trigger(); // which has no editor to open
    EXPECT_EQ(window.Document().Selection().front()->Name, "PageFooter1");
}

TEST(ReportWriterRibbon, TheScriptTabStaysWhileTheInspectorIsShownAndCtrlEShowsTheScript)
{
    TReportWriterWindow window(DesignFixture(), {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto& tabs = Find<QTabBar>(window, "PageTabs");
    EXPECT_EQ(tabs.count(), 1);
    EXPECT_EQ(tabs.currentIndex(), 0);

    // Showing the script leaves the document without a current page, while the bar still has only
    // the tab of that page.
    QTest::keyClick(&window.Workspace(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(window.Document().Page(), nullptr);
    EXPECT_TRUE(window.ScriptArea().isVisible());
    // QTabBar emits currentChanged only when the index changes, so a click on the tab that is
    // already current has to be handled separately to bring the page back.
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(0).center());
    EXPECT_NE(window.Document().Page(), nullptr) << "the tab that looked chosen brings its page back";

    window.Commands()["InspectorTBCmd"]->trigger();
    EXPECT_EQ(tabs.tabText(0), "Script");
    TUser user;
    // The answer is prepared first, because the message appears during the trigger.
    user.Answers("You cannot disable the script editor when the object inspector window is enabled.", "OK");
    window.Commands()["ReportScriptCmd"]->trigger();
    // A trigger flips a checkable action by itself, so after the refusal the window has to set the
    // mark again.
    EXPECT_TRUE(window.Commands()["ReportScriptCmd"]->isChecked());
    EXPECT_EQ(tabs.tabText(0), "Script");
}

TEST(ReportWriterRibbon, AGuideDraggedFromTheRulerIsOneStepAndDeleteGuidesTakesThemAll)
{
    TReportWriterWindow window(DesignFixture(), {});
    window.resize(1000, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TDesignerWorkspace& workspace = window.Workspace();
    auto& ruler = Find<QWidget>(window, "TopRuler");
    // The point on paper goes to workspace, then global, then ruler coordinates. It lies outside
    // the ruler, but the ruler gets the whole drag, as a widget does in Qt while the button
    // pressed on it is held.
    const QPoint target = ruler.mapFromGlobal(workspace.mapToGlobal(OnScreen(workspace, {100, 123})));
    QTest::mousePress(&ruler, Qt::LeftButton, {}, {target.x(), 5});
    QTest::mouseMove(&ruler, target);
    QTest::mouseRelease(&ruler, Qt::LeftButton, {}, target);

    const auto* page = dynamic_cast<const TReportPage*>(window.Document().Page());
    ASSERT_EQ(page->Guides.size(), 1U);
    EXPECT_FALSE(page->Guides[0].Vertical) << "the top ruler lays lines across";
    const qreal grid = workspace.Options().Layout.Grid;
    // The guide snaps down to the grid and not to the nearest line: with a grid of 10, 123 would
    // give 120.
    EXPECT_NEAR(page->Guides[0].Position, std::floor(123 / grid) * grid, 1e-6);
    // Press, move and release must end up as a single step, not one for each movement.
    EXPECT_EQ(window.Document().StepCount(), 2U);
    window.Commands()["DeleteGuidesCmd"]->trigger();
    EXPECT_TRUE(dynamic_cast<const TReportPage*>(window.Document().Page())->Guides.empty());
}

TEST(ReportWriterRibbon, LinesAreDrawnOneAfterTheOtherUntilEscape)
{
    TReportWriterWindow window(DesignFixture(), {});
    window.resize(1000, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TDesignerWorkspace& workspace = window.Workspace();
    // The move between press and release makes this a drag and not a click. Each call spans 80 by
    // 20 on paper, and the different tops keep the shapes apart.
    const auto draw = [&](qreal top) {
        QTest::mousePress(&workspace, Qt::LeftButton, {}, OnScreen(workspace, {300, top}));
        QTest::mouseMove(&workspace, OnScreen(workspace, {340, top + 10}));
        QTest::mouseRelease(&workspace, Qt::LeftButton, {}, OnScreen(workspace, {380, top + 20}));
    };
    // Counts shapes in the whole report, so one landing on a band is found as well as one on the
    // page.
    const auto shapes = [&] {
        return std::ranges::count_if(window.Document().Report().Descendants(),
                                     [](const TComponent* each) { return dynamic_cast<const TShapeView*>(each); });
    };
    const QList<QAction*> kinds = window.Commands()["ShapesCmd"]->menu()->actions();
    (*std::ranges::find_if(kinds, [](QAction* kind) { return kind->text() == "Line"; }))->trigger();
    draw(120);
    draw(160);
    EXPECT_EQ(shapes(), 2);
    QTest::keyClick(&workspace, Qt::Key_Escape);
    draw(200);
    EXPECT_EQ(shapes(), 2) << "a rubber band now";

    (*std::ranges::find_if(kinds, [](QAction* kind) { return kind->text() == "Ellipse"; }))->trigger();
    // The first drag draws the ellipse and hands over to the selection tool, so the second adds
    // nothing: 2 lines + 1 ellipse = 3.
    draw(120);
    draw(200);
    EXPECT_EQ(shapes(), 3) << "one ellipse, then the selection tool again";
}

TEST(ReportWriterRibbon, EditTextStaysDownForWhatIsPlacedWhileAnyOtherToolGivesWayToSelection)
{
    TReportWriterWindow window(DesignFixture(), {});
    window.resize(1000, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TDesignerWorkspace& workspace = window.Workspace();
    TWriterCommands& commands = window.Commands();
    // Chooses what to insert and then drags out its place, so both cases differ only in the tool
    // that was active before.
    const auto place = [&](const char* command) {
        commands[command]->trigger();
        QTest::mousePress(&workspace, Qt::LeftButton, {}, OnScreen(workspace, {300, 120}));
        QTest::mouseMove(&workspace, OnScreen(workspace, {340, 130}));
        QTest::mouseRelease(&workspace, Qt::LeftButton, {}, OnScreen(workspace, {380, 140}));
    };
    // The tool is chosen before the insert command, because the test is about which tool is active
    // once the object has been placed.
    commands["TextToolCmd"]->trigger();
    place("InsertTextCmd");
    EXPECT_EQ(window.Document().Selection().front()->Kind().Name, "Memo");
    EXPECT_EQ(workspace.Tool(), TDesignTool::Text);
    EXPECT_TRUE(commands["TextToolCmd"]->isChecked());

    commands["HandToolCmd"]->trigger();
    place("InsertBarcodeCmd");
    EXPECT_EQ(window.Document().Selection().front()->Kind().Name, "Barcode");
    EXPECT_EQ(workspace.Tool(), TDesignTool::Select);
    EXPECT_TRUE(commands["SelectToolCmd"]->isChecked());
}

TEST(ReportWriterRibbon, TheToolsPanZoomAndEditATextInPlace)
{
    TReportWriterWindow window(DesignFixture(), {});
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TDesignerWorkspace& workspace = window.Workspace();
    TWriterCommands& commands = window.Commands();

    commands["ZoomToolCmd"]->trigger();
    QTest::mouseClick(&workspace, Qt::LeftButton, {}, OnScreen(workspace, {50, 50}));
    EXPECT_DOUBLE_EQ(workspace.Scale(), 1.25);

    commands["TextToolCmd"]->trigger();
    // OnScreen takes the new scale of 1.25 into account, so the click still hits Loose at its
    // place on paper.
    QTest::mouseClick(&workspace, Qt::LeftButton, {}, OnScreen(workspace, {270, 215}));
    auto& inPlace = Find<QPlainTextEdit>(window, "InPlaceText");
    EXPECT_EQ(inPlace.toPlainText(), "Loose");
    inPlace.selectAll();
    QTest::keyClicks(&inPlace, "Tied");
    // Ctrl+Return ends the editing and writes the text into the document as one step.
    QTest::keyClick(&inPlace, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Named<TTextView>(window.Document(), "Loose").Text, "Tied");
    EXPECT_EQ(window.Document().StepCount(), 2U);

    commands["HandToolCmd"]->trigger();
    auto& scroll = Find<QScrollArea>(window, "DesignArea");
    // Enlarges the page well beyond the window, as the hand can only move what does not fit. The
    // events must run before the scroll bar's range and value can be relied on.
    workspace.SetScale(4);
    QApplication::processEvents();
    const int before = scroll.verticalScrollBar()->value();
    QTest::mousePress(&workspace, Qt::LeftButton, {}, {300, 300});
    // Built by hand so that the event itself says the left button is held during the move. The
    // pointer goes up from 300 to 200, which must raise the scroll value.
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 200), workspace.mapToGlobal(QPointF(300, 200)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&workspace, &move);
    QTest::mouseRelease(&workspace, Qt::LeftButton, {}, {300, 200});
    EXPECT_GT(scroll.verticalScrollBar()->value(), before) << "dragging up shows more of the page below";
    EXPECT_EQ(window.Document().StepCount(), 2U) << "the hand changes nothing";
}

TEST(ReportWriterRibbon, FontSettingsOnADotMatrixPageOffersThePrinterStylesWhoseMarksFollowTheSelection)
{
    TReportWriterWindow window(DotMatrixFixture(), {});
    window.show();
    TDesignDocument& document = window.Document();
    TWriterCommands& commands = window.Commands();
    document.Select({&Named(document, "Total")});
    EXPECT_FALSE(commands["BoldCmd"]->isEnabled()) << "the printer has no fonts to make bold";
    ASSERT_TRUE(commands["FontSettingsCmd"]->isEnabled());

    commands["FontSettingsCmd"]->trigger();
    auto& menu = Find<QMenu>(window, "PrinterStyleMenu");
    EXPECT_TRUE(menu.isVisible());
    ASSERT_EQ(menu.actions().size(), 9);
    QAction* condensed = menu.actions()[5];
    // Menu and command share one action, so its mark and enabled state are the same wherever it is
    // shown.
    EXPECT_EQ(condensed, commands["PrinterCondensedCmd"]);
    condensed->trigger();
    // Triggering an action from code does not close the popup it sits in.
    menu.close();
    EXPECT_TRUE(Named(document, "Total").Property("PrinterStyle.Condensed").toBool());

    // Rule has not been made condensed, so the mark must go off here and come back with Total.
    document.Select({&Named(document, "Rule")});
    EXPECT_FALSE(condensed->isChecked());
    document.Select({&Named(document, "Total")});
    EXPECT_TRUE(condensed->isChecked());
    Trigger(window, "Undo");
    EXPECT_FALSE(Named(document, "Total").Property("PrinterStyle.Condensed").toBool());

    document.Select({});
    EXPECT_FALSE(condensed->isEnabled());
}

} // namespace
} // namespace harbane::reports::test
