/*
 * Turns the rows of a grid model into printed pages. One pass over the rows remembers group
 * captions and prints records, each of which becomes a set of cells that are measured, given room
 * on the sheets and then added as page items. The sheets keep the vertical position and turn the
 * pages, while this code decides how high a row is and where it is split. A height has to be known
 * before room is taken, because taking it moves the position for all that follows.
 */
#include "checkin/frame/printing/ciListPages.h"

#include "checkin/frame/printing/ciListSheets.h"

namespace harbane::checkin {

using namespace reports;

namespace {

constexpr qreal LargestPicture = 120;
constexpr qreal PictureGap = 2;
constexpr qreal GroupIndent = 16;

class TListPrinter
{
public:
    // The order of the fields matters: the sheets measure their title and captions while they are
    // built, so the measurer comes before them, and the line height needs both the sheets and the
    // text style.
    TListPrinter(const TGridModel& list, const TListPageSetup& setup)
        : FList(list),
          FSheets(list, setup, FMeasurer),
          FText(FSheets.CellStyle(THAlign::Left)),
          FNumber(FSheets.CellStyle(THAlign::Right)),
          FLineHeight(FMeasurer.NeededHeight("X", FText->Text, FSheets.Width()))
    {
        TItemStyle style = *FText;
        style.Text.Font.Bold = true;
        style.Fill = TFill::Plain(QColor(0xF2F2F2));
        FGroup = std::make_shared<TItemStyle>(style);
    }

    // Works once, on a temporary, because the finished pages are moved out of the sheets.
    TPreparedPages Print() &&
    {
        for (const TGridRow& row : FList.AllRows()) {
            if (row.IsGroup())
                FWaitingGroups.push_back(row.Group);
            else
                PrintRecord(row.Record);
        }
        return std::move(FSheets).Finish();
    }

private:
    struct TCell
    {
        TPrintedColumn Place;
        TSharedStyle Style;
        QString Text;
        TPicture Picture;
        std::optional<bool> Checked;
    };

    TCell CellOf(int record, const TPrintedColumn& place) const
    {
        const TGridColumn& column = FList.Columns()[place.Column];
        TCell cell{place, column.Kind == TColumnKind::Integer ? FNumber : FText};
        if (column.HasCheckBox()) {
            cell.Checked = ValueAsBoolean(FList.Value(record, place.Column));
        } else if (column.Kind != TColumnKind::Picture) {
            cell.Text = FList.Text(record, place.Column);
        } else {
            try {
                cell.Picture = TPicture::FromBytes(FList.Value(record, place.Column).toByteArray());
            } catch (const EError&) {
                // As on the screen, the row is of use without it.
            }
        }
        return cell;
    }

    // Shrinks a picture to fit but never enlarges it. In a column 104 wide, 400 x 200 is bounded
    // to 100 x 120 and becomes 100 x 50, while 50 x 40 stays as it is.
    static QSizeF PictureSize(const TCell& cell)
    {
        const QSizeF size = cell.Picture.Size();
        return size.scaled(size.boundedTo({cell.Place.Width - 2 * PictureGap, LargestPicture}), Qt::KeepAspectRatio);
    }

    // The tallest cell decides, and a row of empty cells still gets one line.
    qreal HeightOf(const std::vector<TCell>& cells)
    {
        qreal height = FLineHeight;
        for (const TCell& cell : cells)
            height = std::max(height, cell.Picture.IsEmpty()
                                          ? FMeasurer.NeededHeight(cell.Text, cell.Style->Text, cell.Place.Width)
                                          : PictureSize(cell).height() + 2 * PictureGap);
        return height;
    }

    void PrintRecord(int record)
    {
        std::vector<TCell> cells;
        for (const TPrintedColumn& place : FSheets.Columns())
            cells.push_back(CellOf(record, place));

        // A heading stays with its first record.
        qreal height = HeightOf(cells);
        qreal together = height;
        for (const int group : FWaitingGroups)
            together += HeadingHeight(group);
        FSheets.MakeRoom(together);
        for (const int group : std::exchange(FWaitingGroups, {}))
            PrintHeading(group);

        // A part of a split row must hold one line of text or the largest picture with its gaps,
        // 124 in all, since pictures are not split.
        const qreal leastPart = std::max(FLineHeight, LargestPicture + 2 * PictureGap);
        // Each turn of the loop prints what fits and measures the rest again. With room for 500 on
        // a page, a text of 1200 takes two full pages and about 200 of a third. If even an empty
        // page has no room for the least part, the row is printed whole, as turning pages would
        // never end.
        while (height > FSheets.Room() && FSheets.PageRoom() >= leastPart) {
            if (FSheets.Room() >= leastPart)
                PrintTopOf(cells);
            FSheets.TurnPage();
            height = HeightOf(cells);
        }
        PrintRow(cells, height);
    }

    /// Fills the page, and leaves the rest in `cells`.
    void PrintTopOf(std::vector<TCell>& cells)
    {
        std::vector<TCell> top;
        for (TCell& cell : cells) {
            const TTextSplit split = FMeasurer.Split(cell.Text, cell.Style->Text, {cell.Place.Width, FSheets.Room()});
            // The remainder keeps only place, style and text, so a picture or check box is printed
            // just once, with the first part.
            top.push_back(std::exchange(cell, {cell.Place, cell.Style, split.Rest}));
            top.back().Text = split.Head;
        }
        PrintRow(top, FSheets.Room());
    }

    void PrintRow(const std::vector<TCell>& cells, qreal height)
    {
        const qreal top = FSheets.Take(height);
        for (const TCell& cell : cells) {
            const QRectF bounds(cell.Place.Left, top, cell.Place.Width, height);
            auto& items = FSheets.Items(cell.Place.Across);
            items.push_back({bounds, cell.Style, TTextItem{cell.Text}});
            if (cell.Checked)
                AddCheckBox(items, bounds.center(), *cell.Checked);
            if (!cell.Picture.IsEmpty()) {
                QRectF frame({}, PictureSize(cell));
                frame.moveCenter(bounds.center());
                items.push_back({.Bounds = frame, .Content = TPictureItem{cell.Picture}});
            }
        }
    }

    void AddCheckBox(std::vector<TPageItem>& items, QPointF center, bool checked) const
    {
        items.push_back({QRectF(-5.5, -5.5, 11, 11).translated(center), DefaultStyle(), TShapeItem{}});
        if (!checked)
            return;
        // The two strokes of the tick meet at (-1, 3) from the center.
        items.push_back({QRectF(-3.5, 0, 2.5, 3).translated(center), FTick, TShapeItem{TShapeKind::Line}});
        items.push_back({QRectF(-1, -3.5, 4.5, 6.5).translated(center), FTick, TShapeItem{TShapeKind::RisingLine}});
    }

    qreal IndentOf(int group) const { return FList.GroupAt(group).Level * GroupIndent; }

    // The caption may wrap differently on each of the pages side by side. The tallest result
    // counts for all of them, so that the rows below stay level.
    qreal HeadingHeight(int group)
    {
        qreal height = 0;
        for (int across = 0; across < FSheets.PagesAcross(); ++across)
            height = std::max(height, FMeasurer.NeededHeight(FList.GroupAt(group).Caption, FGroup->Text,
                                                             FSheets.TableWidth(across) - IndentOf(group)));
        return height;
    }

    void PrintHeading(int group)
    {
        const qreal height = HeadingHeight(group);
        // Needed although PrintRecord has made room already: waiting headings and their record can
        // together be higher than a page.
        FSheets.MakeRoom(height);
        const qreal top = FSheets.Take(height);
        for (int across = 0; across < FSheets.PagesAcross(); ++across) {
            const QRectF bounds(ListPageMargin, top, FSheets.TableWidth(across), height);
            FSheets.Items(across).push_back(
                {bounds.adjusted(IndentOf(group), 0, 0, 0), FGroup, TTextItem{FList.GroupAt(group).Caption}});
        }
    }

    const TGridModel& FList;
    TTextMeasurer FMeasurer;
    TListSheets FSheets;
    TSharedStyle FText;
    TSharedStyle FNumber;
    TSharedStyle FGroup;
    TSharedStyle FTick = std::make_shared<TItemStyle>(TItemStyle{.Frame = {.Width = 1.6}});
    qreal FLineHeight;
    std::vector<int> FWaitingGroups;
};

} // namespace

TPreparedPages PrepareListPages(const TGridModel& list, const TListPageSetup& setup)
{
    return TListPrinter(list, setup).Print();
}

} // namespace harbane::checkin
