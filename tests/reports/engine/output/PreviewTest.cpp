/*
 * Drives the preview control by commands, scroll bars, wheel and clicks, and checks the page
 * number it reports, where pages lie in the view and how they look. The fixture begins with a
 * visible window and a thousand numbered pages, which some tests replace. Page numbers start at 1,
 * and 0 stands for having no pages.
 */
#include "reports/engine/ui/uPreviewControl.h"
#include "tests/reports/engine/output/SamplePages.h"
#include "tests/support/ui/TestWindows.h"

#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

namespace harbane::reports {
namespace {

using namespace test;

class Preview : public testing::Test
{
protected:
    Preview()
    {
        Control.resize(900, 600);
        Control.show();
        Control.SetPages(NumberedPages(1000));
    }

    // PageRect is in viewport coordinates, so it can be compared with the viewport's own
    // rectangle.
    bool ShowsWhole(int pageNo) const { return View.viewport()->rect().contains(View.PageRect(pageNo)); }

    TPreviewControl Control;
    // Refers to a child of Control, so Control must be declared, and thereby built, first.
    TPageView& View = Find<TPageView>(Control, "pages");
};

TEST_F(Preview, PagesByCommandAndByScrollingAndTellsEachChange)
{
    QList<int> told;
    QObject::connect(&Control, &TPreviewControl::PageChanged, [&](int pageNo) { told.append(pageNo); });
    Control.Prior();
    Control.Next();
    Control.SetPageNo(5000);
    Control.SetPageNo(500);
    Control.ScrollByWheel(-120 * 12);
    View.verticalScrollBar()->setValue(0);
    // Prior on page 1 tells nothing, 5000 is cut to the last page, and twelve wheel steps of 120
    // lead from 500 to 501.
    EXPECT_EQ(told, QList<int>({2, 1000, 500, 501, 1}));

    Control.Last();
    Control.SetPages({});
    Control.Next();
    EXPECT_EQ(Control.PageNo(), 0);
    EXPECT_EQ(told.last(), 0);
}

TEST_F(Preview, ZoomingKeepsThePageInViewAndStaysWithinItsLimits)
{
    Control.SetPageNo(700);
    Control.SetZoom(0.05);
    EXPECT_EQ(Control.Zoom(), 0.25);
    Control.SetSmallestZoom(0.1);
    Control.SetZoom(0.05);
    EXPECT_EQ(Control.Zoom(), 0.1);
    Control.SetZoom(9);
    EXPECT_EQ(Control.Zoom(), 4);
    // 14 is the margin above a page; it shows page 700 still at the top after four zoom changes.
    EXPECT_NEAR(View.PageRect(700).top(), 14, 2);

    Control.SetZoomMode(TZoomMode::PageWidth);
    // Resizing after the mode is set makes the control fit the width anew, less a margin of 14 on
    // both sides.
    Control.resize(700, 600);
    EXPECT_NEAR(View.PageRect(700).width(), View.viewport()->width() - 28, 1);
    EXPECT_EQ(View.horizontalScrollBar()->maximum(), 0);

    Control.SetZoomMode(TZoomMode::WholePage);
    EXPECT_TRUE(ShowsWhole(700));
    Control.SetZoomMode(TZoomMode::TwoPages);
    // Pages pair up as odd and even, so 700 stands beside 699 and stays the current page.
    EXPECT_TRUE(ShowsWhole(699) && ShowsWhole(700));
    EXPECT_EQ(View.PageRect(699).top(), View.PageRect(700).top());
    EXPECT_EQ(Control.PageNo(), 700);
}

TEST_F(Preview, ShowsThePageAsThePainterRendersIt)
{
    Control.SetBackColor(Qt::green);
    Control.SetActiveFrameColor(Qt::red);
    Control.SetPageNo(1000);
    // QImage compares equal only if the formats match, hence the conversion.
    const QImage shown = View.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint corner = View.PageRect(1000).topLeft();

    const QRect text(90, 90, 100, 30);
    EXPECT_TRUE(shown.copy(text.translated(corner))
                == TPagePainter().RenderPage(Control.Pages().Pages[999]).copy(text));
    EXPECT_EQ(shown.pixelColor(corner - QPoint(1, 1)), Qt::red);
    EXPECT_EQ(shown.pixelColor(0, 0), Qt::green);
}

TEST_F(Preview, ThumbnailsAndOutlineLeadToTheirPages)
{
    auto& outline = Find<QTreeWidget>(Control, "outline");
    EXPECT_FALSE(outline.isVisible());
    TPreparedPages pages = NumberedPages(40);
    // The numbers are level, page index from 0 and distance down the page: Youth is on page 30,
    // 300 units down, which puts the page's top near -300.
    pages.Outline = {{"Nursery", 0, 0}, {"Infants", 1, 2}, {"Youth", 0, 29, 300}};
    Control.SetPages(std::move(pages));
    Control.SetThumbnailsVisible(true);
    QCoreApplication::processEvents();

    ASSERT_EQ(outline.topLevelItemCount(), 2);
    QTest::mouseClick(outline.viewport(), Qt::LeftButton, {}, outline.visualItemRect(outline.topLevelItem(1)).center());
    EXPECT_EQ(Control.PageNo(), 30);
    EXPECT_NEAR(View.PageRect(30).top(), -300, 20);

    auto& thumbnails = Find<TPageView>(Control, "thumbnails");
    QTest::mouseClick(thumbnails.viewport(), Qt::LeftButton, {}, thumbnails.PageRect(31).center());
    EXPECT_EQ(Control.PageNo(), 31);
}

} // namespace
} // namespace harbane::reports
