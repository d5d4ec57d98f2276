/*
 * Checks the skins themselves, the choice of a theme from settings, and how a theme spreads over
 * windows. A TThemeStyle keeps the current skin index; ApplyTo ties a window to it, and SetAppSkin
 * changes the skin before or after that. The OwnWindows scope keeps the host's style and palette
 * untouched. Some tests measure contrast in grabbed pixels, because arrows are painted by the
 * style and have no colour to ask for.
 */
#include "common/ui/theme/VXThemeStyle.h"

#include "common/settings/VXIniFile.h"
#include "common/system/VXFolders.h"
#include "common/text/VXContrast.h"
#include "common/text/VXGraphics.h"
#include "common/ui/dialogs/VXTaskDialog.h"
#include "common/ui/theme/VXSkinStyle.h"
#include "tests/support/ui/TestWindows.h"

#include <QComboBox>
#include <QFile>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace harbane::test {
namespace {

// Loads the skin's file directly, past TThemeStyle, so that tests can compare a themed widget with
// the colours in the file.
TSkin SkinOf(int index)
{
    return LoadSkin(ProgramFolder() + "skins/" + SkinnedThemes()[index].SkinFile).value();
}

// A widget without a style of its own reports the application's, for which the cast gives null and
// so false.
bool IsSkinned(const QWidget& widget)
{
    return qobject_cast<TSkinStyle*>(widget.style());
}

TEST(Themes, EverySkinIsWholeAndReadable)
{
    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE(index);
        const TSkin skin = SkinOf(index);
        EXPECT_EQ(skin.Window.Text, SkinnedThemes()[index].TextColor);
        // The last two pairs are put together here: alternate rows use the field's text colour,
        // and links lie on the window's background.
        for (const auto& [background, text] : {skin.Window,
                                               skin.Accent,
                                               skin.Field,
                                               skin.Button,
                                               skin.Header,
                                               skin.Menu,
                                               skin.Tab,
                                               {skin.AlternateRow, skin.Field.Text},
                                               {skin.Window.Background, skin.Link}})
            EXPECT_GE(ContrastRatio(background, text), 4.5) << background.name().toStdString();
        const QPalette palette = skin.Palette();
        EXPECT_GE(ContrastRatio(palette.color(QPalette::Disabled, QPalette::Base), skin.Field.Background), 1.08)
            << "a disabled field looks like a live one";
    }
}

TEST(Themes, SavedIndexThatNamesNoThemeGivesTheDefault)
{
    // An empty file gives the default 2, but a STYLE section without the key gives 0. Numbers
    // outside the range, such as 10 or -7, and words give 2 again.
    const std::pair<QByteArray, int> cases[] = {
        {"", 2},
        {"[STYLE]\nOther=1", 0},
        {"[STYLE]\nSKININDEX=8", 8},
        {"[STYLE]\nSKININDEX=10", 2},
        {"[STYLE]\nSKININDEX=-7", 2},
        {"[STYLE]\nSKININDEX=banana", 2},
    };
    for (const auto& [settings, index] : cases) {
        TThemeStyle style({.SettingsFile = WriteTestFile("user.ini", settings)}, TThemeScope::OwnWindows);
        style.LoadCurrentAppTheme();
        EXPECT_EQ(style.SkinIndex(), index) << settings.data();
    }
}

TEST(Themes, LibrariesReadTheIndexOrTheMembershipProgramsSkinName)
{
    struct TCase
    {
        QByteArray Settings;
        int CheckIn;    ///< what the report library takes from Check-In's file
        int Membership; ///< what the membership-styled libraries take from the membership program's
    };
    // The default is 7 here and 10 is a valid index. Without a usable index, the membership
    // libraries go on to the skin name, matched without regard to case, while Check-In's ignore
    // it: -1 with "office2013WHITE" gives 7 and 6. A usable index wins over the name, as 3 does in
    // the last case.
    const TCase cases[] = {
        {"", 7, 7},
        {"[STYLE]\nOther=1", 7, 7},
        {"[STYLE]\nSKININDEX=10", 10, 10},
        {"[STYLE]\nSKININDEX=15", 7, 7},
        {"[STYLE]\nSKININDEX=-1\n[FOLKBOOK]\nSkinTheme=office2013WHITE", 7, 6},
        {"[FOLKBOOK]\nSkinTheme=Office2010Blue", 7, 2},
        {"[FOLKBOOK]\nSkinTheme=NoSuchSkin", 7, 7},
        {"[STYLE]\nSKININDEX=3\n[FOLKBOOK]\nSkinTheme=Office2010Blue", 3, 3},
    };
    for (const TCase& c : cases) {
        const QString file = WriteTestFile("user.ini", c.Settings);
        TThemeStyle checkIn(CheckInThemeOptionsForLibrary(file), TThemeScope::OwnWindows);
        checkIn.LoadCurrentAppTheme();
        TThemeStyle membership(MembershipThemeOptions(file), TThemeScope::OwnWindows);
        membership.LoadCurrentAppTheme();
        EXPECT_EQ(checkIn.SkinIndex(), c.CheckIn) << c.Settings.data();
        EXPECT_EQ(membership.SkinIndex(), c.Membership) << c.Settings.data();
    }
}

TEST(Themes, NativeStyleOfTheLibrariesLooksForNoSkinFile)
{
    TThemeStyle style(CheckInThemeOptionsForLibrary(TestFolder() + "user.ini"), TThemeScope::OwnWindows);
    QWidget window;
    style.ApplyTo(&window);
    // The skin files belong to indexes 0 to 9; 10 leaves the window with its native style and an
    // accent worked out from white.
    style.SetAppSkin(10);
    EXPECT_FALSE(IsSkinned(window));
    EXPECT_TRUE(style.SkinResourceName().isEmpty());
    EXPECT_EQ(style.Colors().AccentColor, DarkerColor(Qt::white, 30));
}

TEST(Themes, DamagedOrMissingSkinLeavesNothingOfTheEarlierOne)
{
    // The test damages one skin file and removes another, so it works in a private program folder.
    const QString skins = UsePrivateProgramFolder() + "skins/";
    WriteTestFile(skins + "Office2010Black.skinres", "[Window]\nBackground=#101010\nText=#FFFFFF");
    QFile::remove(skins + "McSkin.skinres");
    TThemeStyle style({}, TThemeScope::OwnWindows);
    QWidget window;
    style.ApplyTo(&window);
    for (const int index : {0, 1}) {
        // A working skin is applied before each broken one; otherwise there would be no earlier
        // colours that could be left behind.
        style.SetAppSkin(8);
        ASSERT_TRUE(IsSkinned(window));
        style.SetAppSkin(index);
        EXPECT_FALSE(IsSkinned(window));
        EXPECT_EQ(window.palette().color(QPalette::WindowText), Qt::black);
    }
}

TEST(Themes, LibraryThemesItsWindowAndItsLaterDialogsButNotItsHost)
{
    QWidget host;
    const QPalette hostPalette = host.palette();
    const QStyle* hostStyle = host.style();
    TThemeStyle style({}, TThemeScope::OwnWindows);
    style.SetAppSkin(8);
    TVXForm window(&host);
    style.ApplyTo(&window);

    // Neither this dialog nor the message below is passed to ApplyTo; they get the theme through
    // their owner.
    TVXForm dialog(&window);
    auto* label = new QLabel;
    dialog.SetContent(label);
    dialog.show();
    TTaskDialog message({.Content = "Text"}, &dialog);
    message.show();
    EXPECT_TRUE(IsSkinned(*label));
    EXPECT_EQ(label->palette().color(QPalette::Window), SkinOf(8).Window.Background);
    // A task dialog keeps a white background under a skin and takes over just the accent, as its
    // highlight.
    EXPECT_EQ(message.palette().color(QPalette::Window), Qt::white);
    EXPECT_EQ(message.palette().color(QPalette::Highlight), SkinOf(8).Accent.Background);

    // A change of skin must also reach a dialog that is already open, and still stop short of the
    // host.
    style.SetAppSkin(5);
    EXPECT_TRUE(IsSkinned(*label));
    EXPECT_EQ(label->palette().color(QPalette::Window), SkinOf(5).Window.Background);
    EXPECT_EQ(host.palette(), hostPalette);
    EXPECT_EQ(host.style(), hostStyle);
}

TEST(Themes, ATreesArrowsStandOutInEveryTheme)
{
    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE(index);
        TThemeStyle style({}, TThemeScope::OwnWindows);
        style.SetAppSkin(index);
        QTreeWidget tree;
        style.ApplyTo(&tree);
        tree.setHeaderHidden(true);
        auto* parent = new QTreeWidgetItem(&tree, {"Report"});
        // Without a child the parent row would have no arrow to measure.
        new QTreeWidgetItem(parent, {"Page"});
        tree.resize(200, 100);
        tree.show();

        const QRect row = tree.visualItemRect(parent);
        // The strip from the left edge up to the item, where the tree paints its arrow. The item's
        // own text is kept out, as its contrast would hide a faint arrow.
        const QRect beforeItem(0, row.top(), row.left(), row.height());
        EXPECT_GE(
            StrongestContrast(tree.viewport()->grab().toImage(), beforeItem, tree.palette().color(QPalette::Base)), 3.0)
            << "the arrow before the item";
    }
}

TEST(Themes, TheArrowToAToolBarsHiddenCommandsStandsOutInEveryTheme)
{
    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE(index);
        TThemeStyle style({}, TThemeScope::OwnWindows);
        style.SetAppSkin(index);
        QToolBar bar;
        style.ApplyTo(&bar);
        // Twelve commands cannot fit into 200 pixels, which makes the bar show its extension
        // button.
        for (int command = 0; command < 12; ++command)
            bar.addAction(QString("Command %1").arg(command));
        bar.resize(200, 40);
        bar.show();
        QApplication::processEvents();

        // This is the object name Qt itself gives the extension button.
        auto* arrow = bar.findChild<QToolButton*>("qt_toolbar_ext_button");
        ASSERT_TRUE(arrow && arrow->isVisible()) << "the commands do not fit";
        EXPECT_GE(arrow->width(), 20) << "wide enough to be found";
        const QImage shown = arrow->grab().toImage();
        EXPECT_GE(StrongestContrast(shown, shown.rect(), bar.palette().color(QPalette::Window)), 4.5);
    }
}

TEST(Themes, APartPolishedBeforeItJoinsALibrarysWindowTakesItsStyleThen)
{
    TThemeStyle style({}, TThemeScope::OwnWindows);
    style.SetAppSkin(8);
    TVXForm window;
    style.ApplyTo(&window);
    auto* part = new QWidget;
    auto* label = new QLabel(part);
    // Qt polishes a widget once, before it is first shown. Doing it here, outside the window,
    // means that joining the window later brings no second polish to rely on.
    label->ensurePolished();
    part->ensurePolished();
    ASSERT_FALSE(IsSkinned(*label));

    window.SetContent(part);
    EXPECT_TRUE(IsSkinned(*part));
    EXPECT_TRUE(IsSkinned(*label)) << "with what it holds";
}

TEST(Themes, ChooserSavesAndAppliesOnlyOnOK)
{
    const QString settings = TestFolder() + "user.ini";
    TThemeStyle style({.SettingsFile = settings}, TThemeScope::OwnWindows);
    TUser user;
    for (const QString button : {"Cancel", "OK"}) {
        user.AtNextWindow([&](QWidget& window) {
            // Cancel comes first, so finding 2 again in the second round proves that the cancelled
            // choice of 8 was not kept.
            EXPECT_EQ(Find<QComboBox>(window, "cbSkin").currentIndex(), 2);
            Find<QComboBox>(window, "cbSkin").setCurrentIndex(8);
            Click(window, button);
        });
        EXPECT_EQ(style.ShowThemeOptions(nullptr), button == "OK");
    }
    EXPECT_EQ(ReadIniInteger(settings, "STYLE", "SKININDEX"), 8);
    EXPECT_EQ(style.Colors().ThemeTextColor, Qt::white);
    EXPECT_EQ(style.Colors().AccentColor, QColor(94, 94, 94));
}

} // namespace
} // namespace harbane::test
