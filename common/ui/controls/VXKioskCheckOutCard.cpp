#include "common/ui/controls/VXKioskCheckOutCard.h"

#include "common/text/VXPictures.h"
#include "common/ui/controls/VXPainting.h"
#include "common/ui/controls/VXSymbols.h"

#include <QMouseEvent>
#include <QPainter>

namespace harbane {

namespace {

constexpr int FrameWidth = 4;
constexpr int LandscapeWidth = 150;
constexpr QSize LeastSize(350, 130);

constexpr std::array Blocks{TCardBlock::Name, TCardBlock::Events, TCardBlock::SecurityCode, TCardBlock::CheckedInBy,
                            TCardBlock::CheckInTime};

QString Titled(const QString& title, const QString& value)
{
    return value.isEmpty() ? QString() : title + ' ' + value;
}

} // namespace

TKioskCheckOutCard::TKioskCheckOutCard(QWidget* parent)
    : TKioskTickControl(LeastSize, parent),
      FFonts{SizedFont(14), SizedFont(10), SizedFont(11, true), SizedFont(10), SizedFont(10)}
{
    SetColors({{TColorRole::Border, Qt::black}, {TColorRole::Text, Qt::white}});
    setMinimumSize(LeastSize);
}

void TKioskCheckOutCard::SetTextName(const QString& name)
{
    FName = name;
    TextChanged();
}

void TKioskCheckOutCard::SetTextEvent(const QStringList& lines)
{
    FEvents = lines;
    TextChanged();
}

void TKioskCheckOutCard::SetTextSecurityCode(const QString& title, const QString& code)
{
    FSecurityCodeTitle = title;
    FSecurityCode = code;
    TextChanged();
}

void TKioskCheckOutCard::SetTextCheckedInBy(const QString& title, const QString& name)
{
    FCheckedInByTitle = title;
    FCheckedInBy = name;
    TextChanged();
}

void TKioskCheckOutCard::SetTextCheckInTime(const QString& time)
{
    FCheckInTime = time;
    TextChanged();
}

void TKioskCheckOutCard::SetBlockFont(TCardBlock block, const QFont& font)
{
    FFonts[qToUnderlying(block)] = font;
    TextChanged();
}

void TKioskCheckOutCard::TextChanged()
{
    QStringList details;
    for (const TCardBlock block : Blocks | std::views::drop(1))
        details << LinesOf(block);
    setAccessibleName(FName);
    setAccessibleDescription(details.join(", "));
    updateGeometry();
    update();
}

void TKioskCheckOutCard::SetPicture(const QImage& picture)
{
    FPicture = picture;
    FScaledPicture = {};
    update();
}

void TKioskCheckOutCard::LoadPictureFromStream(QIODevice& stream)
{
    SetPicture(DecodePicture(stream));
}

void TKioskCheckOutCard::LoadPictureFromBlobField(const QByteArray& data)
{
    SetPicture(DecodePicture(data));
}

// Layout

QStringList TKioskCheckOutCard::LinesOf(TCardBlock block) const
{
    const std::array texts{FName, FEvents.join('\n'), Titled(FSecurityCodeTitle, FSecurityCode),
                           Titled(FCheckedInByTitle, FCheckedInBy), FCheckInTime};
    const QString text = texts[qToUnderlying(block)].trimmed();
    return text.isEmpty() ? QStringList() : SplitLines(text);
}

QFont TKioskCheckOutCard::FontOf(TCardBlock block) const
{
    return FFonts[qToUnderlying(block)].resolve(font());
}

int TKioskCheckOutCard::HeightWithoutEvents() const
{
    int total = std::max(Padding().y(), FrameWidth) + FrameWidth;
    for (const TCardBlock block : Blocks) {
        if (block != TCardBlock::Events)
            total += static_cast<int>(LinesOf(block).size()) * QFontMetrics(FontOf(block)).height();
    }
    return total;
}

QSize TKioskCheckOutCard::ContentSize() const
{
    return {0, HeightWithoutEvents() + QFontMetrics(FontOf(TCardBlock::Events)).height()};
}

QRect TKioskCheckOutCard::PictureBox() const
{
    if (FPicture.isNull())
        return {};
    const int widest = FPicture.width() > FPicture.height() ? LandscapeWidth : width() / 2;
    const QSize outer = FPicture.size().scaled(widest, height(), Qt::KeepAspectRatio);
    const int inset = Color(TColorRole::Border) == Color(TColorRole::Face) ? FrameWidth : FrameWidth + 1;
    return QRect({0, (height() - outer.height()) / 2}, outer).adjusted(inset, inset, -inset, -inset);
}

QList<TKioskCheckOutCard::TPlacedBlock> TKioskCheckOutCard::PlaceBlocks() const
{
    const int left = std::max(PictureBox().right() + 1, FrameWidth) + Padding().x() + 2;
    int top = std::max(Padding().y(), FrameWidth);

    QList<TPlacedBlock> placed;
    for (const TCardBlock block : Blocks) {
        QStringList lines = LinesOf(block);
        if (lines.isEmpty())
            continue;
        // The events give way, so that the code and the adult's name are never pushed off the card.
        const int lineHeight = QFontMetrics(FontOf(block)).height();
        if (block == TCardBlock::Events)
            lines = FitLines(lines, (height() - HeightWithoutEvents()) / lineHeight);
        const int right = width() - (isChecked() && placed.isEmpty() ? 36 : FrameWidth + 4);
        const QRect box(left, top, right - left, static_cast<int>(lines.size()) * lineHeight);
        placed.append({lines, FontOf(block), box});
        top += box.height();
    }
    return placed;
}

// Painting

void TKioskCheckOutCard::PaintPicture(QPainter& painter)
{
    const QRect box = PictureBox();
    if (box.isEmpty())
        return;
    const QSize pixels = box.size() * devicePixelRatio();
    if (FScaledPicture.size() != pixels) {
        // The box is the picture's shape less the frame; the little that overhangs is cut, so no face is distorted.
        const QImage scaled = FPicture.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        const QSize overhang = (scaled.size() - pixels) / 2;
        FScaledPicture = QPixmap::fromImage(scaled.copy({{overhang.width(), overhang.height()}, pixels}));
    }
    QBrush photograph(FScaledPicture);
    photograph.setTransform(
        QTransform::fromTranslate(box.x(), box.y()).scale(1 / devicePixelRatio(), 1 / devicePixelRatio()));
    painter.fillPath(RoundedOutline(box, 3), photograph);
}

void TKioskCheckOutCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintFace(painter, rect(), FaceColor());
    PaintPicture(painter);
    for (const TPlacedBlock& block : PlaceBlocks()) {
        painter.setFont(block.Font);
        PaintTextLines(painter, block.Box, block.Lines);
    }

    if (isChecked())
        PaintTickMark(painter, rect());
    else if (ButtonState() == TButtonState::Normal)
        PaintFrame(painter, rect(), Color(TColorRole::Border), 2);
    if (ButtonState() == TButtonState::Over)
        PaintFrame(painter, rect(), Color(TColorRole::OverBorder), FrameWidth);
    PaintKeyboardFocus(painter, TextColor());
}

// Pointer

void TKioskCheckOutCard::TrackPointer(bool inside)
{
    if (GroupIndex() == 0 || ButtonState() != TButtonState::Down)
        TKioskTickControl::TrackPointer(inside);
}

void TKioskCheckOutCard::YieldToGroup()
{
    if (GroupIndex() != 0)
        TKioskTickControl::YieldToGroup();
}

void TKioskCheckOutCard::nextCheckState()
{
    const bool staysDown = GroupIndex() != 0 && ButtonState() != TButtonState::Down;
    SetButtonState(staysDown ? TButtonState::Down : TButtonState::Normal);
    if (GroupIndex() != 0)
        ResetGroup();
    toggle();
}

void TKioskCheckOutCard::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setDown(false);
    emit DoubleClicked();
}

} // namespace harbane
