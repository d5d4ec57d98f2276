#include "checkin/people/profile/settings/ui/ciIdentificationPanel.h"

#include "checkin/frame/security/ciRights.h"
#include "checkin/people/profile/save/ciCheckInSave.h"
#include "checkin/people/profile/settings/ciCheckInSettings.h"
#include "checkin/people/profile/settings/ui/frmScanKeyFob.h"
#include "common/system/VXClock.h"
#include "common/text/VXStrings.h"
#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXInputBox.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace harbane::checkin {
namespace {

QString ShortDate(QDate date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString EnterYesText()
{
    return TIdentificationPanel::tr("You must enter yes to confirm the change.");
}

} // namespace

TIdentificationPanel::TIdentificationPanel(const TCheckInFrameContext& context)
    : FContext(context),
      FPassCode(NewMethod("passCode", tr("Assign Pass Code"), tr("Unassign Pass Code"))),
      FKeyFob(NewMethod("keyFob", tr("Link Key Fob"), tr("Unlink Key Fob"))),
      FFingerprints(NewMethod("fingerprints", tr("Link Fingerprints"), tr("Unlink Fingerprints")))
{
    auto* table = new QGridLayout(this);
    table->setContentsMargins({});
    table->setColumnStretch(1, 1);
    int row = 0;
    for (const auto& [caption, method] :
         {std::pair{tr("Pass Code"), FPassCode}, {tr("Key Fob"), FKeyFob}, {tr("Fingerprints"), FFingerprints}}) {
        method.Field->setAccessibleName(caption);
        table->addWidget(PlainLabel(caption), row, 0);
        table->addWidget(method.Field, row, 1);
        table->addWidget(method.Assign, row, 2);
        table->addWidget(method.Remove, row++, 3);
    }
    FFingerprints.Field->setPlaceholderText(tr("Fingerprints Not Linked"));
    FKeyFob.Assign->setVisible(bool(context.Services.ScanKey));
    FFingerprints.Assign->setVisible(bool(context.Services.ShowAssignFingerprints));
    FFingerprints.Remove->setVisible(bool(context.Services.UnlinkFingerprints));

    auto* menu = Named<QMenu>("passCodeMenu", this);
    OnClick(menu->addAction(tr("Automatically Assign a Passcode")),
            [this] { Take(FPassCode, DrawFreePassCode(FContext.Data)); });
    OnClick(menu->addAction(tr("Manually Enter a Passcode")), [this] { Take(FPassCode, EnterPassCode()); });
    OnClick(FPassCode.Assign,
            [menu, button = FPassCode.Assign] { menu->popup(button->mapToGlobal(button->rect().bottomLeft())); });
    OnClick(FPassCode.Remove, [this] {
        if (ConfirmUnassign(
                tr("A pass code is already assigned.\n\nAre you sure you want to unassign the current pass code?")))
            Take(FPassCode, QString());
    });
    OnClick(FKeyFob.Assign, [this] { Take(FKeyFob, ShowScanKeyFob(FContext, this)); });
    OnClick(FKeyFob.Remove, [this] { UnlinkKeyFob(); });
    OnClick(FFingerprints.Assign, [this] { LinkFingerprints(); });
    OnClick(FFingerprints.Remove, [this] { UnlinkFingerprints(); });
    UpdateCheckInButtons();
}

TIdentificationPanel::TMethod TIdentificationPanel::NewMethod(const QString& objectName, const QString& assignCaption,
                                                              const QString& removeCaption)
{
    auto* field = Named<QLineEdit>(objectName);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    return {field, Named<QPushButton>(objectName + "Assign", assignCaption),
            Named<QPushButton>(objectName + "Remove", removeCaption)};
}

void TIdentificationPanel::ShowInfo(const TPersonCheckInInfo& info)
{
    Take(FPassCode, info.PassCode);
    Take(FKeyFob, info.KeyFobCode);
    Take(FFingerprints, ShortDate(info.FingerprintAdded.date()));
}

void TIdentificationPanel::SetStoredPerson(const QString& indID)
{
    FStoredID = indID;
    UpdateCheckInButtons();
}

QString TIdentificationPanel::PassCode() const
{
    return FPassCode.Field->text();
}

QString TIdentificationPanel::KeyFobCode() const
{
    return FKeyFob.Field->text();
}

void TIdentificationPanel::Take(const TMethod& method, const std::optional<QString>& value)
{
    if (value)
        method.Field->setText(*value);
    UpdateCheckInButtons();
}

void TIdentificationPanel::UpdateCheckInButtons()
{
    const auto update = [](const TMethod& method, bool mayAssign, bool mayRemove) {
        const bool assigned = !method.Field->text().isEmpty();
        method.Assign->setEnabled(!assigned && mayAssign);
        method.Remove->setEnabled(assigned && mayRemove);
    };
    const TRights& rights = FContext.Rights;
    update(FPassCode, rights.bIndAssignPasscodes, rights.bIndUnAssignPasscodes);
    update(FKeyFob, rights.bIndAssignIngKeyFob, rights.bIndUnAssignIngKeyFob);
    update(FFingerprints, rights.bAddFingerprints && !FStoredID.isEmpty(),
           rights.bAddFingerprints && rights.bDeleteFingerprints);
}

std::optional<QString> TIdentificationPanel::EnterPassCode()
{
    const QString title = tr("Enter Pass Code");
    const QString code =
        InputBoxMaxLength(title, tr("Enter the pass code you want to assign."), {}, this, MaxPassCodeLength);
    if (code.isEmpty())
        return {};
    if (PassCodeExists(FContext.Data, code)) {
        InfoMessage(title, PassCodeAssignedText(code), {}, {}, this);
        return {};
    }
    return code;
}

void TIdentificationPanel::UnlinkKeyFob()
{
    const QString answer = InputTaskDialog(
        tr("Unassign"), tr("A key fob is already assigned.\n\nAre you sure you want to unassign the current key fob?"),
        EnterYesText(), tr("No"), this);
    if (SameText(answer, u"YES"))
        Take(FKeyFob, QString());
}

void TIdentificationPanel::LinkFingerprints()
{
    if (FContext.Services.ShowAssignFingerprints(FStoredID, this))
        Take(FFingerprints, ShortDate(Today()));
}

void TIdentificationPanel::UnlinkFingerprints()
{
    if (!ConfirmUnassign(
            tr("A fingerprint is already assigned.\n\nAre you sure you want to unassign the current fingerprint?")))
        return;
    FContext.Services.UnlinkFingerprints(FStoredID);
    Take(FFingerprints, QString());
}

bool TIdentificationPanel::ConfirmUnassign(const QString& instruction)
{
    const TTaskAnswer answer = TaskInputDialog(tr("Unassign"), instruction, EnterYesText(), tr("No"), tr("Unassign"),
                                               tr("Cancel"), {}, TTaskDialogIcon::tiQuestion, this);
    return answer.Button == FirstButton && SameText(answer.InputText, u"YES");
}

} // namespace harbane::checkin
