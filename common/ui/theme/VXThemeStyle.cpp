#include "common/ui/theme/VXThemeStyle.h"

#include "common/settings/VXIniFile.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "common/ui/theme/VXSkinStyle.h"
#include "common/ui/theme/ciFrmThemeOptions.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyleFactory>
#include <QToolTip>

namespace harbane {

namespace {

const QString StyleSection = "STYLE";
const QString SkinIndexKey = "SKININDEX";

std::unique_ptr<QStyle> MakeStyle(const TTheme& theme)
{
    if (!theme.SkinFile.isEmpty()) {
        if (const auto skin = LoadSkin(ProgramFolder() + "skins/" + theme.SkinFile))
            return std::make_unique<TSkinStyle>(*skin);
    }
    return std::unique_ptr<QStyle>(QStyleFactory::create("Fusion"));
}

/// The style's palette with every role marked as set, so that none falls back to an earlier theme or the host's.
QPalette CompletePalette(const QStyle& style)
{
    QPalette palette = style.standardPalette();
    palette.setResolveMask(~QPalette::ResolveMask());
    return palette;
}

} // namespace

TThemeStyle::TThemeStyle(TThemeOptions options, TThemeScope scope)
    : FOptions(std::move(options)),
      FScope(scope),
      FSkinIndex(FOptions.DefaultIndex),
      FColors(FOptions.Themes[FSkinIndex], FOptions.AccentPercent)
{
    if (FScope == TThemeScope::OwnWindows)
        qApp->installEventFilter(this);
}

TThemeStyle::~TThemeStyle() = default;

void TThemeStyle::LoadCurrentAppTheme()
{
    SetAppSkin(SavedSkinIndex());
}

void TThemeStyle::SetAppSkin(int skinIndex)
{
    FSkinIndex = FOptions.ValidIndex(skinIndex);
    const TTheme& theme = FOptions.Themes[FSkinIndex];
    FColors = TThemeColors(theme, FOptions.AccentPercent);

    auto style = MakeStyle(theme);
    FPalette = CompletePalette(*style);
    if (FScope == TThemeScope::Application) {
        QApplication::setStyle(style.release());
        QApplication::setPalette(FPalette);
        QToolTip::setPalette(FPalette);
    } else {
        // The earlier style lives until the last control has let go of it.
        FWindowStyle.swap(style);
        FWindows.removeAll(nullptr);
        for (QWidget* window : std::as_const(FWindows))
            RestyleTree(window);
    }
    emit ThemeChanged();
}

bool TThemeStyle::ShowThemeOptions(QWidget* owner)
{
    TciFormThemeOptions chooser(FOptions.Themes, FOptions.ValidIndex(SavedSkinIndex()), owner);
    if (chooser.ShowModal() != mrOk)
        return false;

    CreatePrivateFolder(QFileInfo(FOptions.SettingsFile).path());
    WriteIniInteger(FOptions.SettingsFile, StyleSection, SkinIndexKey, chooser.SkinIndex());
    SetAppSkin(chooser.SkinIndex());
    return true;
}

void TThemeStyle::ApplyTo(QWidget* window)
{
    FWindows.append(window);
    RestyleTree(window);
}

int TThemeStyle::SavedSkinIndex() const
{
    // Check-In has always taken a section without the key for the first theme; a value that is no number means none.
    const TIniFile file(FOptions.SettingsFile);
    int index = -1;
    if (file.SectionExists(StyleSection)) {
        index = file.ValueExists(StyleSection, SkinIndexKey) ? file.ReadInteger(StyleSection, SkinIndexKey, -1)
                                                             : FOptions.IndexWithoutKey;
    }
    if (index != -1 || FOptions.SkinNameKey.isEmpty())
        return index;
    const QString skinName = file.ReadString(FOptions.SkinNameSection, FOptions.SkinNameKey, {});
    return skinName.isEmpty() ? FOptions.DefaultIndex : FOptions.GetSkinIndexFromName(skinName);
}

bool TThemeStyle::eventFilter(QObject* watched, QEvent* event)
{
    // Qt hands a style down to no child, and a palette to no child window; each is caught before it first shows.
    if (event->type() == QEvent::Polish && watched->isWidgetType()) {
        if (auto* widget = static_cast<QWidget*>(watched); Owns(widget))
            Restyle(widget);
    }
    // A form may make its parts on their own and lay them out later, and a part that was measured meanwhile has been
    // polished already: it and what it holds take the style when they join the window.
    if (event->type() == QEvent::ParentChange && watched->isWidgetType() && FWindowStyle) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->style() != FWindowStyle.get() && Owns(widget))
            RestyleTree(widget);
    }
    return false;
}

bool TThemeStyle::Owns(const QWidget* widget) const
{
    for (; widget; widget = widget->parentWidget()) {
        if (FWindows.contains(widget))
            return true;
    }
    return false;
}

void TThemeStyle::Restyle(QWidget* widget) const
{
    if (!FWindowStyle)
        return;
    widget->setStyle(FWindowStyle.get());
    if (FWindows.contains(widget)) {
        widget->setPalette(FPalette);
    } else if (widget->isWindow() && !widget->testAttribute(Qt::WA_WindowPropagation)) {
        widget->setAttribute(Qt::WA_WindowPropagation);
        widget->setPalette(widget->palette()); // looks the inherited colours up again
    }
}

void TThemeStyle::RestyleTree(QWidget* window) const
{
    Restyle(window);
    for (QWidget* child : window->findChildren<QWidget*>())
        Restyle(child);
}

} // namespace harbane
