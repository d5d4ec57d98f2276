#pragma once

#include "common/ui/forms/VXForm.h"

#include <optional>

class QLabel;

namespace harbane::reports {

class TReportsAPI;
class TVXRatingCtrl;

/// Asks the user to rate a downloaded report, showing the rating that the user gave it before once that arrives.
class TFormRatingPrompt : public TVXForm
{
    Q_OBJECT

public:
    TFormRatingPrompt(const QString& reportName, QWidget* owner);

    /// A rating from the service, or -1 when there is none to show; it shows the panel.
    void SetReportRating(int rating);
    /// What the user clicked, or nothing when the user has not chosen a rating.
    std::optional<int> ChosenRating() const;

private:
    QWidget* FPanelRating;
    QLabel* FRatingTitle;
    TVXRatingCtrl* FRatingCtrl;
    bool FChosen = false;
};

/// Asks the service for the user's earlier rating, shows the prompt, and on OK sends the rating that the user
/// clicked; a rating that cannot be saved is told. A rating that arrives after the prompt has closed is ignored.
void RateSharedReport(TReportsAPI& api, const QString& reportGuid, const QString& reportName, const QString& userEmail,
                      QWidget* owner);

} // namespace harbane::reports
