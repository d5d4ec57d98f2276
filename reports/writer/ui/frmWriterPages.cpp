// The report writer's page tabs: which page each shows, choosing, dragging and renaming them, and the script's tab.

#include "common/ui/VXActions.h"
#include "reports/engine/template/uDotMatrix.h"
#include "reports/engine/template/uViews.h"
#include "reports/writer/script/ui/frmScriptArea.h"
#include "reports/writer/uDesignCommands.h"
#include "reports/writer/ui/frmEditPageName.h"
#include "reports/writer/ui/frmReportWriter.h"
#include "reports/writer/ui/frmWriterCommands.h"

#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>

namespace harbane::reports {

void TReportWriterWindow::ConnectTabs()
{
    // A click on the tab that looks chosen while the script is shown brings its page back too.
    connect(FTabs, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == FTabs->currentIndex() && FScriptShown && FTabs->tabData(index).value<void*>())
            emit FTabs->currentChanged(index);
    });
    connect(FTabs, &QTabBar::currentChanged, this, [this](int index) {
        if (FFillingTabs || index < 0)
            return;
        if (ScriptRuns()) {
            FillTabs(); // the page stays while a script runs
            return;
        }
        auto* page = static_cast<TPage*>(FTabs->tabData(index).value<void*>());
        if (!page) {
            ShowScript();
            return;
        }
        FScriptShown = false;
        FCentre->setCurrentWidget(FDesignArea);
        // Each page comes back scrolled as it was left.
        if (FDocument->Page())
            FScrollPositions[FDocument->Page()] = {FScroll->horizontalScrollBar()->value(),
                                                   FScroll->verticalScrollBar()->value()};
        FDocument->SetPage(page);
        const QPoint scrolled = FScrollPositions.value(page);
        FScroll->horizontalScrollBar()->setValue(scrolled.x());
        FScroll->verticalScrollBar()->setValue(scrolled.y());
        FollowState();
    });
    connect(FTabs, &QTabBar::customContextMenuRequested, this, &TReportWriterWindow::PageMenu);
    FTabs->installEventFilter(this);
}

void TReportWriterWindow::MoveDraggedTab()
{
    // A dragged tab has moved when the mouse lets go: the whole drag is one step. Tabs know their pages by identity,
    // so any tab can be dragged, and the script's tab stays first.
    int to = FTabs->currentIndex();
    auto* dragged = static_cast<TPage*>(FTabs->tabData(to).value<void*>());
    const auto pages = FDocument->Pages();
    const auto from = std::ranges::find(pages, dragged);
    const int scriptTabs = FSettings.ShowCodeTab ? 1 : 0;
    to -= scriptTabs;
    if (!dragged || to < 0 || to >= int(pages.size()) || from == pages.end() || *from == pages[size_t(to)]) {
        FillTabs();
        return;
    }
    RunAction(this, [&] { MovePage(*FDocument, *dragged, *pages[size_t(to)]); });
}

void TReportWriterWindow::ShowScript()
{
    FScriptShown = true;
    FCentre->setCurrentWidget(FScriptArea);
    FDocument->SetPage(nullptr);
    if (FSettings.ShowCodeTab) {
        FFillingTabs = true;
        FTabs->setCurrentIndex(0);
        FFillingTabs = false;
    }
    FollowState();
}

void TReportWriterWindow::FillTabs()
{
    FFillingTabs = true;
    while (FTabs->count() > 0)
        FTabs->removeTab(0);
    if (FSettings.ShowCodeTab) {
        const int index = FTabs->addTab(tr("Script"));
        FTabs->setTabData(index, QVariant::fromValue<void*>(nullptr));
        if (FScriptShown)
            FTabs->setCurrentIndex(index);
    }
    for (TPage* page : FDocument->Pages()) {
        // A sub-report's page is named after what prints it.
        const TSubreportView* printer = SubreportOf(FDocument->Report(), *page);
        const int index = FTabs->addTab(printer ? printer->Name : page->Name);
        FTabs->setTabData(index, QVariant::fromValue<void*>(page));
        if (page == FDocument->Page())
            FTabs->setCurrentIndex(index);
    }
    if (!FScriptShown && !FDocument->Page())
        FTabs->setCurrentIndex(-1);
    FFillingTabs = false;
    // A bar that is not shown yet keeps the height it had without tabs unless it is told otherwise.
    FTabs->updateGeometry();
    if (FDocument->Page()) {
        FScriptShown = false;
        FCentre->setCurrentWidget(FDesignArea);
        // Each kind of page has its own units.
        SetUnits(dynamic_cast<const TDotMatrixPage*>(FDocument->Page()) ? TDesignerUnits::Characters
                 : dynamic_cast<const TReportPage*>(FDocument->Page())  ? FSettings.Units
                                                                        : TDesignerUnits::Pixels);
    }
}

void TReportWriterWindow::PageMenu(const QPoint& at)
{
    const int index = FTabs->tabAt(at);
    if (index >= 0)
        FTabs->setCurrentIndex(index);
    QMenu menu(this);
    for (const char* name : {"NewPageCmd", "EditPageNameCMD", "DeletePageCmd", "PageSettingsCmd"})
        menu.addAction((*FCommands)[name]);
    menu.exec(FTabs->mapToGlobal(at));
}

void TReportWriterWindow::EditPageName()
{
    TPage* page = FDocument->Page();
    if (!page || !dynamic_cast<TReportPage*>(page) || SubreportOf(FDocument->Report(), *page))
        return;
    if (const std::optional<QString> name = AskPageName(page->Name, this))
        RenamePage(*FDocument, *page, *name);
}

} // namespace harbane::reports
