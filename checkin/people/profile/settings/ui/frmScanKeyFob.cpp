#include "checkin/people/profile/settings/ui/frmScanKeyFob.h"

#include "checkin/frame/ciMessageHub.h"
#include "checkin/frame/ui/ciListView.h"
#include "checkin/frame/ui/ciStyle.h"
#include "checkin/people/ciCheckInRecord.h"
#include "checkin/people/profile/save/ciCheckInSave.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXInk.h"
#include "common/ui/controls/VXKioskButton.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QKeyEvent>

namespace harbane::checkin {
namespace {

QLabel* LargeLabel(const QString& objectName, int points)
{
    QLabel* label = PlainLabel();
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    QFont font = Bold(label->font());
    font.setPointSize(points);
    label->setFont(font);
    return label;
}

TKioskButton* TouchButton(const QString& objectName, const QString& caption, TButtonUseType use)
{
    auto* button = Named<TKioskButton>(objectName, caption);
    button->SetButtonUseType(use);
    button->SetCenterText(true);
    button->setFixedSize(160, 56);
    AppStyle().SetKioskButtonColors(button);
    return button;
}

} // namespace

TFormScanKeyFob::TFormScanKeyFob(const TCheckInFrameContext& context, QWidget* owner)
    : TVXForm(owner),
      FContext(context),
      FPreviousReceiver(std::exchange(context.Config.ActiveFormType, TActiveFormType::aftScanKeyFob)),
      FCode(LargeLabel("code", 18)),
      FStatus(LargeLabel("status", 11)),
      FSave(TouchButton("save", tr("Save"), TButtonUseType::Save))
{
    TKioskButton* cancel = TouchButton("cancel", tr("Cancel"), TButtonUseType::Cancel);
    FStatus->setText(tr("Scan or swipe the key fob."));
    FSave->setEnabled(false);

    setWindowTitle(tr("Scan Key Fob"));
    SetDefaultSize({440, 250});
    SetContent(Column{FCode, Grow(FStatus), Row{Stretch(), FSave, cancel, Stretch()}});

    SetKeyPreview([this](const QKeyEvent& key) {
        // A desk beneath this dialog claims the scanner whenever it is activated.
        FContext.Config.ActiveFormType = TActiveFormType::aftScanKeyFob;
        FContext.Services.ScanKey(key.text());
        return true;
    });
    OnSignal(&context.Hub, &TMessageHub::KeyFobScan, this, [this](const TScanOutcome& scan) { KeyFobScanned(scan); });
    OnClick(FSave, [this] { done(mrOk); });
    OnClick(cancel, [this] { done(mrCancel); });
}

TFormScanKeyFob::~TFormScanKeyFob()
{
    if (FContext.Config.ActiveFormType == TActiveFormType::aftScanKeyFob)
        FContext.Config.ActiveFormType = FPreviousReceiver;
}

void TFormScanKeyFob::KeyFobScanned(const TScanOutcome& scan)
{
    if (scan.Kind != TScanKind::KeyFob) {
        InfoMessage(tr("Invalid Key Fob"),
                    tr("The key fob scanned is not valid.\n\nCheck that you are using a valid key fob and try again."),
                    {}, {}, this);
        return;
    }

    const bool free = !KeyFobExists(FContext.Data, scan.ReturnData);
    FCode->setText(free ? scan.ReturnData : QString());
    FStatus->setText(free ? tr("The key fob code was accepted.") : KeyFobInUseText());
    SetInk(FStatus, free ? TInk::Green : TInk::Red);
    FSave->setEnabled(free);
}

std::optional<QString> ShowScanKeyFob(const TCheckInFrameContext& context, QWidget* owner)
{
    TFormScanKeyFob form(context, owner);
    if (form.ShowModal() != mrOk)
        return {};
    return form.Code();
}

} // namespace harbane::checkin
