#pragma once

#include "common/ui/theme/VXThemes.h"

#include <QObject>
#include <QPalette>
#include <QPointer>

#include <memory>

class QStyle;

namespace harbane {

enum class TThemeScope {
    Application, ///< a program: every window
    OwnWindows   ///< a library, which must not restyle its host: the windows given to ApplyTo
};

/// Puts a theme's skin on the windows and holds the colours that derive from it. Nothing is restyled before the
/// first LoadCurrentAppTheme or SetAppSkin.
class TThemeStyle : public QObject
{
    Q_OBJECT

public:
    TThemeStyle(TThemeOptions options, TThemeScope scope);
    ~TThemeStyle() override;

    /// Applies the theme that the settings file names.
    void LoadCurrentAppTheme();
    /// An index that the table lacks counts as the default; a skin that cannot be read gives plain Fusion.
    void SetAppSkin(int skinIndex);
    /// Shows the chooser, then saves and applies the choice. False when it was cancelled.
    bool ShowThemeOptions(QWidget* owner);

    /// For the scope OwnWindows: themes the window and all that it owns, now and later, dialogs included.
    void ApplyTo(QWidget* window);

    int SkinIndex() const { return FSkinIndex; }
    QString SkinResourceName() const { return FOptions.Themes[FSkinIndex].SkinFile; }
    const TThemeOptions& Options() const { return FOptions; }
    const TThemeColors& Colors() const { return FColors; }

signals:
    /// The skin and the colours have changed.
    void ThemeChanged();

protected:
    virtual int SavedSkinIndex() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Owns(const QWidget* widget) const;
    void Restyle(QWidget* widget) const;
    void RestyleTree(QWidget* window) const;

    TThemeOptions FOptions;
    TThemeScope FScope;
    int FSkinIndex;
    TThemeColors FColors;

    std::unique_ptr<QStyle> FWindowStyle;
    QPalette FPalette;
    QList<QPointer<QWidget>> FWindows;
};

} // namespace harbane
