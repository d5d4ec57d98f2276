#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace harbane {

/// One row of a theme table.
struct TTheme
{
    QString SkinFile; ///< in `skins/` beside the program; empty for the plain look
    QString DisplayName;
    QString SkinName; ///< what the membership program stores in place of an index
    QColor PrimaryColor;
    QColor TextColor;
    QColor StatusBarTextColor;
};

/// The ten skinned themes. Settings files hold indexes into this list, so its order is fixed.
QList<TTheme> SkinnedThemes();
/// The ten, and the plain look as the eleventh.
QList<TTheme> ThemesWithNativeStyle();

/// What the deliverables' themes differ in.
struct TThemeOptions
{
    QList<TTheme> Themes = SkinnedThemes();
    int DefaultIndex = 2;
    int AccentPercent = 10; ///< how much darker the accent is than the primary colour
    QString SettingsFile;   ///< holds [STYLE] SKININDEX
    /// What a [STYLE] section without SKININDEX stands for; -1 is no choice.
    int IndexWithoutKey = 0;
    /// Where the membership program keeps a skin's name, which counts when there is no index; empty when nowhere.
    QString SkinNameSection;
    QString SkinNameKey;

    /// `index` when the table has such a row, else the default.
    int ValidIndex(int index) const;
    /// The theme of that skin name, in any letter case, else the default.
    int GetSkinIndexFromName(const QString& skinName) const;
};

/// The report library's windows follow the theme that Check-In's settings file names.
TThemeOptions CheckInThemeOptionsForLibrary(const QString& checkInSettingsFile);
/// The libraries that look like the membership program take its theme, by index or by a skin's name.
TThemeOptions MembershipThemeOptions(const QString& membershipSettingsFile);

/// The colours that windows take from the theme.
struct TThemeColors
{
    TThemeColors(const TTheme& theme, int accentPercent);

    QColor ThemePrimaryColor;
    QColor ThemeTextColor;
    QColor ThemeStatusbarTextColor;
    QColor AccentColor;
    QColor AccentColorLighter;
    QColor AccentColorDarker;
    QColor AccentBorderColor;
    QColor AccentColorTextLighter;
    QColor AccentColorTextDarker;
    QColor StatusBarColor;
    QColor SplitterColor;
};

} // namespace harbane
