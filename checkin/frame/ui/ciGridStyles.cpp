/*
 * Reads the fonts and colours for lists of people from an ini file. One base font serves all the
 * styles; the bold, italic, underline and strikeout settings are laid over it only for the three
 * styles that depend on a person's status.
 */
#include "checkin/frame/ui/ciGridStyles.h"

#include "common/settings/VXIniFile.h"
#include "common/system/VXErrors.h"
#include "common/text/VXGraphics.h"
#include "common/text/VXStrings.h"

namespace harbane::checkin {

namespace {

QFont ListFont(const QString& text)
{
    const QFont standard("Segoe UI", 10);
    try {
        // Parsing works on a copy, so text that fails halfway cannot leave a half-changed font
        // behind: the standard one is returned whole.
        QFont font = standard;
        TextToFont(Trim(text), font);
        return font;
    } catch (const EConvertError&) {
        return standard;
    }
}

} // namespace

TGridStyles TGridStyles::Load(const QString& fileName, const QColor& selectedRowColor)
{
    const TIniFile file(fileName);
    const auto read = [&file](const QString& key) { return file.ReadString("Folkbook", key); };

    const TGridStyle plain{.Font = ListFont(read("MainListFont"))};
    QFont styled = plain.Font;
    // Only the exact text "true" turns an effect on; a missing key leaves it off.
    styled.setBold(read("fsBold") == "true");
    styled.setItalic(read("fsItalic") == "true");
    styled.setUnderline(read("fsUnderLine") == "true");
    styled.setStrikeOut(read("fsStrikeOut") == "true");
    const auto person = [&](const QString& key, const QColor& fallback) {
        return TGridStyle{.Font = styled, .TextColor = SafeStringToColor(read(key), fallback)};
    };

    return {
        .EvenRow = plain,
        .OddRow = plain,
        .SelectedRow = {.Font = plain.Font, .Color = selectedRowColor},
        .SelCell = plain,
        .Content = person("ActiveColor", Qt::black),
        .Inactive = person("InActiveColor", QColor(110, 110, 110)),
        .Deceased = person("DeceasedColor", QColor(128, 0, 0)),
    };
}

} // namespace harbane::checkin
