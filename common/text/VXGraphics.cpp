/*
 * Converts between stored colours or fonts and Qt's own types. A colour text is looked up by name
 * first and then read as a number, which ColorFromStored resolves either as three channels or as
 * an index into the system colours of the same table. An invalid QColor signals an unknown colour
 * until SafeStringToColor puts the fallback in its place. TextToFont uses this for the last part
 * of a font text.
 */
#include "common/text/VXGraphics.h"

#include "common/system/VXErrors.h"
#include "common/text/VXStrings.h"

#include <QObject>

#include <optional>

namespace harbane {
namespace {

/// A system colour is stored as this plus its index.
constexpr quint32 SystemColor = 0xFF000000;

// Rgb has red in the highest of its three bytes, the reverse of a stored number: red is 0xFF0000
// here but 0x0000FF when stored. Only system colours have an index.
struct TNamedColor
{
    const char* Name;
    QRgb Rgb;
    std::optional<quint32> SystemIndex;
};

// clang-format off
constexpr TNamedColor NamedColors[] = {
    {"clBlack", 0x000000},      {"clMaroon", 0x800000},  {"clGreen", 0x008000},  {"clOlive", 0x808000},
    {"clNavy", 0x000080},       {"clPurple", 0x800080},  {"clTeal", 0x008080},   {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},     {"clRed", 0xFF0000},     {"clLime", 0x00FF00},   {"clYellow", 0xFFFF00},
    {"clBlue", 0x0000FF},       {"clFuchsia", 0xFF00FF}, {"clAqua", 0x00FFFF},   {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xA6CAF0}, {"clCream", 0xFFFBF0},  {"clMedGray", 0xA0A0A4},
    {"clLtGray", 0xC0C0C0},     {"clDkGray", 0x808080},

    {"clWindow", 0xFFFFFF, 5},     {"clWindowFrame", 0x646464, 6},    {"clWindowText", 0x000000, 8},
    {"clHighlight", 0x0078D7, 13}, {"clHighlightText", 0xFFFFFF, 14}, {"clBtnFace", 0xF0F0F0, 15},
    {"clBtnShadow", 0xA0A0A0, 16}, {"clGrayText", 0x6D6D6D, 17},      {"clBtnText", 0x000000, 18},
    {"clInfoText", 0x000000, 23},  {"clInfoBk", 0xFFFFE1, 24},        {"clHotLight", 0x0066CC, 26},
};
// clang-format on

std::optional<quint32> ParseStoredNumber(QString text)
{
    if (text.startsWith('$'))
        text.replace(0, 1, "0x");
    bool ok = false;
    // Reading 64 bits admits signed and unsigned forms of a 32-bit number. "-16777211" wraps to
    // 0xFF000005, the system colour with index 5.
    const qint64 number = text.toLongLong(&ok, text.startsWith("0x", Qt::CaseInsensitive) ? 16 : 10);
    return ok ? std::optional(quint32(number)) : std::nullopt;
}

QColor Blend(const QColor& color, int target, int percent)
{
    // At 25 percent a channel of 200 becomes 150 towards black and 214 towards white. The
    // percentage must lie between 0 and 100, or a channel can leave the range that QColor accepts.
    // Transparency is not carried over.
    const auto blend = [&](int channel) { return channel + int(std::lround((target - channel) * percent / 100.0)); };
    return {blend(color.red()), blend(color.green()), blend(color.blue())};
}

/// Without the quotes or brackets around it.
QString Inner(const QString& part)
{
    const QString trimmed = part.trimmed();
    return trimmed.mid(1, trimmed.size() - 2);
}

} // namespace

QColor ColorFromStored(quint32 stored)
{
    if (stored < SystemColor)
        return {int(stored & 0xFF), int(stored >> 8 & 0xFF), int(stored >> 16 & 0xFF)};
    // The wanted index is wrapped in an optional, which never equals the empty one of an ordinary
    // colour.
    const auto* named = std::ranges::find(NamedColors, std::optional(stored - SystemColor), &TNamedColor::SystemIndex);
    return named != std::end(NamedColors) ? QColor(named->Rgb) : QColor();
}

quint32 ColorToStored(const QColor& color)
{
    // A system colour does not regain its index: 0xFF000005 is read as white and written as
    // 0x00FFFFFF.
    return color.blue() << 16 | color.green() << 8 | color.red();
}

QColor SafeStringToColor(const QString& text, const QColor& fallback)
{
    const QString trimmed = Trim(text);
    for (const TNamedColor& named : NamedColors) {
        if (SameText(trimmed, QString(named.Name)))
            return named.Rgb;
    }
    const auto stored = ParseStoredNumber(trimmed);
    const QColor color = stored ? ColorFromStored(*stored) : QColor();
    return color.isValid() ? color : fallback;
}

QColor DarkerColor(const QColor& color, int percent)
{
    return Blend(color, 0, percent);
}

QColor LighterColor(const QColor& color, int percent)
{
    return Blend(color, 255, percent);
}

void TextToFont(const QString& text, QFont& font, QColor* color)
{
    if (text.isEmpty())
        return;

    const QStringList parts = text.split(',');
    font.setFamily(Inner(parts[0]));

    const int size = SafeStrToInt(parts.value(1));
    if (size <= 0)
        throw EConvertError(QObject::tr("'%1' is not a valid font size.").arg(parts.value(1).trimmed()));
    font.setPointSize(size);

    // The bar in front lets the first style match like the others. All four styles are set either
    // way, so one that is not listed is switched off.
    const QString styles = '|' + Inner(parts.value(2));
    font.setBold(styles.contains("|Bold"));
    font.setItalic(styles.contains("|Italic"));
    font.setUnderline(styles.contains("|Underline"));
    font.setStrikeOut(styles.contains("|Strikeout"));

    if (color)
        *color = SafeStringToColor(Inner(parts.value(3)), Qt::black);
}

} // namespace harbane
