#pragma once

#include "reports/engine/pages/uPagePainter.h"

namespace harbane::reports {

/// Characters of one look. A line break within the paragraph is "\n".
struct TTextRun
{
    enum class TPlace { Normal, Raised, Lowered };

    QString Text;
    TFont Font;
    QColor Background;
    TPlace Place = TPlace::Normal;
};

struct TParagraph
{
    std::vector<TTextRun> Runs; ///< at least one, for even an empty paragraph has a font
    THAlign Align = THAlign::Left;
    bool RightToLeft = false;
    QMarginsF Margins;
    qreal FirstLineIndent = 0; ///< below 0 for a list item, whose mark and a tab start its text
    qreal LineHeight = 0;      ///< 0 leaves it to the fonts
};

/// A picture in a format that every word processor and browser reads.
struct TEncodedImage
{
    QByteArray Bytes;
    QByteArray Format; ///< "png" or "jpeg"
    QSize Size;
};

/// What word processors and browsers all have: a shape at a fixed place, with a picture or text in it.
struct TPageBox
{
    QRectF Bounds;
    TShapeItem Shape;
    TFill Fill;
    std::optional<TFrame> Outline; ///< only its pen counts

    std::optional<TEncodedImage> Image;
    QString Description; ///< of the image, for those who cannot see it

    std::vector<TParagraph> Paragraphs;
    QSizeF Gaps;           ///< kept free on either side, and above and below
    QSizeF Room;           ///< for the lines, turned with them
    qreal SpareHeight = 0; ///< of the room, when the lines are in it
    TVAlign VAlign = TVAlign::Top;
    int Rotation = 0;
    bool Wraps = true;

    bool IsLine() const { return Shape.Kind == TShapeKind::Line || Shape.Kind == TShapeKind::RisingLine; }
};

/// Turns pages into boxes, in the order of painting. Barcodes and charts become pictures.
class TBoxMaker
{
public:
    /// Text at an angle that the format does not have becomes a picture too.
    TBoxMaker(QList<int> rotations, const TLimits& limits) : FRotations(std::move(rotations)), FLimits(limits) {}

    std::vector<TPageBox> BoxesOf(const TPreparedPage& page);

private:
    void Add(std::vector<TPageBox>& boxes, const TPageItem& item);
    void SetText(TPageBox& box, const QString& text, const TTextStyle& style);
    TPageBox PictureBox(const TPictureItem& picture, const QRectF& bounds);
    TPageBox PaintedBox(TPageItem item, const QString& description);

    QList<int> FRotations;
    TLimits FLimits;
    TTextMeasurer FMeasurer;
    TPagePainter FPainter;
    QHash<std::pair<QByteArray, QSize>, TEncodedImage> FPictures; ///< a logo is on every page
};

} // namespace harbane::reports
