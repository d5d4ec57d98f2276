#include "common/ui/theme/VXSkin.h"

#include "common/settings/VXIniFile.h"
#include "common/system/VXErrors.h"
#include "common/text/VXContrast.h"

namespace harbane {

namespace {

TSkin ReadSkin(const TIniFile& file)
{
    const auto color = [&file](const QString& section, const QString& key) {
        const auto value = QColor::fromString(file.ReadString(section, key));
        if (!value.isValid())
            throw EConvertError(QString("[%1] %2 is not a colour.").arg(section, key));
        return value;
    };
    const auto surface = [&color](const QString& section) {
        return TSkin::TSurface{color(section, "Background"), color(section, "Text")};
    };

    return {
        .Window = surface("Window"),
        .Accent = surface("Accent"),
        .Field = surface("Field"),
        .Button = surface("Button"),
        .Header = surface("Header"),
        .Menu = surface("Menu"),
        .Tab = surface("Tab"),
        .Border = color("Window", "Border"),
        .Link = color("Window", "Link"),
        .AlternateRow = color("List", "AlternateRow"),
        .GridLine = color("List", "GridLine"),
        .ScrollTrack = color("ScrollBar", "Track"),
        .ScrollHandle = color("ScrollBar", "Handle"),
    };
}

} // namespace

QPalette TSkin::Palette() const
{
    QPalette palette(Button.Background, Window.Background);
    palette.setColor(QPalette::WindowText, Window.Text);
    palette.setColor(QPalette::Base, Field.Background);
    palette.setColor(QPalette::AlternateBase, AlternateRow);
    palette.setColor(QPalette::Text, Field.Text);
    palette.setColor(QPalette::PlaceholderText, BlendColors(Field.Text, Field.Background, 45));
    palette.setColor(QPalette::ButtonText, Button.Text);
    palette.setColor(QPalette::Highlight, Accent.Background);
    palette.setColor(QPalette::HighlightedText, Accent.Text);
    palette.setColor(QPalette::ToolTipBase, Menu.Background);
    palette.setColor(QPalette::ToolTipText, Menu.Text);
    palette.setColor(QPalette::Link, Link);
    palette.setColor(QPalette::LinkVisited, Link);
    palette.setColor(QPalette::Mid, Border);

    // Where fields and windows share a colour, a field tinted towards the window would still look live.
    QColor disabledField = BlendColors(Field.Background, Window.Background, 35);
    if (ContrastRatio(disabledField, Field.Background) < 1.08)
        disabledField = BlendColors(Field.Background, Border, 22);
    palette.setColor(QPalette::Disabled, QPalette::Base, disabledField);
    palette.setColor(QPalette::Disabled, QPalette::Text, BlendColors(Field.Text, disabledField, 42));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, BlendColors(Window.Text, Window.Background, 52));
    palette.setColor(QPalette::Disabled, QPalette::Button, BlendColors(Button.Background, Window.Background, 60));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, BlendColors(Button.Text, Window.Background, 52));
    palette.setColor(QPalette::Disabled, QPalette::Mid, BlendColors(Border, Window.Background, 40));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, BlendColors(Field.Text, Field.Background, 58));
    return palette;
}

std::optional<TSkin> LoadSkin(const QString& fileName)
{
    try {
        return ReadSkin(TIniFile(fileName));
    } catch (const EError&) {
        return std::nullopt;
    }
}

QColor BlendColors(const QColor& from, const QColor& to, int percent)
{
    const auto channel = [percent](int a, int b) { return a + (b - a) * percent / 100; };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

} // namespace harbane
