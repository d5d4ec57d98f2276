/*
 * Builds the sheets that a list is printed on: it places the columns, starts new pages with title
 * and captions, hands out vertical room and adds the footers at the end. The columns are placed
 * first, as their number of pages across decides how many pages each turn adds. After that a
 * caller asks for room, takes it and adds items to the newest set of pages. Finishing comes last,
 * because the footers show the total number of pages.
 */
#include "checkin/frame/printing/ciListSheets.h"

#include "common/system/VXClock.h"

#include <QLocale>

namespace harbane::checkin {

using namespace reports;

namespace {

constexpr qreal FooterHeight = 28;
constexpr qreal BelowTitle = 8;

// A locale without a territory counts as Letter, like the United States and Canada; all others get
// A4.
TPaper LocalPaper()
{
    const QLocale::Territory territory = QLocale().territory();
    const bool letter =
        territory == QLocale::UnitedStates || territory == QLocale::Canada || territory == QLocale::AnyTerritory;
    return *TPaper::FromCode(letter ? LetterPaperCode : A4PaperCode, TOrientation::Landscape);
}

} // namespace

// The list, the setup and the measurer are only referred to and must outlive the sheets.
TListSheets::TListSheets(const TGridModel& list, const TListPageSetup& setup, TTextMeasurer& measurer)
    : FList(list),
      FSetup(setup),
      FMeasurer(measurer),
      FPaper(LocalPaper()),
      FPages{.Title = setup.Title},
      FBottom(FPaper.PageSize().height() - ListPageMargin - FooterHeight)
{
    PlaceColumns();
    TurnPage();
}

// Fills a page from left to right and starts the next one across when a column no longer fits.
// With 1000 between the margins, widths of 400, 500 and 300 put the first two on page 0 and the
// third on page 1. A column is cut down to the full width at most, so it fits on a page of its
// own.
void TListSheets::PlaceColumns()
{
    int across = 0;
    qreal used = 0;
    for (const int column : FList.ShownColumns()) {
        const qreal width = std::min<qreal>(FList.Columns()[column].Width, Width());
        if (used + width > Width()) {
            ++across;
            used = 0;
        }
        FColumns.push_back({column, across, ListPageMargin + used, width});
        used += width;
    }

    const auto stretched = std::ranges::find_if(
        FColumns, [this](const TPrintedColumn& place) { return FList.Columns()[place.Column].Stretch; });
    if (stretched == FColumns.end())
        return;
    auto next = stretched + 1;
    while (next != FColumns.end() && next->Across == stretched->Across)
        ++next;
    // What is free to the right of the last column on that page goes to the first column that
    // stretches, and those after it move along. With 1000 between the margins, 400 and 500 leave
    // 100: the first becomes 500 wide and the second moves right by 100.
    const qreal spare = ListPageMargin + Width() - next[-1].Left - next[-1].Width;
    stretched->Width += spare;
    std::for_each(stretched + 1, next, [=](TPrintedColumn& place) { place.Left += spare; });
}

qreal TListSheets::TableWidth(int across) const
{
    // Enough for the heading of a group, however narrow the columns.
    qreal width = Width() / 4;
    for (const TPrintedColumn& place : FColumns)
        if (place.Across == across)
            width = std::max(width, place.Left + place.Width - ListPageMargin);
    return width;
}

// Vertical lines are the sides of each cell's frame and horizontal lines its top and bottom, so
// the four choices differ only in these two flags.
TSharedStyle TListSheets::CellStyle(THAlign alignment) const
{
    const bool horizontal = FSetup.Lines == TGridLines::Both || FSetup.Lines == TGridLines::Horizontal;
    const bool vertical = FSetup.Lines == TGridLines::Both || FSetup.Lines == TGridLines::Vertical;
    return std::make_shared<TItemStyle>(
        TItemStyle{.Text = {.Font = FSetup.Font, .HAlign = alignment, .VAlign = TVAlign::Center, .GapX = 4, .GapY = 3},
                   .Frame = {vertical, horizontal, vertical, horizontal, QColor(0xA0A0A0), 0.75}});
}

void TListSheets::MakeRoom(qreal height)
{
    // On a page without rows a turn would gain nothing and leave an empty page behind, so a row
    // that is too high for any page stays here.
    if (height > Room() && FTop > FFirstTop)
        TurnPage();
}

void TListSheets::TurnPage()
{
    const QMarginsF margins(ListPageMargin, ListPageMargin, ListPageMargin, ListPageMargin);
    // Adds one page for each step across. Items counts back from the end, so it now reaches the
    // new set, and a reference it gave earlier may no longer be valid.
    FPages.Pages.resize(FPages.Pages.size() + PagesAcross(), {.Paper = FPaper, .Margins = margins});
    FTop = ListPageMargin;
    AddTitle();
    AddCaptions();
    // Taken after title and captions, as this is where the first row of each page starts.
    FFirstTop = FTop;
}

void TListSheets::AddTitle()
{
    if (FSetup.Title.isEmpty())
        return;
    const auto style = std::make_shared<TItemStyle>(
        TItemStyle{.Text = {.Font = {.Name = FSetup.Font.Name, .Size = 14, .Bold = true}, .HAlign = THAlign::Center}});
    const qreal height = FMeasurer.NeededHeight(FSetup.Title, style->Text, Width());
    // The gap below the title is taken along with it but left out of the bounds. Without a title
    // neither uses any room.
    const QRectF bounds(ListPageMargin, Take(height + BelowTitle), Width(), height);
    for (int across = 0; across < PagesAcross(); ++across)
        Items(across).push_back({bounds, style, TTextItem{FSetup.Title}});
}

void TListSheets::AddCaptions()
{
    const auto styleOf = [this](THAlign alignment) {
        auto style = std::make_shared<TItemStyle>(*CellStyle(alignment));
        style->Text.Font.Bold = true;
        style->Fill = TFill::Plain(QColor(0xE0E0E0));
        return style;
    };
    const TSharedStyle left = styleOf(THAlign::Left);
    const TSharedStyle centered = styleOf(THAlign::Center);

    // All captions get the height of the tallest, so that the first row starts level on every page
    // across.
    qreal height = 0;
    for (const TPrintedColumn& place : FColumns)
        height =
            std::max(height, FMeasurer.NeededHeight(FList.Columns()[place.Column].Caption, left->Text, place.Width));
    const qreal top = Take(height);
    for (const TPrintedColumn& place : FColumns) {
        const TGridColumn& column = FList.Columns()[place.Column];
        Items(place.Across)
            .push_back({{place.Left, top, place.Width, height},
                        column.CenterCaption ? centered : left,
                        TTextItem{column.Caption}});
    }
}

TPreparedPages TListSheets::Finish() &&
{
    const QString printed = CellText(TColumnKind::DateTime, Now());
    const QString records = FSetup.RecordCount > 0 ? QObject::tr("%1 Records").arg(FSetup.RecordCount) : QString();
    const QRectF bounds(ListPageMargin, FBottom, Width(), FooterHeight);
    TStylePool styles;
    // Pages that lie side by side follow each other in the count: with two across, the second set
    // starts at page 3. The time is read once before the loop, so all footers agree.
    for (int number = 1; TPreparedPage & page : FPages.Pages) {
        const auto add = [&](THAlign alignment, const QString& text) {
            const TItemStyle style{.Text = {.Font = {.Name = FSetup.Font.Name, .Size = 8},
                                            .HAlign = alignment,
                                            .VAlign = TVAlign::Bottom}};
            page.Items.push_back({bounds, styles.Share(style), TTextItem{text}});
        };
        add(THAlign::Left, printed);
        add(THAlign::Center, records);
        add(THAlign::Right, QObject::tr("Page %1 of %2").arg(number++).arg(FPages.PageCount()));
    }
    return std::move(FPages);
}

} // namespace harbane::checkin
