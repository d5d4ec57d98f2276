/*
 * Joins outline, thumbnails and page view around one shared set of pages. The page view holds the
 * current page and the zoom; the thumbnails follow its PageChanged, and a click on a thumbnail or
 * an outline entry moves it in turn. SetPages replaces the pages for all three together, and the
 * outline items store indexes into them.
 */
#include "reports/engine/ui/uPreviewControl.h"

#include "common/ui/VXLayout.h"

#include <QApplication>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeWidget>

namespace harbane::reports {

TPreviewControl::TPreviewControl(QWidget* parent)
    : QWidget(parent),
      FOutline(Named<QTreeWidget>("outline")),
      FThumbnails(Named<TPageView>("thumbnails", TPageView::TKind::Thumbnails)),
      FView(Named<TPageView>("pages", TPageView::TKind::Pages))
{
    FOutline->setAccessibleName(tr("Outline"));
    FOutline->setHeaderHidden(true);
    FOutline->setUniformRowHeights(true);
    FOutline->setFrameShape(QFrame::NoFrame);
    FThumbnails->setAccessibleName(tr("Thumbnails"));
    FThumbnails->setMinimumWidth(100);
    FView->setAccessibleName(tr("Pages"));
    setFocusProxy(FView);

    auto* splitter = new QSplitter;
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(FOutline);
    splitter->addWidget(FThumbnails);
    splitter->addWidget(FView);
    splitter->setStretchFactor(2, 1);
    splitter->setSizes({190, 160, 400});
    SetContent(this, Row{splitter}.Margins(0));
    FOutline->hide();
    FThumbnails->hide();

    connect(FView, &TPageView::ZoomChanged, this, &TPreviewControl::ZoomChanged);
    connect(FView, &TPageView::PageChanged, this, [this](int pageNo) {
        FThumbnails->GoTo(pageNo);
        emit PageChanged(pageNo);
    });
    connect(FThumbnails, &TPageView::PageChanged, this, [this](int pageNo) {
        // The thumbnails also report the page that the view has just sent them to; the comparison
        // ends that circle.
        if (pageNo != PageNo())
            SetPageNo(pageNo);
    });
    const auto follow = [this](const QTreeWidgetItem* item) {
        const TOutlineEntry& entry = FPages->Outline[item->data(0, Qt::UserRole).toInt()];
        // PageIndex counts from 0, GoTo from 1. An entry beyond the end lands on the last page:
        // index 9 of 5 pages becomes 6, which GoTo limits to 5.
        FView->GoTo(std::min(entry.PageIndex, PageCount()) + 1, entry.Top);
    };
    connect(FOutline, &QTreeWidget::itemClicked, this, follow);
    connect(FOutline, &QTreeWidget::itemActivated, this, follow);
}

void TPreviewControl::SetPages(TPreparedPages pages)
{
    FPages = std::make_shared<const TPreparedPages>(std::move(pages));
    FillOutline();
    {
        // The page view still has the old pages here and would be moved by the thumbnails' signal.
        // Its own SetPages below brings both to the same page.
        const QSignalBlocker quiet(FThumbnails);
        FThumbnails->SetPages(FPages);
    }
    FView->SetPages(FPages);
}

void TPreviewControl::FillOutline()
{
    constexpr qsizetype DeepestLevel = 32;
    FOutline->clear();
    QList<QTreeWidgetItem*> roots;
    QList<std::pair<int, QTreeWidgetItem*>> parents;
    for (int index = 0; const TOutlineEntry& entry : FPages->Outline) {
        // `parents` is the path to the entry added last. Levels may skip: 0, 2, 1 puts both later
        // entries under the first. The size limit keeps the tree at 32 levels, and deeper entries
        // become siblings there.
        while (!parents.isEmpty() && (parents.last().first >= entry.Level || parents.size() >= DeepestLevel))
            parents.removeLast();
        auto* item =
            new QTreeWidgetItem(parents.isEmpty() ? nullptr : parents.last().second, {entry.Text.simplified()});
        // The position in Outline, by which a click finds its entry again.
        item->setData(0, Qt::UserRole, index++);
        if (parents.isEmpty())
            roots.append(item);
        parents.append({entry.Level, item});
    }
    FOutline->addTopLevelItems(roots);
    FOutline->setHidden(roots.isEmpty());
}

void TPreviewControl::SetZoom(qreal zoom)
{
    // The smallest zoom must not exceed LargestZoom, as std::clamp requires. Fitting modes do not
    // pass through here and may go below it.
    FView->SetZoom(TZoomMode::Fixed, std::clamp(zoom, FSmallestZoom, LargestZoom));
}

void TPreviewControl::ScrollByWheel(int delta)
{
    QScrollBar& bar = *FView->verticalScrollBar();
    // With 3 lines per notch and a step of 32, a delta of 120 moves up by 96. Dividing last lets
    // the small deltas of fine wheels count.
    bar.setValue(bar.value() - delta * QApplication::wheelScrollLines() * bar.singleStep() / 120);
}

void TPreviewControl::SetThumbnailsVisible(bool visible)
{
    FThumbnails->setVisible(visible);
    // Brings the current page into view among the thumbnails.
    FThumbnails->GoTo(PageNo());
}

void TPreviewControl::SetColor(QColor TPageView::TColors::*which, const QColor& color)
{
    // Starts from the page view's colours, so both views end up with the same set.
    TPageView::TColors colors = FView->Colors();
    colors.*which = color;
    FView->SetColors(colors);
    FThumbnails->SetColors(colors);
}

} // namespace harbane::reports
