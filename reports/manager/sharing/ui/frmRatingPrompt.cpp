/*
 * Asks the user for a rating and sends it to the reports service. RateSharedReport requests the
 * earlier rating, runs the prompt while the answer is on its way, and saves only after OK and a
 * click on the stars. The answer reaches the prompt through SetReportRating, which reveals the
 * stars and takes away the busy cursor that was set before the prompt opened.
 */
#include "reports/manager/sharing/ui/frmRatingPrompt.h"

#include "common/ui/VXActions.h"
#include "common/ui/VXLayout.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "reports/manager/sharing/uReportsAPI.h"
#include "reports/manager/sharing/uShareReport.h"
#include "reports/manager/sharing/ui/VXRating.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace harbane::reports {

TFormRatingPrompt::TFormRatingPrompt(const QString& reportName, QWidget* owner)
    : TVXForm(owner),
      FPanelRating(Named<QWidget>("PanelRating")),
      FRatingTitle(Named<QLabel>("lbRatingTitle")),
      FRatingCtrl(Named<TVXRatingCtrl>("ratingCtrl"))
{
    setWindowTitle(tr("Rate the Shared Report"));
    auto* name = PlainLabel(reportName);
    name->setObjectName("lbReportName");
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    name->setWordWrap(true);
    FRatingTitle->setTextFormat(Qt::PlainText);
    FRatingCtrl->SetAllowUserUpdate(true);
    harbane::SetContent(FPanelRating, Row{FRatingTitle, FRatingCtrl, Stretch()}.Margins(0));
    // The stars stay hidden until SetReportRating is called. If no answer comes, nothing can be
    // clicked and OK saves nothing.
    FPanelRating->hide();

    auto* ok = Named<QPushButton>("OK", tr("OK"));
    auto* cancel = Named<QPushButton>("Cancel", tr("Cancel"));
    ok->setDefault(true);
    SetContent(Column{name, FPanelRating, Stretch(), Buttons{ok, cancel}});
    SetDefaultSize({360, 150});
    SetCenterForm(true);
    // A flag of its own is needed because zero stars is a rating that can be clicked, and the
    // value alone cannot tell it from no choice.
    connect(FRatingCtrl, &TVXRatingCtrl::Clicked, this, [this] { FChosen = true; });
    OnClick(ok, [this] { accept(); });
    OnClick(cancel, [this] { reject(); });
}

void TFormRatingPrompt::SetReportRating(int rating)
{
    FRatingTitle->setText(rating < 0 ? tr("Rating:") : tr("Previous Rating:"));
    // A rating that arrives after a click must not replace what the user chose. Without a click, 7
    // shows as 3.5 stars and -1 as none.
    if (!FChosen)
        FRatingCtrl->SetRating(std::max(rating, 0));
    FPanelRating->show();
    QApplication::restoreOverrideCursor();
}

std::optional<int> TFormRatingPrompt::ChosenRating() const
{
    return FChosen ? std::optional(FRatingCtrl->Rating()) : std::nullopt;
}

void RateSharedReport(TReportsAPI& api, const QString& reportGuid, const QString& reportName, const QString& userEmail,
                      QWidget* owner)
{
    if (!api.IsSetUp()) {
        TaskMessage(QObject::tr("Rate Report"), SharingNotSetUpMessage(), {}, {}, TTaskDialogIcon::tiInformation,
                    owner);
        return;
    }
    QApplication::setOverrideCursor(Qt::BusyCursor);
    TFormRatingPrompt prompt(reportName, owner);
    // The prompt is the context: once it is gone, a late rating goes nowhere.
    QObject::connect(&api, &TReportsAPI::ReportRatingData, &prompt, &TFormRatingPrompt::SetReportRating);
    // Asked only after the slot is connected, so that the answer finds the prompt.
    api.GetUserReportRating(reportGuid, userEmail);
    const bool confirmed = prompt.ShowModal() == mrOk;
    // The busy cursor is still on when the prompt closed before a rating arrived; otherwise
    // SetReportRating has already removed it.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();

    const std::optional<int> rating = prompt.ChosenRating();
    if (!confirmed || !rating)
        return;
    QPointer<QWidget> window(owner);
    // Connected before the rating is sent. The owner as context drops the connection when the
    // window goes, and the single shot keeps this slot from reporting on a later rating too.
    QObject::connect(
        &api, &TReportsAPI::RatingSaved, owner ? static_cast<QObject*>(owner) : &api,
        [window](bool saved) {
            if (!saved)
                TaskMessage(QObject::tr("Rate Report"),
                            QObject::tr("The rating could not be saved. Please try again later."), {}, {},
                            TTaskDialogIcon::tiWarning, window);
        },
        Qt::SingleShotConnection);
    api.SetReportRating(reportGuid, userEmail, *rating);
}

} // namespace harbane::reports
