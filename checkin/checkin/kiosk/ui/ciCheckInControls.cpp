/*
 * Fills and paints the parts of the check-in screen that stand for one person. A portrait is
 * cropped once, when it is set, and painted from that copy at each repaint. A row's three buttons
 * are made once and refilled by Show(), with colours that follow what the person has chosen.
 * Clear() goes through Show() as well, so whatever Show() writes is also overwritten.
 */
#include "checkin/checkin/kiosk/ui/ciCheckInControls.h"

#include "checkin/checkin/kiosk/ciKioskPictures.h"
#include "checkin/people/ciIndividual.h"
#include "common/ui/VXIcons.h"
#include "common/ui/controls/VXPainting.h"

#include <QPainter>

namespace harbane::checkin {
namespace {

constexpr int PortraitSide = 88;
constexpr int RingWidth = 3;

/// Has its lines level with the name beside it.
class TCenteredEventButton : public TKioskEventButton
{
protected:
    void PaintText(QPainter& painter) const override
    {
        const QRect room = rect().adjusted(16, 2, -40, -2);
        const int lineHeight = fontMetrics().height();
        const QStringList lines = FitLines(TextEvent(), room.height() / lineHeight);
        // Moves the block down by half of the free height: with 84 of room and two lines of 20, it
        // starts 22 lower.
        PaintTextLines(painter, room.translated(0, (room.height() - int(lines.size()) * lineHeight) / 2), lines);
    }
};

// Gives a prompt in place of an empty list, so that the button has something to read before events
// are chosen.
QStringList EventLines(const TIndividual& person)
{
    if (!person.EventsFound())
        return {QObject::tr("Events not Selected")};
    QStringList lines;
    for (const TItemData& event : person.EventIDList)
        lines.append(event.Description);
    return lines;
}

} // namespace

TPortrait::TPortrait()
{
    setFixedSize(PortraitSide, PortraitSide);
}

void TPortrait::SetPicture(const QImage& picture)
{
    // Cropped in device pixels to stay sharp: at a ratio of 2, the side of 88 becomes 176.
    FPicture = CropToFill(picture, size() * devicePixelRatio());
    update();
}

void TPortrait::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QColor ring = palette().color(QPalette::WindowText);
    if (FPicture.isNull())
        return PaintIcon(painter, rect(), Icon("person-circle"), ring, true);

    QBrush picture(FPicture);
    // Brings device pixels back to the widget's own: 88 / 176 gives 0.5. The null check above also
    // keeps this from dividing by zero.
    const qreal scale = qreal(width()) / FPicture.width();
    picture.setTransform(QTransform::fromScale(scale, scale));
    painter.setBrush(picture);
    painter.setPen(QPen(ring, RingWidth));
    // The pen is centred on the outline, so without the inset the ring would be cut off at the
    // widget's edge.
    painter.drawEllipse(rect().adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth));
}

TPersonRow::TPersonRow(int number)
    : PersonButton(TickButton(QString("PersonButton%1").arg(number))),
      EventButton(Named<TCenteredEventButton>(QString("EventButton%1").arg(number))),
      BadgeButton(Named<TKioskBadgeButton>(QString("BadgeButton%1").arg(number)))
{
    PersonButton->SetFontSize(16, true);
    PersonButton->SetSpacing(5);
    for (TFlatControl* button : std::array<TFlatControl*, 3>{PersonButton, EventButton, BadgeButton}) {
        // Captions of different lengths must not change the widths from row to row, so the size
        // hints are ignored and only the minimum height holds.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        button->setMinimumHeight(TFlatControl::TouchTarget);
        KeepPlaceWhenHidden(*button);
    }
}

void TPersonRow::Show(const TIndividual& person) const
{
    PersonButton->SetCaption(person.CheckedIn ? QObject::tr("%1\nAlready Checked In").arg(person.NameFull)
                                              : person.NameFull);
    // The smaller type makes room for the second line of a person who is already checked in.
    PersonButton->SetFontSize(person.CheckedIn ? 13 : 16, !person.CheckedIn);
    PersonButton->SetChecked(person.IsCheckingIn());
    PersonButton->setEnabled(!person.CheckedIn);
    PersonButton->show();

    EventButton->SetTextEvent(EventLines(person));
    EventButton->SetChecked(person.EventsFound());
    Emphasize(*EventButton, person.EventsFound() ? TEmphasis::Tinted : TEmphasis::Missing);
    EventButton->setVisible(person.IsCheckingIn());

    BadgeButton->SetCaption(SplitLines(person.OptionsFound() ? QObject::tr("Selected") : QObject::tr("Not\nSelected")));
    BadgeButton->SetChecked(person.OptionsFound());
    Emphasize(*BadgeButton, person.OptionsFound() ? TEmphasis::Tinted : TEmphasis::Plain);
    BadgeButton->setVisible(person.IsCheckingIn());
}

void TPersonRow::Clear() const
{
    // An empty person overwrites the captions and ticks; Show() also makes the person button
    // visible, so it has to be hidden afterwards.
    Show({});
    PersonButton->hide();
}

} // namespace harbane::checkin
