#pragma once

#include "checkin/checkin/engine/ciClaimTicketSettings.h"
#include "checkin/frame/ui/ciBaseForm.h"

class QCheckBox;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace harbane::checkin {

class TReportLoader;
class TTemplateChooser;

/// Edits which claim tickets and item tags this station prints. `settings` has what was saved as soon as it closes.
class TFormClaimTicketOptions : public TCheckInBaseForm
{
    Q_OBJECT

public:
    TFormClaimTicketOptions(const TAppConfiguration& config, TClaimTicketDropItemData& settings,
                            const TReportLoader& catalogue, QWidget* owner = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TLayoutItem ClaimTicketPage();
    TLayoutItem DropItemPage();
    void ShowSettings();
    void ShowHelp();
    void Save();

    const TAppConfiguration& FConfig;
    TClaimTicketDropItemData& FSettings;

    QCheckBox* FUseClaim;
    QRadioButton* FPerPerson;
    QRadioButton* FPerSession;
    QSpinBox* FCopies;
    TTemplateChooser* FClaimTicket;
    QCheckBox* FUseETicket;
    QCheckBox* FUseTags;
    TTemplateChooser* FDropItemTag;
    QToolButton* FHelp;
    QPoint FHelpEnteredAt;
};

/// Reads the catalogue again, and runs the window.
void ShowClaimTicketOptions(const TAppConfiguration& config, TClaimTicketDropItemData& settings,
                            TReportLoader& catalogue, QWidget* owner);

} // namespace harbane::checkin
