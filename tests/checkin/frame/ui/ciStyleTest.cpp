/*
 * Checks how grid styles are read from the membership program's settings, with fallbacks for bad
 * values, and how a skin colours kiosk buttons by their use.
 */
#include "checkin/frame/ui/ciStyle.h"

#include "common/ui/controls/VXKioskButton.h"
#include "tests/support/ui/TestWindows.h"

namespace harbane::test {
namespace {

using namespace checkin;

TEST(GridStyles, MissingOrNonsenseSettingsStillReadOnWhite)
{
    // One file is empty and the other has unknown colours, an empty value and a font size that is
    // no number. Both must give the same readable defaults.
    for (const QByteArray settings :
         {"", "[Folkbook]\nActiveColor=x\nInActiveColor=\nMainListFont=\"Arial\", big, [], []"}) {
        const auto styles = TGridStyles::Load(WriteTestFile("user.ini", settings), Qt::yellow);
        EXPECT_EQ(styles.Content.TextColor, Qt::black);
        EXPECT_EQ(styles.Inactive.TextColor, QColor(110, 110, 110));
        EXPECT_EQ(styles.Deceased.TextColor, QColor(128, 0, 0));
        EXPECT_EQ(styles.Content.Font.family(), "Segoe UI");
        EXPECT_EQ(styles.Content.Font.pointSize(), 10);
    }
}

TEST(GridStyles, FollowTheMembershipProgram)
{
    const QByteArray settings = "[FOLKBOOK]\nMainListFont=\"Arial\", 14, [], [clBlack]\nActiveColor=clNavy\n"
                                "fsBold=true\nfsItalic=True";
    const auto styles = TGridStyles::Load(WriteTestFile("user.ini", settings), Qt::yellow);
    EXPECT_EQ(styles.Content.TextColor, QColor(0, 0, 128));
    EXPECT_EQ(styles.OddRow.Font.family(), "Arial");
    EXPECT_EQ(styles.OddRow.Font.pointSize(), 14);
    // The bold setting reaches the Deceased style but not the ordinary rows. fsBold=true takes
    // effect, whereas fsItalic=True, with a capital T, does not.
    EXPECT_TRUE(styles.Deceased.Font.bold());
    EXPECT_FALSE(styles.Deceased.Font.italic());
    EXPECT_FALSE(styles.OddRow.Font.bold());
}

TEST(AppStyle, ColoursButtonsByTheirUseAndSparesThoseWithTheirOwnText)
{
    TAppStyle style;
    style.SetAppSkin(8);
    QWidget form;
    TKioskButton plain({}, &form);
    TKioskButton cancel({}, &form);
    // The use type is set before the colouring, which reads it to choose the red face.
    cancel.SetButtonUseType(TButtonUseType::Cancel);
    style.ColorTouchControls(&form);
    EXPECT_EQ(plain.Color(TColorRole::Face), QColor(142, 142, 142));
    EXPECT_EQ(cancel.Color(TColorRole::Face), QColor(210, 0, 0));

    // Marks the button's text colour as its own, so applying the theme afterwards leaves it white
    // while the plain button turns black.
    KeepOwnTextColor(&cancel);
    style.SetAppSkin(2);
    ApplyThemeTextColor(&form);
    EXPECT_EQ(plain.Color(TColorRole::Text), Qt::black);
    EXPECT_EQ(cancel.Color(TColorRole::Text), Qt::white);
}

} // namespace
} // namespace harbane::test
