#pragma once

#include "checkin/frame/printing/ciListPages.h"
#include "common/ui/forms/VXForm.h"

class QMenu;
class QToolBar;

namespace harbane {
class TGrid;
}
namespace harbane::reports {
class TPreviewControl;
}

namespace harbane::checkin {

/// Shows a list as it will be printed, and prints, saves or sends it.
class TFormCompPrinterPreview : public TVXForm
{
    Q_OBJECT

public:
    TFormCompPrinterPreview(const TGridModel& list, TListPageSetup setup, const QString& fileTitle, QWidget* owner);

    /// Adds the buttons for the tag column and the lines of the grid whose list this is.
    void OfferGridCommands(TGrid& grid, int tagColumn);

    void setVisible(bool visible) override;

private:
    void CreateCommands();
    QAction* AddCommand(const QString& name, const QString& caption, const QString& icon, std::function<void()> action);
    QAction* AddMenuButton(const QString& name, const QString& caption, const QString& icon, QMenu* menu);
    bool HandleKey(const QKeyEvent& key);

    void Rebuild();
    void UpdateControls();
    void ZoomBy(int percent);
    void WritePdf(const QString& fileName) const;
    void SaveAs();
    void EmailAs();

    const TGridModel& FList;
    TListPageSetup FSetup;
    QString FFileTitle;
    reports::TPreviewControl* FPreview;
    QToolBar* FToolBar;
    QLabel* FStatus;
    QAction* FAfterGridCommands = nullptr;
    QList<QAction*> FBackward;
    QList<QAction*> FForward;
    QAction* FMultiPage = nullptr;
};

} // namespace harbane::checkin
