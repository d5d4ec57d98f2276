/*
 * Builds a stack of scrolling pages from the tile table: the main page first, then a detail page
 * for each of three places. The constructor creates the tiles before any page, because Group takes
 * them from FTiles. AddPage keeps each page's outer layout and its row of groups, so that
 * SizeTiles can adjust them all when the window changes size. Both ways of switching pages end in
 * FocusFirstTile, and a tile that gains the focus is scrolled into view.
 */
#include "checkin/app/ui/tiles/ciTileControl.h"

#include "checkin/app/ui/tiles/ciTile.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScroller>
#include <QToolButton>

namespace harbane::checkin {
namespace {

using enum TTilePlace;

constexpr int TileGap = 8;
constexpr int WideWindow = 1200;

struct TTileMetrics
{
    int TitleIndent;
    // Counted twice in the gap between two groups, once for each side.
    int GroupIndent;
    int HorizontalIndent;
    int TileSize; ///< a tile is one of these high and two wide
};

constexpr TTileMetrics Narrow{15, 3, 8, 110};
constexpr TTileMetrics Wide{40, 8, 30, 120};

QLabel* Heading(const QString& text, int pixels)
{
    QLabel* label = PlainLabel(text);
    QFont font = label->font();
    font.setPixelSize(pixels);
    label->setFont(font);
    return label;
}

} // namespace

TTileControl::TTileControl()
{
    for (const TTileInfo& info : TileTable()) {
        auto* tile = FTiles[info.ID] = new TTile(info);
        tile->setParent(this);
        // A hidden tile stays in FTiles, so Tile() still finds it, but Group gives it no place in
        // a grid. Left visible, it would lie loose on top of the pages.
        if (info.Hidden)
            tile->hide();
    }

    AddPage(Heading(tr("Harbane Check-In"), 32),
            {Group(CurrentSession, 4, true), Group(ManageEvents, 4, true), Group(ReportsAndOptions, 4, true)});

    for (const TTilePlace place : {CheckIn, CheckOut, Authorization}) {
        auto* back = new QToolButton;
        back->setText(tr("Back"));
        back->setIcon(Icon("arrow-left-circle"));
        back->setIconSize({40, 40});
        back->setAutoRaise(true);
        OnClick(back, [this] { ShowMainPage(); });
        FDetailPages[place] =
            AddPage(Row{back, Grow(Heading(TitleOf(place), 32))}.Spacing(12), {Group(place, 1, false)});
    }

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
        // The cast holds because AddPage puts nothing but scroll areas into the stack.
        if (qobject_cast<TTile*>(focused))
            static_cast<QScrollArea*>(currentWidget())->ensureWidgetVisible(focused);
    });
}

QWidget* TTileControl::AddPage(const TLayoutItem& heading, const QList<QLayout*>& groups)
{
    auto* groupRow = FGroupRows.emplaceBack(new QHBoxLayout);
    for (QLayout* group : groups)
        groupRow->addLayout(group);
    groupRow->addStretch();

    auto* content = new QWidget;
    // Spare height is shared one to three, which puts the content above the middle, while the
    // outer stretches centre it sideways.
    SetContent(content,
               Row{Stretch(), Column{Stretch(1), heading, groupRow, Stretch(3)}.Spacing(12), Stretch()}.Spacing(0));
    FPageLayouts += static_cast<QBoxLayout*>(content->layout());

    auto* page = new QScrollArea;
    page->setFrameShape(QFrame::NoFrame);
    // A scroll area accepts the focus by default and would then take the arrow keys itself.
    page->setFocusPolicy(Qt::NoFocus);
    page->setWidgetResizable(true);
    page->setWidget(content);
    // The window's gradient shows through.
    content->setAutoFillBackground(false);
    page->viewport()->setAutoFillBackground(false);
    QScroller::grabGesture(page->viewport(), QScroller::TouchGesture);
    addWidget(page);
    return page;
}

QLayout* TTileControl::Group(TTilePlace place, int rows, bool captioned)
{
    auto* grid = new QGridLayout;
    grid->setSpacing(TileGap);
    if (captioned)
        grid->addWidget(Heading(TitleOf(place), 16), 0, 0, 1, -1);

    int count = 0;
    for (const TTileInfo& info : TileTable()) {
        if (info.Place == place && !info.Hidden) {
            // Fills the grid column by column below row 0, which is kept for the caption. With
            // four rows the sixth tile has count 5 and lands in row 2, column 1; with one row all
            // tiles stand side by side.
            grid->addWidget(FTiles[info.ID], 1 + count % rows, count / rows);
            ++count;
        }
    }
    grid->setAlignment(Qt::AlignTop);
    return grid;
}

void TTileControl::ShowMainPage()
{
    setCurrentIndex(0);
    FocusFirstTile();
}

void TTileControl::ShowDetail(TTilePlace place)
{
    // Throws for a place that has no detail page.
    setCurrentWidget(FDetailPages.at(place));
    FocusFirstTile();
}

void TTileControl::FocusFirstTile()
{
    // The map is sorted by tile ID, so that order decides which tile is first. The page must
    // already have been switched: tiles on the other pages are then not visible to this control
    // and are passed over.
    const auto tiles = FTiles | std::views::values;
    const auto first =
        std::ranges::find_if(tiles, [this](TTile* tile) { return tile->isEnabled() && tile->isVisibleTo(this); });
    if (first != tiles.end())
        (*first)->setFocus();
    else
        setFocus();
}

void TTileControl::resizeEvent(QResizeEvent* event)
{
    QStackedWidget::resizeEvent(event);
    SizeTiles();
}

void TTileControl::SizeTiles()
{
    const TTileMetrics metrics = window()->width() < WideWindow ? Narrow : Wide;
    // The width covers two squares and the gap between them: 2 * 110 + 8 = 228 in a narrow window,
    // 2 * 120 + 8 = 248 in a wide one.
    for (const auto& [id, tile] : FTiles)
        tile->setFixedSize(2 * metrics.TileSize + TileGap, metrics.TileSize);
    for (QBoxLayout* page : FPageLayouts)
        page->setContentsMargins(metrics.HorizontalIndent, metrics.TitleIndent, metrics.HorizontalIndent, TileGap);
    // Comes to 2 * 8 + 2 * 3 = 22 when narrow and 2 * 8 + 2 * 8 = 32 when wide.
    for (QBoxLayout* groups : FGroupRows)
        groups->setSpacing(2 * TileGap + 2 * metrics.GroupIndent);
}

void TTileControl::keyPressEvent(QKeyEvent* event)
{
    // On the main page Escape goes to the base class, so that a parent widget can still receive
    // it.
    if (event->key() == Qt::Key_Escape && currentIndex() != 0)
        ShowMainPage();
    else
        QStackedWidget::keyPressEvent(event);
}

} // namespace harbane::checkin
