/*
 * Previews a list as pages and passes those same pages on to the printer, a PDF file or an e-mail.
 * The constructor builds the commands, lays out the list and shows the result. Any change to the
 * tag column or the grid lines goes through Rebuild, which lays everything out anew and then
 * updates the buttons and the page number. Moving between pages leads to the same update by way of
 * the preview's signal. The list is only referred to, so it must outlive the window.
 */
#include "checkin/frame/printing/ui/ciCompPrinterPreview.h"

#include "common/grid/ui/VXExportDialog.h"
#include "common/grid/ui/VXGrid.h"
#include "common/mail/TOLMEmailBuilder.h"
#include "common/system/VXFolders.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/forms/VXFormSize.h"
#include "reports/engine/export/uExport.h"
#include "reports/engine/ui/frmPrintDialog.h"
#include "reports/engine/ui/uPreviewControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

namespace harbane::checkin {

using reports::TZoomMode;

TFormCompPrinterPreview::TFormCompPrinterPreview(const TGridModel& list, TListPageSetup setup, const QString& fileTitle,
                                                 QWidget* owner)
    : TVXForm(owner),
      FList(list),
      FSetup(std::move(setup)),
      FFileTitle(fileTitle.isEmpty() ? tr("Harbane Report") : fileTitle),
      FPreview(Named<reports::TPreviewControl>("preview")),
      FToolBar(Named<QToolBar>("toolBar")),
      FStatus(Named<QLabel>("status"))
{
    setWindowTitle(tr("Print Preview"));
    SetDefaultSize(LargeWindowSize);
    FToolBar->setIconSize({32, 32});
    FToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Small enough for all the commands to fit on a narrow screen.
    QFont captions = font();
    captions.setPointSize(8);
    FToolBar->setFont(captions);
    FStatus->setMinimumWidth(150);
    FPreview->SetSmallestZoom(0.1);
    SetContent(Column{FToolBar, Grow(FPreview), Row{FStatus}.Margins({8, 4, 8, 4})}.Margins(0).Spacing(0));
    // Has to come after SetContent, because the menu bar is set on the layout, and before Rebuild,
    // because UpdateControls uses the commands.
    CreateCommands();
    SetKeyPreview([this](const QKeyEvent& key) { return HandleKey(key); });
    connect(FPreview, &reports::TPreviewControl::PageChanged, this, &TFormCompPrinterPreview::UpdateControls);

    Rebuild();
    FPreview->SetZoom(1);
    FPreview->setFocus();
}

void TFormCompPrinterPreview::setVisible(bool visible)
{
    // Read before the base class changes it. The size is loaded once when the window appears and
    // saved once when it goes, and a repeated call with the same value does neither.
    const bool changes = visible != isVisible();
    TVXForm::setVisible(visible);
    if (changes)
        LoadOrSaveFormSize(*this, MakerSettingsFolder() + "tolmCompPrinter.ini", true, true,
                           visible ? TSettingsAction::Load : TSettingsAction::Save);
}

// Adds the command at the end of the tool bar. The name goes to the button that the tool bar made
// for it, which is how AddMenuButton finds that button later.
QAction* TFormCompPrinterPreview::AddCommand(const QString& name, const QString& caption, const QString& icon,
                                             std::function<void()> action)
{
    QAction* command = FToolBar->addAction(Icon(icon), caption);
    FToolBar->widgetForAction(command)->setObjectName(name);
    OnClick(command, std::move(action));
    return command;
}

QAction* TFormCompPrinterPreview::AddMenuButton(const QString& name, const QString& caption, const QString& icon,
                                                QMenu* menu)
{
    return AddCommand(name, caption, icon, [this, name, menu] {
        // Looked up by name at each click, as the tool bar makes a new button when the action is
        // moved. If the button is hidden, for example on a tool bar that is too narrow, the menu
        // opens at the mouse pointer.
        const auto* button = FToolBar->findChild<QToolButton*>(name);
        menu->popup(button->isVisible() ? button->mapToGlobal(button->rect().bottomLeft()) : QCursor::pos());
    });
}

void TFormCompPrinterPreview::CreateCommands()
{
    auto* formats = Named<QMenu>("emailFormats", this);
    OnClick(formats->addAction(tr("PDF")), [this] { EmailAs(); });

    QAction* close = AddCommand("close", tr("&Close"), "x-circle", [this] { reject(); });
    QAction* print = AddCommand("print", tr("&Print"), "printer",
                                [this] { reports::PrintWithDialog(FPreview->Pages(), this, FPreview->PageNo()); });
    QAction* save = AddCommand("saveAs", tr("Sa&ve As"), "save", [this] { SaveAs(); });
    AddMenuButton("emailAs", tr("&Email As"), "envelope", formats);
    // OfferGridCommands inserts its buttons before this separator.
    FAfterGridCommands = FToolBar->addSeparator();
    FBackward = {AddCommand("first", tr("&First"), "chevron-bar-left", [this] { FPreview->First(); }),
                 AddCommand("previous", tr("Previous"), "chevron-left", [this] { FPreview->Prior(); })};
    FForward = {AddCommand("next", tr("Next"), "chevron-right", [this] { FPreview->Next(); }),
                AddCommand("last", tr("&Last"), "chevron-bar-right", [this] { FPreview->Last(); })};
    FToolBar->addSeparator();
    const auto fit = [this](TZoomMode mode) { return [this, mode] { FPreview->SetZoomMode(mode); }; };
    QAction* zoomOut = AddCommand("zoomOut", tr("Zoom &Out"), "zoom-out", [this] { ZoomBy(-10); });
    QAction* zoomIn = AddCommand("zoomIn", tr("Zoom &In"), "zoom-in", [this] { ZoomBy(10); });
    QAction* fitWidth = AddCommand("fitWidth", tr("Fit to Width"), "arrow-left-right", fit(TZoomMode::PageWidth));
    QAction* fitPage = AddCommand("fitPage", tr("Fit to Page"), "arrows-fullscreen", fit(TZoomMode::WholePage));
    FMultiPage = AddCommand("multiPage", tr("Multi-Page"), "layout-split", fit(TZoomMode::TwoPages));

    auto* menus = new QMenuBar;
    // The menus hold the same actions as the tool bar, so enabling or disabling a command takes
    // effect in both.
    menus->addMenu(tr("File"))->addActions({save, print, close});
    menus->addMenu(tr("Page"))->addActions(FBackward + FForward);
    menus->addMenu(tr("Zoom"))->addActions({zoomIn, zoomOut, fitPage, fitWidth, FMultiPage});
    layout()->setMenuBar(menus);
}

// The grid must be the one whose model is printed here, since Rebuild picks up the changed column
// from that model. It has to outlive the window, as the commands keep a reference to it, and the
// column index must be valid.
void TFormCompPrinterPreview::OfferGridCommands(TGrid& grid, int tagColumn)
{
    const auto tagsShown = [&grid, tagColumn] { return grid.Model().Columns()[tagColumn].Visible; };
    auto* tags = new QAction(this);
    // The caption names what the next click does, not the present state, so it is set again after
    // each change.
    const auto nameTags = [tags, tagsShown] {
        tags->setText(tagsShown() ? tr("Hide Tags") : tr("Show Tags"));
        tags->setIcon(Icon(tagsShown() ? "dash-square" : "check-square"));
    };
    nameTags();
    OnClick(tags, [=, this, &grid] {
        grid.Model().SetColumnVisible(tagColumn, !tagsShown());
        nameTags();
        Rebuild();
    });
    FToolBar->insertAction(FAfterGridCommands, tags);

    auto* choices = Named<QMenu>("gridLines", this);
    for (const auto& [caption, lines] : {std::pair(tr("Grid Lines Off"), TGridLines::None),
                                         {tr("Grid Lines On"), TGridLines::Both},
                                         {tr("Horizontal Lines"), TGridLines::Horizontal},
                                         {tr("Vertical Lines"), TGridLines::Vertical}}) {
        OnClick(choices->addAction(caption), [this, &grid, lines] {
            // One choice sets the lines for printing and for the grid itself, where they stay
            // after the preview closes.
            grid.SetGridLines(FSetup.Lines = lines);
            Rebuild();
        });
    }
    QAction* button = AddMenuButton("showGridLines", tr("Show Grid Lines"), "grid-3x3", choices);
    button->setToolTip(tr("No Grid Lines"));
    // AddMenuButton has put the action at the end, and this moves it in front of the separator.
    // The tool bar makes a new button for it, which needs the name again, or the click would not
    // find it.
    FToolBar->insertAction(FAfterGridCommands, button);
    FToolBar->widgetForAction(button)->setObjectName("showGridLines");
}

// Gives true for keys that are used up here. Control turns left and right into a jump to the first
// or last page, but makes no difference to the other keys.
bool TFormCompPrinterPreview::HandleKey(const QKeyEvent& key)
{
    // Menus are steered with the same keys.
    if (QApplication::activePopupWidget() || layout()->menuBar()->hasFocus())
        return false;
    const bool toTheEnd = key.modifiers().testFlag(Qt::ControlModifier);
    switch (key.key()) {
    case Qt::Key_Left:
        toTheEnd ? FPreview->First() : FPreview->Prior();
        return true;
    case Qt::Key_Right:
        toTheEnd ? FPreview->Last() : FPreview->Next();
        return true;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        FPreview->Prior();
        return true;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        FPreview->Next();
        return true;
    case Qt::Key_Home:
        FPreview->First();
        return true;
    case Qt::Key_End:
        FPreview->Last();
        return true;
    default:
        return false;
    }
}

void TFormCompPrinterPreview::Rebuild()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Brings the cursor back even when the layout throws.
    const auto restore = qScopeGuard(&QGuiApplication::restoreOverrideCursor);
    FPreview->SetPages(PrepareListPages(FList, FSetup));
    UpdateControls();
}

// On page 1 of 3 only the backward commands are off; on a single page the forward ones and
// Multi-Page are off too.
void TFormCompPrinterPreview::UpdateControls()
{
    for (QAction* command : std::as_const(FBackward))
        command->setEnabled(FPreview->PageNo() > 1);
    for (QAction* command : std::as_const(FForward))
        command->setEnabled(FPreview->PageNo() < FPreview->PageCount());
    FMultiPage->setEnabled(FPreview->PageCount() > 1);
    FStatus->setText(tr("Page %1 of %2").arg(FPreview->PageNo()).arg(FPreview->PageCount()));
}

void TFormCompPrinterPreview::ZoomBy(int percent)
{
    // Rounds to a whole percent first, so that steps stay even after a fitted zoom: 0.8734 counts
    // as 87 and becomes 0.97 with one step in.
    FPreview->SetZoom((qRound(FPreview->Zoom() * 100) + percent) / 100.0);
}

// Writes the pages that the preview holds, without a new layout, so the file matches what is
// shown.
void TFormCompPrinterPreview::WritePdf(const QString& fileName) const
{
    reports::Export(FPreview->Pages(), reports::TExportFormat::Pdf,
                    {.FileName = fileName, .Info = {.Title = FSetup.Title}});
}

void TFormCompPrinterPreview::SaveAs()
{
    const TSaveFormat pdf{tr("PDF (*.pdf)"), ".pdf", [this](const QString& fileName) { WritePdf(fileName); }};
    // Only the PDF comes from the pages. The other formats are made from the list itself.
    SaveWithDialog(QList{pdf} + GridSaveFormats(FList), FFileTitle, this);
}

void TFormCompPrinterPreview::EmailAs()
{
    // An earlier list of the same name may still be waiting to be sent.
    QTemporaryDir folder(TempFolder() + "list-XXXXXX");
    if (!folder.isValid())
        throw EFileError(tr("The file could not be saved.") + ' ' + folder.errorString());
    // A slash would be taken for a folder: "Ages 9/10" becomes "Ages 9-10.pdf". The replacement
    // works on a copy, as it would otherwise change the title itself.
    const QString fileName = folder.filePath(QString(FFileTitle).replace('/', '-') + ".pdf");
    WritePdf(fileName);
    // Only now, so that a failed export still removes the folder. After that the file has to stay,
    // because the e-mail program may read it after this returns.
    folder.setAutoRemove(false);
    if (!OpenEmailClient({}, {}, {}, {}, {}, fileName))
        throw EError(tr("The e-mail program could not be started."));
}

} // namespace harbane::checkin
