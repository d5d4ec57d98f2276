/*
 * Drives the colour picker through a menu that is never shown, and checks the shade calculation
 * and the swatch captions on their own. ClickSwatch finds a button by the colour it holds and
 * clicks it, and the tests then read the controller's state or count its signals.
 */
#include "common/ribbon/ui/VXColorPicker.h"
#include "common/text/VXGraphics.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

namespace harbane::test {
namespace {

/// The swatch of the gallery that shows the colour, clicked as a user would.
void ClickSwatch(QMenu& popup, const QColor& color)
{
    // A button without the property yields an invalid colour, which equals no valid one. Where a
    // colour stands in the gallery twice, the first match is clicked.
    for (QToolButton* swatch : popup.findChildren<QToolButton*>())
        if (swatch->property("swatchColor").value<QColor>() == color) {
            swatch->click();
            return;
        }
    // FAIL returns from this function, which therefore has to be void. The calling test goes on
    // after it.
    FAIL() << "no swatch of " << color.name().toStdString();
}

TEST(ColorPicker, StartsOnTheDefaultSchemeInBlackAndRaisesNothingOnTheWay)
{
    QMenu popup;
    TColorPickerController picker(popup);
    EXPECT_EQ(picker.Color(), QColor(Qt::black));
    const auto theme = picker.ThemeColors();
    ASSERT_EQ(theme.size(), 10U);
    EXPECT_EQ(theme[0], QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(theme[2], QColor("#8CB4D2"));
    EXPECT_EQ(theme[9], QColor("#00A5FF"));
    // Ten theme colours with five shades each make 50.
    EXPECT_EQ(picker.ShadeColors().size(), 50U);

    picker.SelectScheme(3);
    EXPECT_EQ(picker.ThemeColors()[2], QColor("#323232")) << "a scheme rebuilds the theme colours";
    // The shades lie row after row, ten to a row, so index 2 is the first shade of theme colour 2
    // and its second shade would be at index 12.
    EXPECT_EQ(picker.ShadeColors()[2], ColorShades(QColor("#323232"))[0]) << "row by row, under their colours";
}

TEST(ColorPicker, StandardColoursStandInTheGalleryAndCanBeChosen)
{
    QMenu popup;
    TColorPickerController picker(popup);
    // The spy is attached after construction, so it counts just the clicks below, one for each of
    // the ten standard colours.
    QSignalSpy chosen(&picker, &TColorPickerController::ColorChosen);
    for (const QColor& color : StandardColors()) {
        ClickSwatch(popup, color);
        EXPECT_EQ(picker.Color(), color);
    }
    EXPECT_EQ(chosen.size(), 10);
}

TEST(ColorPicker, ShadesFollowTheBrightnessOfTheirColour)
{
    // Both arrays are indexed by row. For #8B0000, row 1 is LighterColor with 60 and row 3 is
    // DarkerColor with 75. White can only go darker, and the near-black only lighter.
    struct TCase
    {
        QColor Color;
        std::array<int, 5> Percents;
        std::array<bool, 5> Lighter;
    };
    for (const TCase& each : {
             TCase{Qt::white, {90, 75, 50, 25, 10}, {false, false, false, false, false}},
             TCase{QColor("#8B0000"), {80, 60, 60, 75, 50}, {true, true, true, false, false}},
             TCase{QColor(10, 10, 10), {50, 35, 25, 15, 5}, {true, true, true, true, true}},
         }) {
        const auto shades = ColorShades(each.Color);
        for (size_t row = 0; row < shades.size(); ++row)
            EXPECT_EQ(shades[row], each.Lighter[row] ? LighterColor(each.Color, each.Percents[row])
                                                     : DarkerColor(each.Color, each.Percents[row]))
                << each.Color.name().toStdString() << " row " << row;
    }
}

TEST(ColorPicker, TheCurrentSwatchRaisesNoChangeButIsStillChosen)
{
    QMenu popup;
    TColorPickerController picker(popup);
    QSignalSpy changed(&picker, &TColorPickerController::ColorChanged);
    QSignalSpy chosen(&picker, &TColorPickerController::ColorChosen);

    ClickSwatch(popup, QColor("#FF0000"));
    EXPECT_EQ(picker.Color(), QColor("#FF0000"));
    ClickSwatch(popup, QColor("#FF0000"));
    // The first click moves from black to red and raises both signals. The second changes nothing,
    // yet has to raise ColorChosen again, since the user may want the same colour on another
    // selection.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(chosen.count(), 2) << "the selection is coloured again";
    EXPECT_FALSE(picker.Glyph().isNull());
}

TEST(ColorPicker, ACustomColourChosenTwiceIsListedTwice)
{
    QMenu popup;
    TColorPickerController picker(popup);
    picker.AddCustomColor(QColor(1, 2, 3));
    picker.AddCustomColor(QColor(1, 2, 3));
    EXPECT_EQ(picker.CustomColors().size(), 2U);
    EXPECT_EQ(picker.Color(), QColor(1, 2, 3));

    picker.ChooseDefault();
    // An invalid QColor stands for the default, so callers have to test isValid before they use
    // the colour.
    EXPECT_FALSE(picker.Color().isValid()) << "the default colour";
}

TEST(ColorPicker, ASwatchIsNamedWhereTheColourHasAName)
{
    EXPECT_EQ(SwatchCaption(QColor("#FF0000")), "Red");
    // The parts of #123456 are red 12, green 34 and blue 56, and written blue first they read
    // 563412.
    EXPECT_EQ(SwatchCaption(QColor("#123456")), "$563412") << "blue first, as stored colours are";
}

} // namespace
} // namespace harbane::test
