#include "common/ui/controls/VXKioskButton.h"

#include "common/ui/controls/VXPainting.h"
#include "common/ui/controls/VXSymbols.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QPainter>

namespace harbane {

TKioskButton::TKioskButton(const QString& caption, QWidget* parent)
    : TCaptionButton({}, parent),
      FCheckedImg(CheckBoxIcon(true)),
      FUncheckedImg(CheckBoxIcon(false)),
      FHelperCountFont(SizedFont(10, true))
{
    TKioskButton::SetCaption(caption);
    SetColors({{TColorRole::Over, Qt::black}, {TColorRole::FocusBorder, Qt::black}});
    SetCenterText(false);
    SetSpacing(4);
    SetTakesDialogKeys(false);
    setCheckable(true);
    connect(this, &QAbstractButton::toggled, this, &TKioskButton::ShowCheckImage);
}

void TKioskButton::SetCaption(const QString& caption)
{
    setText(caption);
    // The "&" of "Moms&Tots" names no accelerator.
    setShortcut({});
}

void TKioskButton::SetChecked(bool checked)
{
    setChecked(checked);
    ShowCheckImage();
}

void TKioskButton::SetShowChecked(bool show)
{
    FShowChecked = show;
    SetGlyph({});
    ShowCheckImage();
}

void TKioskButton::SetCheckImages(const QIcon& checked, const QIcon& unchecked)
{
    FCheckedImg = checked;
    FUncheckedImg = unchecked;
    ShowCheckImage();
}

void TKioskButton::SetShowGlyph(bool show)
{
    FShowChecked = !show;
    if (show)
        ShowListImage();
    else
        SetGlyph({});
}

void TKioskButton::SetImageIndex(int index)
{
    FImageIndex = index;
    ShowListImage();
}

void TKioskButton::SetTransparentGlyph(bool transparent)
{
    FTransparentGlyph = transparent;
    update();
}

void TKioskButton::SetButtonType(TButtonType type)
{
    FButtonType = type;
    if (type == TButtonType::Check)
        ShowCheckImage();
    else
        ShowListImage();
}

void TKioskButton::SetEventHelperCount(int count)
{
    FEventHelperCount = count;
    update();
}

void TKioskButton::SetShowEventHelperCount(bool show)
{
    FShowEventHelperCount = show;
    update();
}

void TKioskButton::SetFontHelperCountText(const QFont& font, const QColor& color)
{
    FHelperCountFont = font;
    FHelperCountColor = color;
    update();
}

void TKioskButton::ShowCheckImage()
{
    if (FShowChecked)
        SetGlyph(isChecked() ? FCheckedImg : FUncheckedImg);
}

void TKioskButton::ShowListImage()
{
    SetGlyph(FImages.value(FImageIndex));
}

QIcon TKioskButton::PictureToPaint() const
{
    if (!FTransparentGlyph || icon().isNull())
        return icon();
    QPixmap glyph = icon().pixmap(iconSize(), devicePixelRatio());
    if (!glyph.hasAlphaChannel())
        glyph.setMask(glyph.createMaskFromColor(glyph.toImage().pixelColor(0, 0)));
    return glyph;
}

void TKioskButton::TrackPointer(bool inside)
{
    TCaptionButton::TrackPointer(inside && FHotTrack);
}

void TKioskButton::nextCheckState()
{
    if (FButtonType == TButtonType::Check)
        toggle();
}

void TKioskButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space)
        SetButtonState(TButtonState::Down);
    else
        TCaptionButton::keyPressEvent(event);
}

void TKioskButton::focusOutEvent(QFocusEvent* event)
{
    SetButtonState(TButtonState::Normal);
    TCaptionButton::focusOutEvent(event);
}

void TKioskButton::paintEvent(QPaintEvent* event)
{
    TCaptionButton::paintEvent(event);
    if (!FShowEventHelperCount || FEventHelperCount <= 0)
        return;

    QPainter painter(this);
    painter.setFont(FHelperCountFont);
    const auto draw = [&](const QColor& color, int offset) {
        painter.setPen(color);
        painter.drawText(rect().adjusted(0, 0, offset - 8, offset - 4), Qt::AlignRight | Qt::AlignBottom,
                         QString::number(FEventHelperCount) + '*');
    };
    // A shadow sets a light colour off, but only smears a dark one.
    const QColor color = FHelperCountColor.isValid() ? FHelperCountColor : TextColor();
    if (color.lightness() > 96)
        draw(Qt::black, 1);
    draw(color, 0);
}

} // namespace harbane
