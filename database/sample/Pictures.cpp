/*
 * Draws the portraits of the sample people and the background of the kiosk, and returns them as
 * JPEG data. TPortraits::Of reduces a person to a TLook and draws each look only once, keeping the
 * result under a key made from it. DrawPortrait paints from back to front, from the hair behind
 * the head through shirt, neck and face to the fringe, and since later shapes cover earlier ones
 * the order of the calls matters.
 */
#include "database/sample/Pictures.h"

#include "common/system/VXErrors.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace harbane::sample {
namespace {

enum class TStage { Baby, Child, Adult, Elder };

// Everything that a portrait depends on. A new field must also go into the key in TPortraits::Of,
// or different looks would share one picture.
struct TLook
{
    TStage Stage;
    bool Female;
    int Colouring; ///< Shared by a family.
    int Variant;   ///< Clothes, backdrop and hair style.
};

// Colouring indexes Skins and Hairs alike, and Variant indexes Shirts and Backdrops, so the arrays
// of each pair must keep the same length.
constexpr std::array<QRgb, 5> Skins{0xf8d9c0, 0xeec29c, 0xd9a273, 0xb07648, 0x8a5a3a};
constexpr std::array<QRgb, 5> Hairs{0xb5622d, 0xc9a04e, 0x4a3020, 0x2a1e18, 0x1c1614};
constexpr std::array<QRgb, 4> Shirts{0x3f7fb5, 0xd9694f, 0x4a9a7a, 0x8a68b0};
constexpr std::array<QRgb, 4> Backdrops{0xfbeccb, 0xd6e9f5, 0xf8dfdc, 0xdcefdc};
constexpr QRgb Ink = 0x2b2024;

QByteArray ToJpeg(const QImage& image, int quality)
{
    QBuffer file;
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    // Throws instead of returning empty data, which TPortraits::Of would take for a picture not
    // drawn yet.
    if (!writer.write(image))
        throw EError(QObject::tr("A picture could not be made: %1").arg(writer.errorString()));
    return file.data();
}

// `across` and `down` are radii, not the full width and height. The brush and the missing pen stay
// set on the painter afterwards.
void Oval(QPainter& painter, const QColor& colour, QPointF centre, double across, double down)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, across, down);
}

void Curve(QPainter& painter, const QColor& colour, double width, QPointF from, QPointF towards, QPointF to)
{
    QPainterPath path(from);
    // The curve bends towards the middle point but gets only halfway: the mouth, with ends at 57.5
    // and this point at 63.5, is lowest at 60.5.
    path.quadTo(towards, to);
    painter.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
}

// The portrait is drawn on a square of 100 units, with x = 0 down the middle of the face.

void DrawHairBehind(QPainter& painter, const TLook& look, const QColor& hair)
{
    if (look.Stage == TStage::Baby)
        return;
    Oval(painter, hair, {0, 36}, 23, 21);
    if (!look.Female)
        return;
    if (look.Stage == TStage::Child) {
        // Girls have low pigtails for an even variant and round buns higher up for an odd one.
        for (const double x : {-25.0, 25.0})
            Oval(painter, hair, {x, look.Variant % 2 == 0 ? 52.0 : 24.0}, 8, look.Variant % 2 == 0 ? 13 : 8);
    } else if (look.Stage == TStage::Elder || look.Variant == 0) {
        Oval(painter, hair, {0, 14}, 10, 8);
    } else {
        // Filled with the brush that Oval left behind above. The hair reaches down to 68 for
        // variant 1 and to 82 for the others.
        painter.drawRoundedRect(QRectF(-26, 16, 52, look.Variant == 1 ? 52 : 66), 24, 24);
    }
}

void DrawFringe(QPainter& painter, const TLook& look, const QColor& hair)
{
    if (look.Stage == TStage::Baby) {
        Curve(painter, hair, 2.2, {-1, 25}, {-5, 16}, {4, 17});
        return;
    }
    const double parting = look.Variant % 2 == 0 ? 8 : -8;
    // One arc over the top of the head, then two curves back along the forehead that meet at the
    // parting.
    QPainterPath fringe({-21.5, 43});
    fringe.cubicTo({-26, 10}, {26, 10}, {21.5, 43});
    fringe.quadTo({18, 33}, {parting, look.Female ? 27.0 : 29.0});
    fringe.quadTo({-16, look.Female ? 37.0 : 31.0}, {-21.5, 43});
    painter.fillPath(fringe, hair);
}

void DrawFace(QPainter& painter, const TLook& look, const QColor& skin, const QColor& hair)
{
    const bool young = look.Stage == TStage::Baby || look.Stage == TStage::Child;
    Oval(painter, skin, {0, 45}, young ? 21.5 : 20, young ? 22 : 24);
    // Draws ear, cheek, eye, glint and eyebrow once for each side, mirrored by the sign of `side`.
    for (const double side : {-1.0, 1.0}) {
        Oval(painter, skin, {side * 21, 47}, 3.5, 4.5);
        Oval(painter, QColor(235, 100, 90, young ? 70 : 35), {side * 13, 54}, 4, 3);
        Oval(painter, Ink, {side * 8, 45.5}, young ? 2.4 : 2, young ? 2.8 : 2.4);
        Oval(painter, Qt::white, {side * 8 + 0.7, 44.6}, 0.7, 0.7);
        Curve(painter, hair, 1.2, {side * 5, 39.5}, {side * 8, 37.8}, {side * 11.5, 39.8});
    }
    Curve(painter, skin.darker(130), 1.2, {-2, 52}, {0, 54}, {2, 52});
    Curve(painter, QColor(0x7a2e2e), 1.6, {-6.5, 57.5}, {0, 63.5}, {6.5, 57.5});

    if (look.Stage == TStage::Elder || (look.Stage == TStage::Adult && look.Variant == 3)) {
        // Oval has switched the pen off, so the glasses have to set their own, and clear the brush
        // to leave the eyes visible.
        painter.setPen(QPen(QColor(Ink), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(-8, 45.5), 5.8, 5.2);
        painter.drawEllipse(QPointF(8, 45.5), 5.8, 5.2);
        painter.drawLine(QPointF(-2.2, 45), QPointF(2.2, 45));
    }
}

QImage DrawPortrait(const TLook& look)
{
    constexpr int side = 240;
    const QColor skin = Skins.at(static_cast<size_t>(look.Colouring));
    const QColor hair = look.Stage == TStage::Elder ? 0xb9b9be : Hairs.at(static_cast<size_t>(look.Colouring));
    const bool grown = look.Stage == TStage::Adult || look.Stage == TStage::Elder;

    QImage image(side, side, QImage::Format_RGB32);
    image.fill(QColor(Backdrops.at(static_cast<size_t>(look.Variant))));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / 100.0, side / 100.0);
    // Comes after the scaling, so it counts in units: 50 of them are 120 pixels, half the width.
    // Young faces sit 5 units lower, and the smaller y values for shirt and neck below cancel that
    // out.
    painter.translate(50, grown ? 0 : 5);

    DrawHairBehind(painter, look, hair);
    Oval(painter, Shirts.at(static_cast<size_t>(look.Variant)), {0, grown ? 102.0 : 97.0}, grown ? 38 : 28, 29);
    Oval(painter, skin.darker(110), {0, grown ? 70.0 : 65.0}, 8, grown ? 11 : 9);
    DrawFace(painter, look, skin, hair);
    DrawFringe(painter, look, hair);
    painter.end();
    return image;
}

TStage StageAt(int age)
{
    // Babies are 0 and 1, children 2 to 14, adults 15 to 64.
    if (age < 2)
        return TStage::Baby;
    if (age < 15)
        return TStage::Child;
    return age < 65 ? TStage::Adult : TStage::Elder;
}

} // namespace

QByteArray TPortraits::Of(const TFamily& family, const TPerson& person)
{
    // Family numbers start at 1, so families 1 and 6 share the first colouring. Both remainders
    // stay within the arrays of colours.
    const TLook look{StageAt(person.Age), person.Female, (family.Number - 1) % static_cast<int>(Skins.size()),
                     person.Number % static_cast<int>(Shirts.size())};
    // Each part has its own decimal digit: a woman of 36 in family 1 with person number 2 gives
    // 2000 + 100 + 0 + 2 = 2102.
    const int key = static_cast<int>(look.Stage) * 1000 + (look.Female ? 100 : 0) + look.Colouring * 10 + look.Variant;
    QByteArray& jpeg = FDrawn[key];
    if (jpeg.isEmpty())
        jpeg = ToJpeg(DrawPortrait(look), 70);
    return jpeg;
}

QByteArray KioskBackground()
{
    QImage image(1600, 900, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, 750);
    sky.setColorAt(0, QColor(0x8fc1e3));
    sky.setColorAt(1, QColor(0xfdf0d5));
    painter.fillRect(image.rect(), sky);
    // A translucent glow first, then the sun itself on top.
    Oval(painter, QColor(255, 246, 214, 110), {1270, 620}, 190, 190);
    Oval(painter, QColor(0xffe3a0), {1270, 620}, 115, 115);
    // The hills are ovals centred below the lower edge at 900, so only their tops show. This one
    // rises to 660 and hides the foot of the sun, which reaches down to 735.
    Oval(painter, QColor(0xa9cfa4), {1250, 1010}, 950, 350);
    Oval(painter, QColor(0x7fb88a), {250, 1040}, 900, 360);
    Oval(painter, QColor(0x5c9e76), {1050, 1170}, 1200, 370);
    // Finishes the painting before the image is read for encoding.
    painter.end();
    return ToJpeg(image, 88);
}

} // namespace harbane::sample
