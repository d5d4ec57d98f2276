/*
 * Lets the user pick a camera and set up the alignment grid, working on its own widgets and
 * FChosenColor rather than on the caller's settings. The constructor fills the widgets from the
 * given settings, and the caller reads the outcome with Settings once the dialog is accepted.
 */
#include "imaging/ui/frmCaptureSettings.h"

#include "common/ui/VXActions.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace harbane::imaging {

TFormCaptureSettings::TFormCaptureSettings(const QStringList& devices, const TCaptureSettings& settings, QWidget* owner)
    : TVXForm(owner),
      FDevices(Named<QComboBox>("cbDevices")),
      FShowGrid(Named<QCheckBox>("chkShowGrid", tr("Show Alignment Grid Lines"))),
      FColorCaption(PlainLabel(tr("Grid Line Color"))),
      FColor(Named<QPushButton>("btnGridColor"))
{
    setWindowTitle(tr("Photo Capture Settings"));
    FDevices->addItems(devices);
    // Filling an empty combo box selects its first entry, so "none" has to be set explicitly. A
    // stored index of 2 with two cameras becomes -1.
    FDevices->setCurrentIndex(settings.DeviceIndex < devices.size() ? settings.DeviceIndex : -1);
    FDevices->setMinimumWidth(280);
    FDevices->setAccessibleName(tr("Capture Device"));
    FShowGrid->setChecked(settings.ShowGrid);
    FColor->setAccessibleName(tr("Grid Line Color"));
    FColor->setFixedSize(64, 24);
    ShowColor(settings.BarColor);

    auto* save = Named<QPushButton>("btnSave", tr("Save"));
    auto* cancel = Named<QPushButton>("btnCancel", tr("Cancel"));
    save->setDefault(true);
    SetContent(Column{
        PlainLabel(tr("Capture Device")),
        FDevices,
        Space(8),
        FShowGrid,
        Row{FColorCaption, FColor, Stretch()},
        Stretch(),
        Buttons{save, cancel},
    });
    // The click handler is not connected yet, so the first state of the colour row is set by hand.
    ShowGridOptions();

    OnClick(FShowGrid, [this] { ShowGridOptions(); });
    OnClick(FColor, [this] { ChooseColor(); });
    OnClick(save, [this] { accept(); });
    OnClick(cancel, [this] { reject(); });
}

TCaptureSettings TFormCaptureSettings::Settings() const
{
    // The colour is returned even when the grid is off, so it is still there when the grid is
    // switched on again.
    return {.DeviceIndex = FDevices->currentIndex(),
            .BarColor = FChosenColor,
            .ShowGrid = FShowGrid->isChecked(),
            .DeviceName = FDevices->currentIndex() < 0 ? QString() : FDevices->currentText()};
}

void TFormCaptureSettings::ShowColor(const QColor& color)
{
    FChosenColor = color;
    // The button shows the colour as #rrggbb, so pure red becomes #ff0000.
    FColor->setStyleSheet(QString("QPushButton { background: %1; border: 1px solid #808080; }").arg(color.name()));
}

void TFormCaptureSettings::ChooseColor()
{
    const QColor chosen = QColorDialog::getColor(FChosenColor, this, tr("Grid Line Color"));
    // A cancelled colour dialog returns an invalid colour, and the former choice then stays.
    if (chosen.isValid())
        ShowColor(chosen);
}

void TFormCaptureSettings::ShowGridOptions()
{
    FColorCaption->setVisible(FShowGrid->isChecked());
    FColor->setVisible(FShowGrid->isChecked());
}

} // namespace harbane::imaging
