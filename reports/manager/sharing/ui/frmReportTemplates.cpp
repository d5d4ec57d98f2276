/*
 * Searches the online service for shared reports, shows the finds as a grid of tiles, and
 * downloads the one that the user picks. A search runs from Search through StartSearch to the
 * service, and its answer comes back to Receive, which rebuilds the tiles and closes the wait box.
 * Each search has a number, and only the answer to the latest one is used. A click on a tile opens
 * the details dialog, and only its Download button leads on to the import into the catalogue. The
 * tiles are placed by hand, so the grid is laid out again whenever its room changes.
 */
#include "reports/manager/sharing/ui/frmReportTemplates.h"

#include "common/ui/VXActions.h"
#include "common/ui/VXLayout.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/dialogs/VXWait.h"
#include "reports/manager/sharing/uReportPackage.h"
#include "reports/manager/sharing/uShareReport.h"
#include "reports/manager/sharing/ui/VXRating.h"
#include "reports/manager/sharing/ui/VXSharedReportPreview.h"
#include "reports/manager/uReportCatalogue.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace harbane::reports {

TFormReportTemplates::TFormReportTemplates(TSharedReportsContext context, int categoryID, QWidget* owner)
    : TVXForm(owner),
      FContext(std::move(context)),
      FSearchBy(Named<QComboBox>("cbSearchBy")),
      FSearchText(Named<QLineEdit>("edSearchText")),
      FCategory(Named<QComboBox>("cbCategory")),
      FPanelRating(Named<QWidget>("panelRating")),
      FRating(Named<TVXRatingCtrl>("edRating")),
      FSearchRow(new QWidget),
      FScrollBox(Named<QScrollArea>("scrollBoxPreview")),
      FPanelPreviews(Named<QWidget>("panelPreviews")),
      FStatus(PlainLabel())
{
    setWindowTitle(tr("Shared Reports"));
    auto* title = PlainLabel(tr("Harbane Shared Reports"));
    QFont large = title->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    large.setBold(true);
    title->setFont(large);

    // Search casts the index of these entries to TReportSearch, and ShowSearchControl picks the
    // input by the same index, so their order must stay in step with both.
    FSearchBy->addItems({tr("Category"), tr("Name and Description"), tr("Keywords"), tr("User Rating")});
    FSearchBy->setAccessibleName(tr("Search by:"));
    FSearchText->setPlaceholderText(tr("Search for online templates"));
    FSearchText->setAccessibleName(tr("Search For:"));
    FCategory->setPlaceholderText(tr("View Templates by Category"));
    FCategory->setAccessibleName(tr("Category"));
    // The names of all categories are kept, but only shareable ones are offered. A window opened
    // for another category can then still name it in the details.
    for (const TReportCategory& category : FContext.Catalogue.LoadReportCategories({})) {
        FCategoryNames.insert(category.CategoryID, category.CategoryName);
        if (category.Shareable)
            FCategory->addItem(category.CategoryName, category.CategoryID);
    }
    FCategory->setCurrentIndex(-1);
    FRating->SetAllowUserUpdate(true);
    auto* search = Named<QPushButton>("Search", tr("Search"));

    harbane::SetContent(FPanelRating, Row{tr("At least"), FRating, tr("Stars"), Stretch()}.Margins(0));
    harbane::SetContent(FSearchRow, Row{Grow(FSearchText), search}.Margins(0));
    FScrollBox->setWidget(FPanelPreviews);
    // LayOutTiles gives the panel its size; a resizable scroll area would set its own instead.
    FScrollBox->setWidgetResizable(false);
    FScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FScrollBox->setBackgroundRole(QPalette::Base);
    FStatus->setObjectName("status");

    SetContent(Column{
        title,
        FormRows{{tr("Search by:"), FSearchBy}, {tr("Search For:"), Column{FSearchRow, FCategory, FPanelRating}}},
        Grow(FScrollBox),
        FStatus,
    });
    SetDefaultSize({820, 640});
    // Called here because the signal connected below comes only with a later change of the entry.
    ShowSearchControl();

    connect(FSearchBy, &QComboBox::currentIndexChanged, this, [this] { ShowSearchControl(); });
    // Unlike currentIndexChanged, activated comes only from a choice by the user, so setting the
    // index in code starts no search.
    connect(FCategory, &QComboBox::activated, this, [this] { RunAction(this, [this] { Search(); }); });
    connect(FSearchText, &QLineEdit::returnPressed, this, [this] { RunAction(this, [this] { Search(); }); });
    connect(FRating, &TVXRatingCtrl::Clicked, this, [this] { RunAction(this, [this] { Search(); }); });
    OnClick(search, [this] { Search(); });
    // A reply after the window has closed goes nowhere, since the window is the connection's context.
    connect(&FContext.API, &TReportsAPI::ReportData, this, &TFormReportTemplates::Receive);
    // On the application and not on one widget, because the wheel should scroll the tiles wherever
    // in this window the mouse is. The filter therefore sees the events of all other windows too
    // and has to sort them out.
    qApp->installEventFilter(this);

    if (categoryID != 0) {
        const int index = FCategory->findData(categoryID);
        FCategory->setCurrentIndex(std::max(index, 0));
        // Queued, so that the wait box and any message come only after the constructor has
        // returned and the event loop runs.
        QMetaObject::invokeMethod(
            this, [this, categoryID] { StartSearch(TReportSearch::Category, QString::number(categoryID)); },
            Qt::QueuedConnection);
    }
}

TFormReportTemplates::~TFormReportTemplates()
{
    // Covers a window that is destroyed while a search is running, since no answer will reach it
    // to close the wait box.
    EndWait();
}

// Shows the one input that fits the chosen kind of search: 0 is the category list, 1 and 2 share
// the text field, and 3 is the stars. Going back to the category list clears its choice.
void TFormReportTemplates::ShowSearchControl()
{
    const int type = FSearchBy->currentIndex();
    FSearchRow->setVisible(type == 1 || type == 2);
    FCategory->setVisible(type == 0);
    FPanelRating->setVisible(type == 3);
    if (type == 0)
        FCategory->setCurrentIndex(-1);
}

void TFormReportTemplates::Search()
{
    // The index of the entry is the value of the enum, as the constructor sets up the list.
    const auto type = TReportSearch(FSearchBy->currentIndex());
    QString text;
    switch (type) {
    case TReportSearch::Category:
        text = FCategory->currentIndex() < 0 ? QString() : FCategory->currentData().toString();
        break;
    case TReportSearch::NameAndDescription:
    case TReportSearch::Keywords:
        text = FSearchText->text().trimmed();
        break;
    case TReportSearch::Rating:
        // Zero stars gives the text "0", which is not empty, so it passes the check below and
        // searches with no minimum.
        text = QString::number(FRating->Rating());
        break;
    }
    // Either no category is chosen or the search text holds nothing but spaces.
    if (text.isEmpty()) {
        TaskMessage(tr("Blank Search"), tr("Please enter a search term or choose a category to search."), {}, {},
                    TTaskDialogIcon::tiInformation, this);
        return;
    }
    StartSearch(type, text);
}

// Starts a search by a kind and its value, from the search row or for the category that the window
// was opened with. It returns at once; the answer arrives in Receive.
void TFormReportTemplates::StartSearch(TReportSearch type, const QString& text)
{
    if (!FContext.API.IsSetUp()) {
        TaskMessage(tr("Shared Reports"), SharingNotSetUpMessage(), {}, {}, TTaskDialogIcon::tiInformation, this);
        return;
    }
    if (type == TReportSearch::Category) {
        // With its signal on, the change of index would run ShowSearchControl, which clears the
        // chosen category. Since that is skipped, the lines below switch the inputs themselves.
        FSearchBy->blockSignals(true);
        FSearchBy->setCurrentIndex(0);
        FSearchBy->blockSignals(false);
        FSearchRow->hide();
        FPanelRating->hide();
        FCategory->show();
    }
    // By the id searched: a category that is not shareable is not in the list.
    FSearchedCategory = type == TReportSearch::Category ? FCategoryNames.value(text.toInt()) : QString();
    // Marks the wait box as put up by this window, so that EndWait knows to take it down.
    FSearching = true;
    FContext.Wait.ShowWait({.Caption = tr("Please Wait"),
                            .TextLine1 = tr("Searching for matching reports based on your selection."),
                            .CenterOn = this,
                            .ParentForm = this,
                            .BarStyle = TWaitBarStyle::Marquee});
    // Receive compares each answer with this number, so a slow answer to an earlier search cannot
    // replace the newer finds.
    FLatestSearch = FContext.API.GetReports(type, text);
}

// Hides the wait box only if a search here has shown it, so it may be called again and again: by
// the answer, by hiding the window and by the destructor.
void TFormReportTemplates::EndWait()
{
    if (FSearching)
        FContext.Wait.Hide();
    FSearching = false;
}

void TFormReportTemplates::Receive(int search, const TReportsReply& reply)
{
    if (search != FLatestSearch)
        return;
    const TReportSearchResult result = ReadSearchReply(reply);
    FReports = result.Reports;
    ShowTiles();
    // Before the messages below, which would otherwise wait for the user with the wait box still
    // up.
    EndWait();
    if (result.Outcome == TReportSearchResult::TOutcome::Unreachable)
        TaskMessage(tr("Shared Reports"), tr("The shared reports could not be reached. Please try again later."), {},
                    {}, TTaskDialogIcon::tiWarning, this);
    else if (result.Outcome == TReportSearchResult::TOutcome::NotFound)
        TaskMessage(tr("Reports Not Found"), tr("There were not any reports found that match your search."), {}, {},
                    TTaskDialogIcon::tiInformation, this);
}

void TFormReportTemplates::ShowTiles()
{
    // The old tiles are deleted at once, which also aborts their picture requests; the list is
    // cleared next because its pointers are dead.
    qDeleteAll(FTiles);
    FTiles.clear();
    for (const TSharedReport& report : FReports) {
        // All tiles fetch through the same network manager, which has to outlive them.
        auto* tile = new TVXReportPreviewCtrl(FPictures, FPanelPreviews);
        tile->setObjectName("tile");
        tile->SetImageBucket(FContext.PictureBase);
        tile->SetShowRating(true);
        tile->SetShowDownloadCount(true);
        tile->SetReportID(report.ReportID);
        tile->SetRating(report.Stars);
        tile->SetReportGUID(report.ReportGUID);
        tile->SetFooterText(report.ReportName);
        tile->SetDownloadCount(report.DownloadCount);
        // A tooltip without a tag would be guessed at; as a paragraph, the escaped name shows as it stands.
        tile->setToolTip(QStringLiteral("<p style='white-space:pre'>%1</p>").arg(report.ReportName.toHtmlEscaped()));
        // The report is captured by value, because a later search replaces FReports while the
        // details of this one may still be open.
        connect(tile, &TVXReportPreviewCtrl::Clicked, this,
                [this, report] { RunAction(this, [this, report] { OpenDetails(report); }); });
        // A child added to a parent that is already visible stays hidden until it is shown.
        tile->show();
        FTiles += tile;
    }
    FStatus->setText(tr("%1 Reports Found").arg(FReports.size()));
    LayOutTiles();
}

// Fills rows from the left with as many tiles as fit the view. With a width of 780 and tiles of
// 176, four take 704 and a fifth would need 880, so a row holds four; the tile with index 5 lands
// at (176, 266).
void TFormReportTemplates::LayOutTiles()
{
    const int width = FScrollBox->viewport()->width();
    int perRow = 0;
    for (int used = 0; perRow < FTiles.size() && used + FTiles[perRow]->width() <= width; ++perRow)
        used += FTiles[perRow]->width();
    // A view narrower than one tile still gets one per row, and with no tiles this keeps the
    // divisions below from dividing by zero.
    perRow = std::max(perRow, 1);
    QPoint at;
    for (int index = 0; index < FTiles.size(); ++index) {
        if (index % perRow == 0 && index > 0)
            at = {0, at.y() + FTiles[index - 1]->height()};
        FTiles[index]->move(at);
        at.rx() += FTiles[index]->width();
    }
    // Whole rows of tiles and one row more, as the browser has always made the panel.
    const int height = FTiles.isEmpty() ? 0 : (int(FTiles.size()) / perRow + 1) * FTiles[0]->height();
    FPanelPreviews->resize(width, height);
}

void TFormReportTemplates::resizeEvent(QResizeEvent* event)
{
    TVXForm::resizeEvent(event);
    LayOutTiles();
}

void TFormReportTemplates::hideEvent(QHideEvent* event)
{
    // Closing the window during a search must not leave the wait box behind.
    EndWait();
    TVXForm::hideEvent(event);
}

bool TFormReportTemplates::eventFilter(QObject* watched, QEvent* event)
{
    // The scroll bar that comes and goes changes the room for the tiles.
    if (watched == FScrollBox->viewport() && event->type() == QEvent::Resize)
        LayOutTiles();
    // Only wheel events for widgets of this window are taken. The open list of a combo box is a
    // window of its own and keeps its wheel.
    if (event->type() != QEvent::Wheel || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
        return TVXForm::eventFilter(watched, event);
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    // Ten pixels a line, as many times as the system scrolls lines at a notch.
    const int lines = QApplication::wheelScrollLines();
    QScrollBar* bar = FScrollBox->verticalScrollBar();
    // Only the direction of the turn counts, not its size: at 3 lines a notch each event moves 10
    // * 3 * 3 = 90 pixels. The scroll bar holds the value within its range.
    bar->setValue(bar->value() + (delta > 0 ? -1 : 1) * 10 * lines * lines);
    // Swallowed, so that a combo box under the mouse does not change its entry as well.
    return true;
}

void TFormReportTemplates::OpenDetails(const TSharedReport& report)
{
    // Closing the details without Download ends here, with nothing fetched or counted.
    if (!ShowSharedReportDetails(report, FSearchedCategory, FContext.PictureBase, this))
        return;
    const TDownloadOutcome outcome = DownloadUserReport(FContext.Catalogue, FContext.Data, report.ReportGUID,
                                                        FContext.DownloadFolder, FContext.UserID);
    // Only a report that really came into the catalogue raises the count at the service; the user
    // is told the outcome in each case.
    if (outcome.Result == TImportResult::Imported)
        FContext.API.SetDownloadCount(report.ReportID);
    TaskMessage(outcome.Title, outcome.Instruction, {}, {},
                outcome.Result == TImportResult::Invalid ? TTaskDialogIcon::tiWarning : TTaskDialogIcon::tiInformation,
                this);
}

// Shows one report with its picture and texts, and returns true only when the user pressed
// Download. The download itself is left to the caller. An empty category name hides the lines
// about the category.
bool ShowSharedReportDetails(const TSharedReport& report, const QString& categoryName, const QString& pictureBase,
                             QWidget* owner)
{
    // Before the dialog, so that it outlives the picture's request.
    QNetworkAccessManager http;
    TVXForm dialog(owner);
    dialog.setWindowTitle(report.ReportName);
    auto* name = PlainLabel(report.ReportName);
    name->setObjectName("lbTitle");
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    const auto wrapped = [](const QString& text, const QString& objectName) {
        QLabel* label = PlainLabel(text);
        label->setObjectName(objectName);
        label->setWordWrap(true);
        return label;
    };
    // User updates are off by default, so these stars only show the rating and take no clicks.
    auto* stars = Named<TVXRatingCtrl>("ratingctrl");
    stars->SetRating(report.Stars);
    // A text of any other form gives an invalid date, and the label for it then stays empty.
    const QDateTime shared = QDateTime::fromString(report.UploadDate, "yyyy-MM-dd hh:mm:ss");
    auto* picture = new TVXReportPreviewCtrl(http);
    picture->setObjectName("imgpreview");
    picture->SetImageBucket(pictureBase);
    picture->SetReportGUID(report.ReportGUID);
    picture->SetFooterText(report.ReportName);
    // A click on this picture does nothing, so it should not light up like the tiles of the
    // browser.
    picture->SetAllowHover(false);
    picture->SetUnavailableText(QObject::tr("Image Preview not Available"));
    auto* download = Named<QPushButton>("Download", QObject::tr("Download Report"));
    download->setDefault(true);

    QWidget* category = new QWidget;
    // Only a search by category says where the report will go; after any other search nobody knows.
    harbane::SetContent(
        category, Column{QObject::tr("Category:"), wrapped(categoryName, "lbCategory"),
                         wrapped(QObject::tr("This report will be downloaded to the %1 category.").arg(categoryName),
                                 "lbCatInfo")}
                      .Margins(0));
    category->setVisible(!categoryName.isEmpty());
    dialog.SetContent(Row{
        Column{
            name,
            QObject::tr("Description:"),
            wrapped(report.ReportDesc, "lbDescription"),
            category,
            QObject::tr("Keywords:"),
            wrapped(report.Keywords, "lbKeywords"),
            wrapped(shared.isValid() ? QObject::tr("Shared on %1").arg(shared.toString("M/d/yyyy")) : QString(),
                    "lbSharedDate"),
            wrapped(QObject::tr("Downloads: %1").arg(report.DownloadCount), "lbDownloadCount"),
            stars,
            Stretch(),
            Buttons{download},
        },
        Align(picture, Qt::AlignTop),
    });
    dialog.SetDefaultSize({560, 340});
    dialog.SetCenterForm(true);
    // Capturing the local dialog by reference holds because ShowModal returns before it goes out
    // of scope.
    OnClick(download, [&dialog] { dialog.accept(); });
    return dialog.ShowModal() == mrOk;
}

} // namespace harbane::reports
