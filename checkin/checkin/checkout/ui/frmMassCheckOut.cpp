/*
 * Lists everybody who is checked in and checks the tagged ones out in one batch. Load fills the
 * grid when the window is first shown and again after a batch that reports success. The button and
 * the status text are driven by the grid's counts alone, so no other code has to set them.
 */
#include "checkin/checkin/checkout/ui/frmMassCheckOut.h"

#include "checkin/checkin/checkout/ui/ciCheckOutControls.h"
#include "checkin/frame/ciAppConfig.h"
#include "common/grid/ui/VXGrid.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXWaitCursor.h"

#include <QLabel>

namespace harbane::checkin {

TFormMassCheckOut::TFormMassCheckOut(TVXData& data, const TAppConfiguration& config, QWidget* owner)
    : TCustomCheckInForm(owner), FData(data), FConfig(config), FGrid(NewCheckOutGrid(config))
{
    setWindowTitle(tr("Check Out"));
    SetDefaultSize({800, 620});
    SetSaveFormSize(true);

    TGridModel& model = FGrid->Model();
    TKioskButton* checkOut = NewCheckOutButton(tr("Check Out"), [this] { CheckOutTagged(); });
    QLabel* status = PlainLabel();
    const Row buttons{TagButtons([&model](TTagMode mode) { model.TagAll(mode); }), Stretch(), checkOut};
    SetContent(Column{Grow(Column{Grow(FGrid), buttons}.Margins({8, 8, 8, 0})), StatusBar(status)}.Margins(0));
    SetShowSizeGrip(true);

    // Connected before the first Load, so that its counts reach the button and the status text.
    OnSignal(&model, &TGridModel::CountsChanged, this, [&model, checkOut, status] {
        checkOut->setEnabled(model.TaggedCount() > 0);
        status->setText(CheckedInCountText(model.RecordCount()));
    });
    OnSignal(this, &TVXForm::FirstShown, this, [this] { Load(); });
}

void TFormMassCheckOut::Load()
{
    const TWaitCursor waiting;
    // Emptied before the search runs: if that throws, no outdated people are left to be tagged.
    FGrid->Model().Clear();
    FGrid->Model().Load(TCheckedInSearch(FData, FConfig).LoadAllCheckedIn());
}

void TFormMassCheckOut::CheckOutTagged()
{
    TCheckOutList tagged;
    for (const TOpenCheckIn& person : TaggedCheckIns(FGrid->Model()))
        tagged += person.Key;

    TCheckOutDialogs dialogs(FConfig, this);
    // When the batch returns false, the list is not loaded again and the tags stay as they were.
    if (TCheckOutBatch(FData, FConfig, dialogs).RunBulkCheckOut(tagged))
        Load();
}

void ShowMassCheckOut(TVXData& data, const TAppConfiguration& config, QWidget* owner)
{
    TFormMassCheckOut(data, config, owner).ShowModal();
}

} // namespace harbane::checkin
