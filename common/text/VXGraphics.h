#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace harbane {

/// The suite's files hold a colour as the number 0x00BBGGRR.
QColor ColorFromStored(quint32 stored);
quint32 ColorToStored(const QColor& color);

/// Reads a colour's name ("clRed") or its stored number, in decimal or after "$" or "0x" in hexadecimal.
QColor SafeStringToColor(const QString& text, const QColor& fallback);

/// Moves each channel `percent` of its way to black, or to white.
QColor DarkerColor(const QColor& color, int percent);
QColor LighterColor(const QColor& color, int percent);

/// Applies a stored font such as `"Segoe UI", 10, [Bold|Italic], [clNavy]`, and its colour when `color` is given.
/// An empty text changes nothing. Throws EConvertError for a size that is no number.
void TextToFont(const QString& text, QFont& font, QColor* color = nullptr);

} // namespace harbane
