/*
 * Supplies the theme tables, the option sets that choose among them and the colours computed from
 * one row. A theme is identified by its position in the list, and both lookups answer a bad
 * position or name with DefaultIndex, so DefaultIndex must itself be a valid row. TThemeColors
 * derives its colours once from a row and a percentage, and keeps no link to the table.
 */
#include "common/ui/theme/VXThemes.h"

#include "common/text/VXGraphics.h"
#include "common/text/VXStrings.h"

namespace harbane {

QList<TTheme> SkinnedThemes()
{
    return {
        {"McSkin.skinres", "Mac OS Skin", "MacOSSkin", 0xFFFFFF, Qt::black, Qt::black},
        {"Office2010Black.skinres", "Office 2010 Black", "Office2010Black", 0x838383, Qt::white, Qt::white},
        {"Office2010Blue.skinres", "Office 2010 Blue", "Office2010Blue", 0xCFDDEE, Qt::black, 0x1E395B},
        {"Office2010Silver.skinres", "Office 2010 Silver", "Office2010Silver", 0xE9EDF1, Qt::black, 0x939AA3},
        {"Office2013DarkGray.skinres", "Office 2013 DarkGray", "Office2013DarkGray", 0xE3E3E3, Qt::black, Qt::white},
        {"Office2013LightGray.skinres", "Office 2013 LightGray", "Office2013LightGray", 0xF6F6F6, Qt::black, Qt::white},
        {"Office2013White.skinres", "Office 2013 White", "Office2013White", 0xFFFFFF, Qt::black, Qt::white},
        {"Office2016Colorful.skinres", "Office 2016 Colorful", "Office2016Colorful", 0xF0F0F0, Qt::black, 0x939AA3},
        {"Office2016Dark.skinres", "Office 2016 Dark", "Office2016Dark", 0x696969, Qt::white, Qt::white},
        {"Office2016White.skinres", "Office 2016 White", "Office2016White", 0xFFFFFF, Qt::black, Qt::black},
    };
}

QList<TTheme> ThemesWithNativeStyle()
{
    const QString name = "Native Windows Style";
    // Appending gives the plain look index 10 and leaves indexes 0 to 9 meaning the same in both
    // tables.
    return SkinnedThemes() << TTheme{{}, name, name, Qt::white, Qt::black, Qt::black};
}

int TThemeOptions::ValidIndex(int index) const
{
    // With ten themes, 9 is kept, while 10 and -1 give DefaultIndex.
    return index >= 0 && index < Themes.size() ? index : DefaultIndex;
}

int TThemeOptions::GetSkinIndexFromName(const QString& skinName) const
{
    for (int index = 0; index < Themes.size(); ++index) {
        if (SameText(Themes[index].SkinName, skinName))
            return index;
    }
    return DefaultIndex;
}

TThemeOptions CheckInThemeOptionsForLibrary(const QString& checkInSettingsFile)
{
    // Index 7 is Office 2016 Colorful. The skin name fields stay empty, so no name is looked up
    // for this set.
    return {.Themes = ThemesWithNativeStyle(),
            .DefaultIndex = 7,
            .AccentPercent = 30,
            .SettingsFile = checkInSettingsFile,
            .IndexWithoutKey = -1};
}

TThemeOptions MembershipThemeOptions(const QString& membershipSettingsFile)
{
    // The default 7, the accent of 30 percent and the -1 for a missing key carry over.
    TThemeOptions options = CheckInThemeOptionsForLibrary(membershipSettingsFile);
    options.SkinNameSection = "FOLKBOOK";
    options.SkinNameKey = "SkinTheme";
    return options;
}

// Members are initialised in the order of their declaration, so AccentColor must stay declared
// before the five colours computed from it. SplitterColor starts from the primary colour instead.
TThemeColors::TThemeColors(const TTheme& theme, int accentPercent)
    : ThemePrimaryColor(theme.PrimaryColor),
      ThemeTextColor(theme.TextColor),
      ThemeStatusbarTextColor(theme.StatusBarTextColor),
      AccentColor(DarkerColor(theme.PrimaryColor, accentPercent)),
      AccentColorLighter(LighterColor(AccentColor, 50)),
      AccentColorDarker(DarkerColor(AccentColor, 50)),
      AccentBorderColor(DarkerColor(AccentColor, 20)),
      AccentColorTextLighter(LighterColor(AccentColor, 75)),
      AccentColorTextDarker(DarkerColor(AccentColor, 90)),
      StatusBarColor(theme.PrimaryColor),
      SplitterColor(DarkerColor(theme.PrimaryColor, 10))
{
}

} // namespace harbane
