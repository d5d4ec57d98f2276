/*
 * Builds the parts that message windows share and lays them out. Apply sets the palette, Text,
 * Heading and Button make the controls, and Strip or ButtonStrip makes the bottom row that Arrange
 * puts below them. The parts are made without a parent and gain one when they are placed in a
 * window's layout, so a caller must place what it gets.
 */
#include "common/ui/dialogs/VXPaper.h"

#include "common/ui/VXLayout.h"

#include <QBoxLayout>
#include <QInputDevice>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace harbane::paper {

namespace {

const QColor Ink(27, 31, 36);
const QColor StripColor(240, 240, 240);
const QColor LineColor(223, 223, 223);

class TStrip : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), StripColor);
        // Drawn after the fill, which would otherwise cover it.
        painter.fillRect(0, 0, width(), 1, LineColor);
    }
};

/// Many touch screens pose as a mouse, so an owner that fills the screen, as a kiosk does, counts as one.
bool IsTouched(const QWidget& window)
{
    // The search starts at the owner, so a full-screen `window` without one does not count here.
    for (const QWidget* owner = window.parentWidget(); owner; owner = owner->parentWidget()) {
        if (owner->isFullScreen())
            return true;
    }
    return std::ranges::any_of(QInputDevice::devices(), [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

} // namespace

void Apply(QWidget& window)
{
    QPalette palette;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, Ink);
        // setColor without a group sets all groups, so the disabled shade has to come after it.
        palette.setColor(QPalette::Disabled, role, QColor(140, 143, 148));
    }
    palette.setColor(QPalette::Disabled, QPalette::Button, StripColor);
    palette.setColor(QPalette::Mid, QColor(196, 199, 205));
    window.setPalette(palette);
}

QLabel* Text(const QString& objectName, const QString& text)
{
    auto* label = PlainLabel(text);
    label->setObjectName(objectName);
    // Wrapping makes the label's height depend on its width; the windows that measure with
    // heightForWidth rely on it.
    label->setWordWrap(true);
    return label;
}

QLabel* Heading(const QString& objectName, const QString& text)
{
    QLabel* label = Text(objectName, text);
    QFont font;
    font.setPointSize(12);
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    return label;
}

QPushButton* Button(const QWidget& window, const QString& objectName, const QString& caption)
{
    auto* button = Named<QPushButton>(objectName, caption);
    button->setMinimumHeight(IsTouched(window) ? 44 : 34);
    return button;
}

QWidget* Strip(QLayout* content)
{
    auto* strip = new TStrip;
    // The top margin includes the one-pixel line: 13 - 1 leaves 12 clear pixels, the same as
    // below.
    content->setContentsMargins(Margin, 13, Margin, 12);
    content->setSpacing(8);
    strip->setLayout(content);
    strip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return strip;
}

QWidget* ButtonStrip(const QList<QPushButton*>& buttons, QWidget* leading)
{
    auto* row = new QHBoxLayout;
    if (leading)
        row->addWidget(leading);
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return Strip(row);
}

void Arrange(QWidget& window, const QList<QWidget*>& controls, QWidget* strip)
{
    auto* body = new QVBoxLayout;
    body->setContentsMargins(Margin, Margin - 4, Margin, Margin - 4);
    body->setSpacing(10);
    // Together with the stretch after the controls, this centres them when the window is taller
    // than they need.
    body->addStretch();
    for (QWidget* control : controls)
        body->addWidget(control);
    body->addStretch();

    // `window` must not have a layout yet, as Qt does not replace an existing one.
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addLayout(body, 1);
    column->addWidget(strip);
}

} // namespace harbane::paper
