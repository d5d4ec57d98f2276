#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include <optional>

namespace harbane {

/// The colours of one `.skinres` file; docs/skins.md describes the format.
struct TSkin
{
    struct TSurface
    {
        QColor Background;
        QColor Text;
    };

    TSurface Window;
    TSurface Accent;
    TSurface Field;
    TSurface Button;
    TSurface Header;
    TSurface Menu;
    TSurface Tab;
    QColor Border;
    QColor Link;
    QColor AlternateRow;
    QColor GridLine;
    QColor ScrollTrack;
    QColor ScrollHandle;

    /// Borders are in the role `Mid`, and hints and other quiet text in `PlaceholderText`.
    QPalette Palette() const;
};

/// Nothing when the file is missing, cannot be read or lacks a colour.
std::optional<TSkin> LoadSkin(const QString& fileName);

/// The colour that lies `percent` of the way from one to the other.
QColor BlendColors(const QColor& from, const QColor& to, int percent);

} // namespace harbane
