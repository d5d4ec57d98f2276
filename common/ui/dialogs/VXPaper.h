#pragma once

#include <QList>
#include <QString>

class QLabel;
class QLayout;
class QPushButton;
class QWidget;

/// The look that messages share in every theme: dark text on white, above a grey strip of buttons.
namespace harbane::paper {

constexpr int Margin = 24;

/// Gives the window the paper's colours. Its accent stays the theme's.
void Apply(QWidget& window);

/// A label that wraps and shows its text as it stands, markup and ampersands included.
QLabel* Text(const QString& objectName, const QString& text = {});
/// The same, larger.
QLabel* Heading(const QString& objectName, const QString& text = {});

/// A button that is tall enough for a finger when `window` belongs to a touch screen.
QPushButton* Button(const QWidget& window, const QString& objectName, const QString& caption);

/// The grey strip, with `content` in it.
QWidget* Strip(QLayout* content);
/// A strip with the buttons at its right end and `leading`, if any, at its left.
QWidget* ButtonStrip(const QList<QPushButton*>& buttons, QWidget* leading = nullptr);

/// Lays the window out: the controls one below the other, and the strip at the bottom.
void Arrange(QWidget& window, const QList<QWidget*>& controls, QWidget* strip);

} // namespace harbane::paper
