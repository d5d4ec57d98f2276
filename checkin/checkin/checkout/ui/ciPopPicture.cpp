/*
 * Fetches and shows the picture of one person at a time, with a switch that hides the pane.
 * ShowPerson keeps the ID and Refresh loads the picture for it, as it does again whenever the
 * switch is toggled. A load that fails leads to the same notice as a missing picture.
 */
#include "checkin/checkin/checkout/ui/ciPopPicture.h"

#include "checkin/frame/ui/ciListView.h"
#include "checkin/people/ciPictures.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXErrorSystem.h"
#include "common/text/VXPictures.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXLayout.h"
#include "common/ui/controls/VXImage.h"

#include <QCheckBox>
#include <QLabel>

namespace harbane::checkin {
namespace {

constexpr int PaneWidth = 220;
constexpr auto PreferencesSection = "USERPREF";

} // namespace

QImage PictureOrNone(TVXData& data, const QString& indID)
{
    try {
        return DecodePicture(LoadOwnerPicture(data, indID));
    } catch (const EError& error) {
        LogException(error);
        return {};
    }
}

TPopPicture::TPopPicture(TVXData& data)
    : FData(data),
      FSwitch(new QCheckBox(tr("Show Picture Window"))),
      FName(PlainLabel()),
      FImage(Named<TVXImage>("img")),
      FNoPicture(PlainLabel(tr("Picture Unavailable")))
{
    setFixedWidth(PaneWidth);
    SetShowBorder(true);
    FName->setFont(Bold(font()));
    FName->setWordWrap(true);
    FName->setAlignment(Qt::AlignCenter);
    FNoPicture->setAlignment(Qt::AlignCenter);
    FImage->SetOptions({.Center = true, .Stretch = true, .Proportional = true});
    SetContent(this, Column{FName, Grow(FImage), Grow(FNoPicture)}.Margins(6));

    // Set before the signal is connected: toggled would otherwise show the pane while it has no
    // parent yet, as a window of its own.
    FSwitch->setChecked(true);
    OnSignal(FSwitch, &QCheckBox::toggled, this, [this](bool on) {
        setVisible(on);
        Refresh();
    });
    Refresh();
}

void TPopPicture::RememberSwitch(const QString& iniFile, const QString& key)
{
    // A missing key counts as on. The click handler is attached afterwards, so loading writes
    // nothing back.
    FSwitch->setChecked(TIniFile(iniFile).ReadBool(PreferencesSection, key, true));
    OnClick(FSwitch, [this, iniFile, key] { WriteIniBool(iniFile, PreferencesSection, key, FSwitch->isChecked()); });
}

void TPopPicture::ShowPerson(const QString& name, const QString& indID)
{
    FName->setText(name);
    FIndID = indID;
    Refresh();
}

void TPopPicture::mousePressEvent(QMouseEvent*)
{
    // The ID stays, so the next Refresh can bring the picture back.
    FImage->SetPicture({});
}

void TPopPicture::Refresh()
{
    FImage->SetPicture(FSwitch->isChecked() ? PictureOrNone(FData, FIndID) : QImage());
    // With no person the empty image stays and the notice is hidden; with an ID but no picture
    // they change places.
    const bool missing = !FIndID.isEmpty() && FImage->Picture().isNull();
    FImage->setHidden(missing);
    FNoPicture->setVisible(missing);
}

} // namespace harbane::checkin
