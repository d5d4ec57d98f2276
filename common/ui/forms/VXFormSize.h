#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

class QWidget;

namespace harbane {

/// Keeps a window's place, size and maximised state in one section of an INI file. An empty file name or key
/// makes it do nothing. A file that cannot be written is logged: no window fails over its geometry.
class TVXFormSize
{
public:
    TVXFormSize(QWidget& form, QString saveName, QString saveKey);

    /// The window ends up wholly on a screen. False, and the window is left alone, when nothing is saved.
    bool LoadFormSettings() const;
    /// Saves both place and size, whatever the two switches say.
    void SaveFormSettings() const;

    bool SavePosition = true;
    bool SaveSize = true;

private:
    QWidget& FForm;
    QString FSaveName;
    QString FSaveKey;
};

/// The window's class name without its "T": the section of its geometry and its panels.
QString ComponentName(const QWidget& form);

enum class TSettingsAction { Load, Save };

/// Loads or saves under the form's whole class name. `extraHeight` is added to a height that was loaded.
void LoadOrSaveFormSize(QWidget& form, const QString& fileName, bool saveSize, bool savePosition,
                        TSettingsAction action, int extraHeight = 0);
void LoadOrSaveFormSizeKey(QWidget& form, const QString& key, const QString& fileName, bool saveSize, bool savePosition,
                           TSettingsAction action, int extraHeight = 0);

/// Loads or saves the height or width of a panel of a splitter, under the panel's object name. Any other panel is
/// sized by its layout and left alone.
void PanelSizeSettings(const QWidget& form, QWidget& panel, const QString& fileName, TSettingsAction action);

/// The room to leave for the frame of a window that may not have been given one yet.
QMargins FrameMargins(const QWidget& window);
/// Moves and shrinks the bounds until they and the frame lie on the screen that holds most of them.
QRect FitOnScreen(const QRect& bounds, const QMargins& frame = {});
/// Where on the screen a window or control lies, for centring a dialog on it. A maximised or full-screen window gets
/// its final size from the window manager some time after it was shown, so its screen stands for it until then.
QRect CentringArea(const QWidget& owner);

} // namespace harbane
