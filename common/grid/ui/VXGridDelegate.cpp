/*
 * Draws and measures what a grid shows. A cell's style is built in layers, from the view's own
 * font and palette through the look's content, row and record styles to the selection, with
 * Overlay laying each over the last. Measuring takes its fonts, margins and wrapping from the same
 * places as painting, so a change to one must be made to the other. Decoded pictures are kept in a
 * cache that lasts until the model's revision changes.
 */
#include "common/grid/ui/VXGridDelegate.h"

#include "common/text/VXContrast.h"
#include "common/text/VXPictures.h"
#include "common/ui/VXIcons.h"
#include "common/ui/theme/VXSkin.h"

#include <QAbstractItemView>
#include <QPainter>

namespace harbane {

namespace {

constexpr QMargins TextMargins(6, 4, 6, 4);
constexpr QMargins PictureMargins(2, 2, 3, 3);
// In pixels of the view, for either side of the picture.
constexpr int LargestPicture = 200;
constexpr int GroupIndent = 20;

/// A picture shrinks to fit, and never grows.
QSize SizeWithin(const QPixmap& picture, const QSize& room)
{
    // Bounding the room by the picture's own size is what stops it from growing. A picture of 400
    // x 100 in a room of 300 x 80 is bounded to 200 x 80 and, with its proportions kept, drawn at
    // 200 x 50.
    const QSize size = picture.size();
    return size.scaled(size.boundedTo(room.boundedTo({LargestPicture, LargestPicture})), Qt::KeepAspectRatio);
}

/// An address without blanks would otherwise run out of its cell.
int WrapFlags(const QFontMetrics& metrics, const QString& text, int width)
{
    // Word wrap leaves a long word whole, so the measured width exceeds the cell when one does not
    // fit. Only then may lines break anywhere.
    const bool wordsFit = metrics.boundingRect(0, 0, width, 0, Qt::TextWordWrap, text).width() <= width;
    return wordsFit ? Qt::TextWordWrap : Qt::TextWrapAnywhere;
}

} // namespace

// The options and the look are held by reference, so changes to them count from the next painting
// or measuring. Both, like the model, must outlive the delegate.
TGridDelegate::TGridDelegate(const TGridModel& model, const TGridOptions& options, const TGridLook& look,
                             QAbstractItemView& view)
    : QAbstractItemDelegate(&view), FModel(model), FOptions(options), FLook(look), FView(view)
{
}

// What the upper layer leaves unset shows through from below. The style must already have a font,
// as BaseStyle gives it one. A size in the look wins over that of any layer's font.
void TGridDelegate::Overlay(TCellStyle& style, const TCellStyle& over) const
{
    if (over.Font)
        style.Font = over.Font;
    if (FLook.FontSize > 0)
        style.Font->setPointSize(FLook.FontSize);
    if (over.Color.isValid())
        style.Color = over.Color;
    // Done for each layer, even one that sets only a background: the text colour from below must
    // be readable on the new one.
    style.TextColor = ReadableTextColor(over.TextColor.isValid() ? over.TextColor : style.TextColor, style.Color);
}

TCellStyle TGridDelegate::BaseStyle() const
{
    TCellStyle style{FView.font(), FView.palette().color(QPalette::Base), FView.palette().color(QPalette::Text)};
    Overlay(style, FLook.Content);
    return style;
}

// Later layers win: the record's style lies over that of even or odd rows. The callers turn group
// headings away first, so RecordStyle is asked only about real records.
TCellStyle TGridDelegate::RowStyle(int row) const
{
    TCellStyle style = BaseStyle();
    Overlay(style, row % 2 == 0 ? FLook.EvenRow : FLook.OddRow);
    if (FLook.RecordStyle)
        Overlay(style, FLook.RecordStyle(FModel.RowAt(row).Record));
    return style;
}

TCellStyle TGridDelegate::AsSelected(TCellStyle style) const
{
    // Without a selection colour in the look, the palette's active colours are taken, so the
    // selection looks the same when the view has lost the focus.
    if (!FLook.Selected.Color.isValid()) {
        style.Color = FView.palette().color(QPalette::Active, QPalette::Highlight);
        style.TextColor = FView.palette().color(QPalette::Active, QPalette::HighlightedText);
    }
    Overlay(style, FLook.Selected);
    return style;
}

bool TGridDelegate::IsSelected(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (FOptions.MultiSelect)
        return option.state.testFlag(QStyle::State_Selected);
    // With a single selection the current index decides. When there is none its row is -1, which
    // matches no row.
    return FOptions.CellSelect ? index == FView.currentIndex() : index.row() == FView.currentIndex().row();
}

QColor TGridDelegate::LineColor() const
{
    const TCellStyle base = BaseStyle();
    return BlendColors(base.Color, base.TextColor, 16);
}

QPixmap TGridDelegate::Picture(int record, int column) const
{
    // The exchange stores the new revision and returns the old one, so the cache is emptied once
    // after a change and not at each call.
    if (std::exchange(FPicturesRevision, FModel.Revision()) != FModel.Revision())
        FPictures.clear();
    if (const QPixmap* known = FPictures.object({record, column}))
        return *known;

    QImage image;
    // A value that cannot be decoded leaves the image null. The empty pixmap made from it is
    // cached too, so the decoding is not tried again at each painting.
    try {
        image = DecodePicture(FModel.Value(record, column).toByteArray());
    } catch (const EInvalidGraphic&) {
        // The row is of use without it.
    }
    // Large pictures are kept only at the size that can be shown, in device pixels: 200 at a ratio
    // of 1.5 is 300.
    const int kept = qRound(LargestPicture * FView.devicePixelRatio());
    if (image.width() > kept || image.height() > kept)
        image = image.scaled(kept, kept, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QPixmap picture = QPixmap::fromImage(image);
    // The cache owns the object it is given and may delete it at any insertion, so the caller gets
    // a pixmap of its own, which shares the data.
    FPictures.insert({record, column}, new QPixmap(picture));
    return picture;
}

int TGridDelegate::LineHeight() const
{
    TCellStyle style = BaseStyle();
    Overlay(style, FLook.EvenRow);
    // A font height of 15 gives 15 * 6 / 5 = 18, and the margins add 4 above and 4 below: 26.
    return QSize(0, QFontMetrics(*style.Font).height() * 6 / 5).grownBy(TextMargins).height();
}

int TGridDelegate::NeededHeight(int row, int column, int width) const
{
    const int record = FModel.RowAt(row).Record;
    const TGridColumn& definition = FModel.Columns()[column];
    // Zero means that the cell makes no demand; headings and check boxes leave the height to
    // others.
    if (record < 0 || definition.HasCheckBox())
        return 0;
    if (definition.Kind == TColumnKind::Picture) {
        // The margins are taken off before fitting and added again after, as paint leaves them
        // free around the picture.
        const QSize room = QSize(width, WidestColumn).shrunkBy(PictureMargins);
        return SizeWithin(Picture(record, column), room).grownBy(PictureMargins).height();
    }
    const QFontMetrics metrics(*RowStyle(row).Font);
    const QString text = FModel.Text(record, column);
    const int room = QSize(width, 0).shrunkBy(TextMargins).width();
    return metrics.boundingRect(0, 0, room, 0, WrapFlags(metrics, text, room), text)
        .size()
        .grownBy(TextMargins)
        .height();
}

int TGridDelegate::NeededWidth(int row, int column) const
{
    const int record = FModel.RowAt(row).Record;
    const TGridColumn& definition = FModel.Columns()[column];
    // A picture is fitted to its column, so the column keeps the width it has.
    if (definition.Kind == TColumnKind::Picture)
        return definition.Width;
    if (record < 0 || definition.HasCheckBox())
        return 0;
    const QString text = FModel.Text(record, column);
    // Measures the text as paint draws it: with its line breaks when rows grow, otherwise
    // simplified to a single line.
    const QSize size = QFontMetrics(*RowStyle(row).Font).size(0, FOptions.AutoRowHeight ? text : text.simplified());
    return size.grownBy(TextMargins).width() + 2;
}

QSize TGridDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    return {NeededWidth(index.row(), index.column()), LineHeight()};
}

void TGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int record = FModel.RowAt(index.row()).Record;
    // Headings of groups are drawn by PaintGroup.
    if (record < 0)
        return;
    const TGridColumn& column = FModel.Columns()[index.column()];
    const TCellStyle style = IsSelected(option, index) ? AsSelected(RowStyle(index.row())) : RowStyle(index.row());
    painter->save();
    painter->fillRect(option.rect, style.Color);

    if (column.HasCheckBox()) {
        PaintCheckBox(*painter, option.rect, ValueAsBoolean(FModel.Value(record, index.column())));
    } else if (column.Kind == TColumnKind::Picture) {
        const QPixmap picture = Picture(record, index.column());
        const QRect room = option.rect - PictureMargins;
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(
            QStyle::alignedRect(option.direction, Qt::AlignCenter, SizeWithin(picture, room.size()), room), picture);
    } else {
        const QFontMetrics metrics(*style.Font);
        const QRect room = option.rect - TextMargins;
        const QString text = FModel.Text(record, index.column());
        const int alignment = Qt::AlignVCenter | (column.Kind == TColumnKind::Integer ? Qt::AlignRight : Qt::AlignLeft);
        painter->setFont(*style.Font);
        painter->setPen(style.TextColor);
        // The wrapping has to be chosen as in NeededHeight, or the text would not fit the height
        // measured there.
        if (FOptions.AutoRowHeight)
            painter->drawText(room, alignment | WrapFlags(metrics, text, room.width()), text);
        else
            painter->drawText(room, alignment, metrics.elidedText(text.simplified(), Qt::ElideRight, room.width()));
    }
    // Comes last, since the background and the content would cover the lines.
    PaintLines(*painter, option.rect);
    painter->restore();
}

void TGridDelegate::PaintCheckBox(QPainter& painter, const QRect& cell, bool checked) const
{
    QStyleOptionViewItem box;
    box.initFrom(&FView);
    // Of the view's own state only Enabled is kept. Its focus or hover belongs to the whole view
    // and would otherwise show in each box.
    box.state = (box.state & QStyle::State_Enabled) | (checked ? QStyle::State_On : QStyle::State_Off);
    box.palette.setColor(QPalette::Base, Background());
    const int side = FView.style()->pixelMetric(QStyle::PM_IndicatorWidth, &box, &FView);
    box.rect = QStyle::alignedRect(box.direction, Qt::AlignCenter, {side, side}, cell);
    FView.style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, &painter, &FView);
}

void TGridDelegate::PaintLines(QPainter& painter, const QRect& cell) const
{
    // Lines lie inside the cell, at its bottom and right edges only, so that neighbours do not
    // draw a double one.
    if (FLook.Lines == TGridLines::Both || FLook.Lines == TGridLines::Horizontal)
        painter.fillRect(cell.left(), cell.bottom(), cell.width(), 1, LineColor());
    if (FLook.Lines == TGridLines::Both || FLook.Lines == TGridLines::Vertical)
        painter.fillRect(cell.right(), cell.top(), 1, cell.height(), LineColor());
}

int TGridDelegate::ArrowEnd(int group) const
{
    // The arrow has a square as wide as a line is high. At level 2 with a line height of 26 it
    // ends at 2 * 20 + 26 = 66.
    return FModel.GroupAt(group).Level * GroupIndent + LineHeight();
}

void TGridDelegate::PaintGroup(QPainter& painter, const QRect& rect, int group, bool focused) const
{
    TCellStyle style = BaseStyle();
    style.Color = BlendColors(style.Color, style.TextColor, 8);
    if (focused)
        style = AsSelected(style);
    // Set after the selection, whose style may bring another font.
    style.Font->setBold(true);
    painter.fillRect(rect, style.Color);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, LineColor());

    const QRect arrow(ArrowEnd(group) - LineHeight(), rect.top(), LineHeight(), rect.height());
    Icon(FModel.IsExpanded(group) ? "chevron-down" : "chevron-right", style.TextColor)
        .paint(&painter, arrow.marginsRemoved(QMargins(1, 1, 1, 1) * (LineHeight() / 4)));
    const QRect room = rect.adjusted(arrow.right(), 0, 0, 0);
    painter.setFont(*style.Font);
    painter.setPen(style.TextColor);
    painter.drawText(room, Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(FModel.GroupAt(group).Caption, Qt::ElideRight, room.width()));
}

void TGridDelegate::PaintNoData(QPainter& painter, const QRect& rect) const
{
    const TCellStyle style = BaseStyle();
    painter.setFont(*style.Font);
    painter.setPen(BlendColors(style.Color, style.TextColor, 60));
    painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, FLook.NoDataText);
}

} // namespace harbane
