#pragma once

#include "common/ui/forms/VXForm.h"
#include "reports/manager/sharing/uReportsAPI.h"

#include <QHash>
#include <QNetworkAccessManager>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace harbane {
class TVXData;
class TWaitSystem;
} // namespace harbane

namespace harbane::reports {

class TReportCatalogue;
class TVXRatingCtrl;
class TVXReportPreviewCtrl;

/// What the browser needs of the manager.
struct TSharedReportsContext
{
    TReportsAPI& API;
    TReportCatalogue& Catalogue;
    TVXData& Data;
    QString UserID;
    /// Where packages are fetched to; they are removed again.
    QString DownloadFolder;
    /// The public address of the pictures, ending in a slash.
    QString PictureBase;
    /// Shown while a search is under way.
    TWaitSystem& Wait;
};

/// Finds shared reports by category, name and description, keywords or rating, shows them as tiles, and downloads
/// one into the catalogue from its detail view.
class TFormReportTemplates : public TVXForm
{
    Q_OBJECT

public:
    /// With a `categoryID`, that category is searched at once.
    TFormReportTemplates(TSharedReportsContext context, int categoryID, QWidget* owner);
    ~TFormReportTemplates() override;

    /// Starts a search with what the controls say; a blank one is refused with a message.
    void Search();
    int ReportCount() const { return int(FReports.size()); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    /// Takes the wheel from every control of the browser, so that it always scrolls the tiles.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowSearchControl();
    void StartSearch(TReportSearch type, const QString& text);
    void Receive(int search, const TReportsReply& reply);
    void ShowTiles();
    void LayOutTiles();
    void OpenDetails(const TSharedReport& report);
    void EndWait();

    TSharedReportsContext FContext;
    QComboBox* FSearchBy;
    QLineEdit* FSearchText;
    QComboBox* FCategory;
    QWidget* FPanelRating;
    TVXRatingCtrl* FRating;
    QWidget* FSearchRow;
    QScrollArea* FScrollBox;
    QWidget* FPanelPreviews;
    QLabel* FStatus;
    QNetworkAccessManager FPictures;
    QList<TVXReportPreviewCtrl*> FTiles;
    QList<TSharedReport> FReports;
    int FLatestSearch = 0;
    bool FSearching = false;
    /// The category whose name the detail view may promise, after a search by category.
    QString FSearchedCategory;
    QHash<int, QString> FCategoryNames; ///< of every category, by id
};

/// The detail view of one shared report. True when the user asked to download it.
bool ShowSharedReportDetails(const TSharedReport& report, const QString& categoryName, const QString& pictureBase,
                             QWidget* owner);

} // namespace harbane::reports
