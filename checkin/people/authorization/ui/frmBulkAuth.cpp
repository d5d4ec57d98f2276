/*
 * Lets the user authorize adults for their whole families in one run, chosen by household role, by
 * age or by both. The check boxes and the age box feed a rule, which Process hands to
 * AutoAuthorize, closing the window once the result is stored. UpdateControls decides when the
 * button may be pressed, and it runs after a change of the age option or its text and at the end
 * of each run.
 */
#include "checkin/people/authorization/ui/frmBulkAuth.h"

#include "checkin/frame/ui/ciControls.h"
#include "checkin/people/authorization/ciAuthorization.h"
#include "checkin/people/authorization/ui/ciAuthorizationMessages.h"
#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/dialogs/VXWait.h"

#include <QCheckBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QScopeGuard>

namespace harbane::checkin {

TFormBulkAuth::TFormBulkAuth(TVXData& data, TWaitSystem& wait, QWidget* owner)
    : TVXForm(owner),
      FData(data),
      FWait(wait),
      FHeadsAndSpouses(Named<QCheckBox>("cbHeadsAndSpouses", tr("Auto-Authorize Head of Households and Spouses"))),
      FByAge(Named<QCheckBox>("cbByAge", tr("Auto-Authorize Individuals over the age of:"))),
      FAge(Named<QLineEdit>("edAge", "17")),
      FProcess(Named<QPushButton>("btnProcess", tr("Process Authorization Options")))
{
    setWindowTitle(tr("Auto-Authorize"));
    FAge->setMaxLength(2);
    // The validator lets the box be empty while the user types, so UpdateControls checks for that
    // separately.
    FAge->setValidator(new QIntValidator(0, 99, FAge));
    FAge->setAccessibleName(tr("Age"));
    FAge->setMaximumWidth(FAge->fontMetrics().horizontalAdvance("000") + 24);

    SetContent(Column{
        BoldLabel(tr("Choose the options to auto-authorize certain individuals for all of their family members.")),
        FHeadsAndSpouses,
        Row{FByAge, FAge, Stretch()},
        WrappedLabel(tr("The automatic authorization will link each matching person with the members of their family. "
                        "Additional authorization can be done from the Manage Authorization feature.")),
        Stretch(),
        Buttons{FProcess},
    });
    // Taken after the content is set, so that the size hint counts it. A hint of 600 by 250 gives
    // 600 by 275, since each side takes the larger value.
    setFixedSize(QSize(560, 275).expandedTo(sizeHint()));

    OnSignal(FByAge, &QCheckBox::toggled, this, [this] { UpdateControls(); });
    OnSignal(FAge, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
    OnClick(FProcess, [this] { Process(); });
    UpdateControls();
}

void TFormBulkAuth::UpdateControls()
{
    FAge->setEnabled(FByAge->isChecked());
    // The age matters only while its option is ticked. An empty box then blocks the run, as
    // toInt() would read it as 0.
    FProcess->setEnabled(!FByAge->isChecked() || !FAge->text().isEmpty());
}

void TFormBulkAuth::Process()
{
    FProcess->setEnabled(false);
    // Goes through UpdateControls rather than plain enabling, so the age rule still holds. It also
    // runs after a failure or an exception.
    const auto enable = qScopeGuard([this] { UpdateControls(); });

    TAutoAuthorizeRule rule{.HeadsAndSpouses = FHeadsAndSpouses->isChecked()};
    // An unticked age option leaves FromAge at its default.
    if (FByAge->isChecked())
        rule.FromAge = FAge->text().toInt();

    bool stored = false;
    {
        const TWaitScope waiting(FWait, {.Caption = tr("Authorizing Individuals"),
                                         .TextLine1 = tr("Please wait, preparing to authorize individuals."),
                                         .ParentForm = this,
                                         .BarStyle = TWaitBarStyle::Marquee});
        stored = AutoAuthorize(FData, rule, [this](TAutoAuthorizeStage stage) {
            FWait.UpdateWait(
                tr("Authorizing Individuals"),
                stage == TAutoAuthorizeStage::HeadsAndSpouses
                    ? tr("Authorizing the family head of households and spouse’s individuals for check out.")
                    : tr("Authorizing individuals over the selected age."));
        });
    }
    // The window stays open here, so the same choices can be tried again.
    if (!stored)
        return ShowAuthorizationFailed(this);

    TaskMessage(tr("Auto-Authorize"), tr("The auto-authorization has been completed."), {}, tr("OK"),
                TTaskDialogIcon::tiInformation, this);
    accept();
}

void ShowAutoAuthorize(TVXData& data, TWaitSystem& wait, QWidget* owner)
{
    TFormBulkAuth(data, wait, owner).ShowModal();
}

} // namespace harbane::checkin
