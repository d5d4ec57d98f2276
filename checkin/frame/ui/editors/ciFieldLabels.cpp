/*
 * Makes a caption clickable, but only marks it under the mouse while something is connected to its
 * clicked signal; the value label next to it merely puts a value into a text.
 */
#include "checkin/frame/ui/editors/ciFieldLabels.h"

#include <QMouseEvent>

namespace harbane::checkin {

TFieldLabel::TFieldLabel(int fieldID, QWidget* parent) : QLabel(parent), DBFieldID(fieldID)
{
    setTextFormat(Qt::PlainText);
}

void TFieldLabel::Underline(bool underline)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&TFieldLabel::clicked)))
        return;
    QFont marked = font();
    marked.setUnderline(underline);
    setFont(marked);
    setCursor(Qt::PointingHandCursor);
}

void TFieldLabel::enterEvent(QEnterEvent*)
{
    Underline(true);
}

void TFieldLabel::leaveEvent(QEvent*)
{
    Underline(false);
}

void TFieldLabel::mousePressEvent(QMouseEvent* event)
{
    // Accepting the left press makes the label receive the release as well. Other buttons are
    // passed on to the parent.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void TFieldLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the label calls the click off.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit clicked();
}

TValueLabel::TValueLabel(int fieldID, QString formatCaption, QWidget* parent)
    : QLabel(parent), DBFieldID(fieldID), FormatCaption(std::move(formatCaption))
{
    setTextFormat(Qt::PlainText);
}

void TValueLabel::ShowValue(const QString& value)
{
    // With the format "Age: %1" the value 12 is shown as "Age: 12".
    setText(FormatCaption.isEmpty() ? value : FormatCaption.arg(value));
}

} // namespace harbane::checkin
