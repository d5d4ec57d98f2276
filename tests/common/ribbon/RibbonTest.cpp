/*
 * Checks three sides of the ribbon: scrolling when a tab is too wide, the quick access list, and
 * key tips. The key tip rules are tested first as a plain function from captions to letters, then
 * through real key events sent to a line edit that has the focus. Widgets and actions are children
 * of the window or the ribbon, which deletes them. Steps that finish after the event returns are
 * waited for with qWaitFor.
 */
#include "common/ribbon/ui/VXRibbon.h"
#include "common/ribbon/ui/VXRibbonKeyTips.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace harbane::test {
namespace {

TEST(Ribbon, ATabWiderThanTheWindowScrollsSoThatEveryButtonCanBeReached)
{
    QWidget window;
    auto* ribbon = new TRibbon(&window);
    TRibbonTab* tab = ribbon->AddTab("Home");
    std::vector<QAction*> commands;
    // Twelve groups of three large buttons make 36, far more than fit into the 500 pixels set
    // below.
    for (int group = 0; group < 12; ++group) {
        TRibbonGroup* added = tab->AddGroup(QString("Group %1").arg(group));
        for (int item = 0; item < 3; ++item) {
            auto* command = new QAction(QString("Command %1.%2").arg(group).arg(item), &window);
            command->setObjectName(QString("Command%1_%2").arg(group).arg(item));
            added->AddLargeButton(command);
            commands.push_back(command);
        }
    }
    ribbon->resize(500, ribbon->sizeHint().height());
    window.resize(500, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The tool button is found by the object name given to its action.
    auto* last = window.findChild<QToolButton*>("Command11_2");
    ASSERT_NE(last, nullptr);
    // A widget clipped away by its parents has an empty visible region even though it is not
    // hidden, so this tells whether a user could see the button.
    EXPECT_TRUE(last->visibleRegion().isEmpty()) << "the last group lies beyond the edge";
    auto* onward = window.findChild<QToolButton*>("RibbonOn");
    ASSERT_NE(onward, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return onward->isVisible(); }));
    // The arrow is disabled at the end of the tab, which ends the loop. The limit of 100 keeps a
    // fault from making it endless.
    for (int click = 0; click < 100 && onward->isEnabled(); ++click)
        onward->click();
    EXPECT_FALSE(last->visibleRegion().isEmpty()) << "the arrow brings it in";
}

TEST(Ribbon, TheQuickAccessBarStartsEmptyAndTakesCommandsInAndOut)
{
    TRibbon ribbon;
    auto* command = new QAction("Save", &ribbon);
    EXPECT_TRUE(ribbon.QuickAccess().isEmpty());
    ribbon.AddToQuickAccess(command);
    ribbon.AddToQuickAccess(command);
    // Adding the same command again is ignored, so one removal is enough to empty the bar.
    EXPECT_EQ(ribbon.QuickAccess(), QList<QAction*>{command}) << "once only";
    ribbon.RemoveFromQuickAccess(command);
    EXPECT_TRUE(ribbon.QuickAccess().isEmpty());
}

TEST(RibbonKeyTips, EachTipIsKnownAsSoonAsItIsTyped)
{
    struct TCase
    {
        QStringList Captions;
        QStringList Given;
        QStringList Tips;
    };
    // In the second case File takes F, so Format goes on to O. In the third, FC is given to the
    // first caption, and a lone F would begin it, so the other two become FS and FI. A caption
    // without letters gets a digit.
    const std::vector<TCase> cases{
        {{"Home", "Insert", "View"}, {}, {"H", "I", "V"}},
        {{"File", "Home", "Format"}, {}, {"F", "H", "O"}},
        {{"Font Color", "Font Settings", "Fill Color"}, {"FC"}, {"FC", "FS", "FI"}},
        {{"Align Left", "Align Right", "Align Top", "Left"}, {}, {"A", "R", "T", "L"}},
        {{"Align Left", "Align Right", "Align Top", "Align Bottom"}, {}, {"AL", "AR", "AT", "AB"}},
        {{"", "Save"}, {}, {"1", "S"}},
    };
    for (const TCase& test : cases) {
        const QStringList tips = KeyTipsFor(test.Captions, test.Given);
        EXPECT_EQ(tips, test.Tips) << qPrintable(test.Captions.join(", "));
        for (const QString& tip : tips)
            for (const QString& other : tips)
                EXPECT_TRUE(&tip == &other || !other.startsWith(tip)) << qPrintable(tip + " starts " + other);
    }
}

TEST(RibbonKeyTips, AltShowsTheTabsAndTypingRunsAnItem)
{
    QWidget window;
    auto* ribbon = new TRibbon(&window);
    auto* focus = new QLineEdit(&window);
    focus->move(0, 200);
    auto* menu = new QMenu(&window);
    ribbon->SetApplicationMenu("File", menu);
    int saved = 0;
    auto* save = new QAction("Save", &window);
    QObject::connect(save, &QAction::triggered, [&] { ++saved; });
    auto* closed = new QAction("Close", &window);
    closed->setEnabled(false);
    TRibbonGroup* group = ribbon->AddTab("Home")->AddGroup("Standard");
    group->AddLargeButton(save);
    group->AddSmallButton(closed);
    ribbon->AddTab("Insert")->AddGroup("Items")->AddSmallButton(new QAction("Picture", &window));
    window.resize(600, 260);
    ribbon->resize(600, ribbon->sizeHint().height());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    focus->setFocus();
    TRibbonKeyTips& tips = ribbon->KeyTips();

    QTest::keyClick(focus, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(tips.Shown().isEmpty()) << "Alt with another key is a shortcut";
    QTest::keyClick(focus, Qt::Key_Alt);
    // The application menu comes first with F, then the tabs Home and Insert.
    EXPECT_EQ(tips.Shown(), QStringList({"F", "H", "I"}));
    QTest::keyClick(focus, Qt::Key_I);
    // Choosing a tab by its letter switches the page, and the tips of its items may come up only
    // after the key has been handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tips.Shown() == QStringList{"P"}; }));
    // The application menu does not count as a page, so Home is 0 and Insert is 1.
    EXPECT_EQ(ribbon->currentIndex(), 1);
    // Escape goes back one level, from the items to the tabs, so that H can now choose Home.
    QTest::keyClick(focus, Qt::Key_Escape);
    QTest::keyClick(focus, Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tips.Shown() == QStringList({"S", "C"}); }));
    QTest::keyClick(focus, Qt::Key_C);
    // The tips stay up after the letter of a disabled item, so the user can type another one.
    EXPECT_FALSE(tips.Shown().isEmpty()) << "a disabled item's tip does nothing";
    QTest::keyClick(focus, Qt::Key_S);
    EXPECT_TRUE(tips.Shown().isEmpty());
    // The tips are gone at once, but the action may run later, so its effect is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return saved == 1; }));
    EXPECT_EQ(focus->text(), "") << "the letters were tips, not typing";

    QTest::keyClick(focus, Qt::Key_Alt);
    QTest::mouseClick(focus, Qt::LeftButton);
    EXPECT_TRUE(tips.Shown().isEmpty()) << "a click puts them away";
}

} // namespace
} // namespace harbane::test
