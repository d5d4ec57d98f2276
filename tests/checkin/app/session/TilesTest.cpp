/*
 * Drives a tile control by touch and by keyboard, and checks that both reach the same tile, that
 * arrow keys skip a disabled one and that Escape leaves a detail view.
 */
#include "checkin/app/ui/tiles/ciTile.h"
#include "checkin/app/ui/tiles/ciTileControl.h"
#include "tests/support/ui/TestWindows.h"

#include <QTest>

namespace harbane::checkin {
namespace {

using namespace test;
using enum TTileID;

class Tiles : public testing::Test
{
protected:
    Tiles()
    {
        Control.resize(1024, 700);
        Control.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Control));
    }

    void Tap(TTile& tile)
    {
        const QPoint centre = tile.mapTo(&Control, tile.rect().center());
        // A touch sequence is sent when its temporary is destroyed, so press and release are two
        // statements in order to arrive as two events.
        QTest::touchEvent(Control.windowHandle(), Screen.get()).press(0, centre);
        QTest::touchEvent(Control.windowHandle(), Screen.get()).release(0, centre);
        // Waiting out the double-click interval keeps a following tap from counting as the second
        // half of a double click.
        QTest::qWait(QApplication::doubleClickInterval());
    }

    TTileControl Control;
    const std::unique_ptr<QPointingDevice> Screen{QTest::createTouchDevice()};
};

TEST_F(Tiles, FingerAndKeysReachEveryUsableTileAndFindTheWayBack)
{
    int opened = 0;
    QObject::connect(&Control.Tile(SecuritySystem), &QAbstractButton::clicked, [&] { ++opened; });
    Tap(Control.Tile(SecuritySystem));
    EXPECT_EQ(opened, 1);

    Control.Tile(ActionCodes).setEnabled(false);
    Control.Tile(Authorization).setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), &Control.Tile(FindIndividuals)) << "a disabled tile is passed over";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // Return clicks the focused tile, so opened goes from 1, left by the tap, to 2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(opened, 2) << "User Security is to the right of Find Individuals";

    Control.ShowDetail(TTilePlace::CheckOut);
    EXPECT_TRUE(Control.Tile(MassCheckOut).isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(Control.Tile(SecuritySystem).isVisible());
}

} // namespace
} // namespace harbane::checkin
