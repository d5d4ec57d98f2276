#include "common/ribbon/ui/VXRibbon.h"

#include <QAction>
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

    auto* last = window.findChild<QToolButton*>("Command11_2");
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->visibleRegion().isEmpty()) << "the last group lies beyond the edge";
    auto* onward = window.findChild<QToolButton*>("RibbonOn");
    ASSERT_NE(onward, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return onward->isVisible(); }));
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
    EXPECT_EQ(ribbon.QuickAccess(), QList<QAction*>{command}) << "once only";
    ribbon.RemoveFromQuickAccess(command);
    EXPECT_TRUE(ribbon.QuickAccess().isEmpty());
}

} // namespace
} // namespace harbane::test
