/*
 * Shows a live camera picture beside the photo taken from it, and saves that photo or passes it to
 * the image editor. Frames arrive by signal and are kept one at a time in FLastFrame; capturing
 * copies the latest into FPhoto, from which editing and saving start. The camera switch decides
 * whether the camera runs, and clearing FLastFrame at each change of camera keeps an old frame
 * from being captured. Settings go through the setters, which update FSettings together with the
 * widgets or camera they affect.
 */
#include "imaging/ui/frmPhotoCapMain.h"

#include "common/text/VXIdentifiers.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/controls/VXImage.h"
#include "common/ui/controls/VXMetroSwitch.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "imaging/uLanczos.h"
#include "imaging/uPictureFiles.h"
#include "imaging/ui/frmCaptureSettings.h"
#include "imaging/ui/uImageEditorClass.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>

namespace harbane::imaging {
namespace {

const QColor PhotoBackground(0xF3, 0xF3, 0xF3);
// Dark for the camera's picture, but not so dark that the black grid of a first start disappears.
const QColor LiveBackground(0x50, 0x50, 0x50);

QPushButton* ToolButton(const QString& name, const QString& icon, const QString& caption)
{
    return Named<QPushButton>(name, Icon(icon), caption);
}

TVXImage* PictureBox(const QString& name, const QString& accessibleName)
{
    auto* box = Named<TVXImage>(name);
    box->SetOptions({.Center = true, .Stretch = true, .Proportional = true});
    box->setAccessibleName(accessibleName);
    // The box paints its palette's Window colour only with this set; the constructor gives the two
    // boxes different colours.
    box->setAutoFillBackground(true);
    box->setMinimumSize(320, 240);
    return box;
}

} // namespace

// Keeps a reference to `cameras` without owning it. The source must outlive the form, whose
// destructor still calls Stop.
TFormPhotoCapMain::TFormPhotoCapMain(TCaptureRequest request, TCameraSource& cameras, QWidget* owner)
    : TVXForm(owner),
      FRequest(std::move(request)),
      FCameras(cameras),
      FLive(PictureBox("LivePicture", tr("Camera picture"))),
      FPhotoView(PictureBox("PhotoView", tr("Photo"))),
      FCameraSwitch(Named<TVXMetroSwitch>("swCamera")),
      FDeviceLabel(Named<QLabel>("lbDeviceName")),
      FSave(ToolButton("btnSaveImage", "save", tr("Save Image"))),
      FEdit(ToolButton("btnEditImage", "pencil", tr("Edit Image")))
{
    setWindowTitle(tr("Photo Capture"));
    SetDefaultSize({1223, 647});
    SetFormSizeINI(SettingsFileInOwnFolder(CaptureSettingsFile()));
    SetSaveFormSize(true);

    QPalette dark = FLive->palette();
    dark.setColor(QPalette::Window, LiveBackground);
    FLive->setPalette(dark);
    QPalette light = FPhotoView->palette();
    light.setColor(QPalette::Window, PhotoBackground);
    FPhotoView->setPalette(light);
    FLive->installEventFilter(this);
    // The reference lets the loop store the new pointers in the array. As children of FLive the
    // lines lie over the camera picture and are deleted with it. They are filled with their
    // palette's Window colour, which SetBarColor sets.
    for (QFrame*& line : FGridLines) {
        line = new QFrame(FLive);
        line->setAutoFillBackground(true);
    }
    auto* liveSettings = Named<QToolButton>("btnLiveSettings", FLive);
    liveSettings->setIcon(Icon("gear"));
    liveSettings->setToolTip(tr("Settings"));
    liveSettings->setAccessibleName(tr("Settings"));
    // No layout holds this button, so it stays in the corner however the live picture is resized.
    liveSettings->move(6, 6);

    FCameraSwitch->SetChecked(false);
    FCameraSwitch->setAccessibleName(tr("Camera"));
    QFont bold = FDeviceLabel->font();
    bold.setBold(true);
    FDeviceLabel->setFont(bold);
    FDeviceLabel->setTextFormat(Qt::PlainText);

    auto* capture = ToolButton("btnCapture", "camera", tr("Capture"));
    auto* settings = ToolButton("btnSettings", "gear", tr("Settings"));
    auto* cancel = ToolButton("btnCancel", "x-lg", tr("Cancel"));

    auto* capturePanel = new QWidget;
    capturePanel->setMinimumWidth(350);
    // Qualified because the plain name would find the form's own SetContent, which hides the free
    // function.
    harbane::SetContent(capturePanel, Column{Grow(FLive)}.Margins(6));
    auto* photoPanel = new QWidget;
    harbane::SetContent(photoPanel, Column{Row{FSave, FEdit, Stretch()}, Grow(FPhotoView)}.Margins(6));
    auto* splitter = Named<QSplitter>("SplitterCapture");
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(capturePanel);
    splitter->addWidget(photoPanel);

    SetContent(Column{
        Row{capture, settings, Space(12), PlainLabel(tr("Camera")), FCameraSwitch, FDeviceLabel, Stretch(), cancel},
        Grow(splitter),
    });
    SetShowSizeGrip(true);

    // Device indexes in this form count in this list, which is read once. The switch is still off,
    // so applying the stored index below starts no camera.
    FDevices = FCameras.Devices();
    const TCaptureSettings stored = LoadCaptureSettings();
    SetDeviceIndex(stored.DeviceIndex);
    SetBarColor(stored.BarColor);
    SetShowGrid(stored.ShowGrid);
    SetDeviceName(stored.DeviceName);
    ShowPhoto({});

    OnClick(capture, [this] { CapturePhoto(); });
    OnClick(settings, [this] { ShowCaptureSettings(); });
    OnClick(liveSettings, [this] { ShowCaptureSettings(); });
    OnClick(cancel, [this] { reject(); });
    OnClick(FSave, [this] { SaveImage(); });
    OnClick(FEdit, [this] { EditCapturedImage(); });
    OnSignal(FCameraSwitch, &TVXMetroSwitch::clicked, this, [this](bool on) { SwitchCamera(on); });
    OnSignal(&FCameras, &TCameraSource::FrameArrived, this, [this](const QImage& frame) {
        // Only the newest frame is kept, and that is the one CapturePhoto takes.
        FLastFrame = frame;
        FLive->SetPicture(frame);
    });
    OnSignal(&FCameras, &TCameraSource::Failed, this, [this](const QString& message) { CameraFailed(message); });
}

TFormPhotoCapMain::~TFormPhotoCapMain()
{
    // Covers a form that is destroyed without having been closed through done.
    FCameras.Stop();
}

void TFormPhotoCapMain::done(int result)
{
    FCameras.Stop();
    TVXForm::done(result);
}

bool TFormPhotoCapMain::eventFilter(QObject* watched, QEvent* event)
{
    // The grid lines are in no layout, so they have to be moved whenever the live picture changes
    // size. The event itself goes on to its normal handling.
    if (watched == FLive && event->type() == QEvent::Resize)
        LayoutGrid();
    return TVXForm::eventFilter(watched, event);
}

void TFormPhotoCapMain::SetDeviceIndex(int index)
{
    // Leaving the settings with the same camera does not interrupt a running picture.
    if (index == FSettings.DeviceIndex)
        return;
    FSettings.DeviceIndex = index;
    if (FCameraSwitch->Checked()) {
        FCameras.Stop();
        // Otherwise a capture before the new camera's first frame would take a picture from the
        // former one. An index of -1 starts nothing, and CapturePhoto then finds no frame to take.
        FLastFrame = {};
        if (index >= 0 && index < FDevices.size())
            FCameras.Start(index);
    }
}

void TFormPhotoCapMain::SetBarColor(const QColor& color)
{
    FSettings.BarColor = color;
    for (QFrame* line : FGridLines) {
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, color);
        line->setPalette(palette);
    }
}

void TFormPhotoCapMain::SetShowGrid(bool show)
{
    FSettings.ShowGrid = show;
    for (QFrame* line : FGridLines)
        line->setVisible(show);
}

void TFormPhotoCapMain::SetDeviceName(const QString& name)
{
    FSettings.DeviceName = name;
    FDeviceLabel->setText(name.isEmpty() ? QString() : "    " + name);
}

// Places two horizontal and two vertical lines, each one pixel thick. In a live picture of 640 x
// 480 they lie at y = 120 and 360 and at x = 160 and 480.
void TFormPhotoCapMain::LayoutGrid()
{
    // The quarter lines of the live picture.
    const int width = FLive->width();
    const int height = FLive->height();
    FGridLines[0]->setGeometry(0, int(height * 0.25), width, 1);
    FGridLines[1]->setGeometry(0, int(height * 0.75), width, 1);
    FGridLines[2]->setGeometry(int(width * 0.25), 0, 1, height);
    FGridLines[3]->setGeometry(int(width * 0.75), 0, 1, height);
}

void TFormPhotoCapMain::SwitchCamera(bool on)
{
    // Cleared in both directions: after switching off there is nothing to capture, and after
    // switching on the first new frame has to arrive.
    FLastFrame = {};
    if (!on) {
        FCameras.Stop();
        FLive->SetPicture({});
        return LayoutGrid();
    }
    if (FDevices.isEmpty()) {
        // With no camera to start, the switch goes back to off before the message, so that it does
        // not claim a running camera.
        FCameraSwitch->SetChecked(false);
        TaskMessage(tr("Select Camera"), tr("You must select your camera before you can capture photos."),
                    tr("No camera is connected to this computer."), tr("OK"), TTaskDialogIcon::tiInformation, nullptr);
        return ShowCaptureSettings();
    }
    // The stored index may come from a time when more cameras were connected. With two cameras, an
    // index of 3 falls back to the first one.
    const bool stored = FSettings.DeviceIndex >= 0 && FSettings.DeviceIndex < FDevices.size();
    FCameras.Start(stored ? FSettings.DeviceIndex : 0);
    LayoutGrid();
}

// Brings the form to the state of a switched-off camera before it shows the message. It does not
// call Stop, since TSystemCameras has already stopped when it emits Failed. That can happen while
// SwitchCamera is still inside Start.
void TFormPhotoCapMain::CameraFailed(const QString& message)
{
    FCameraSwitch->SetChecked(false);
    FLastFrame = {};
    FLive->SetPicture({});
    InfoMessage(tr("Camera"), tr("The camera has stopped."), message, {}, this);
}

void TFormPhotoCapMain::CapturePhoto()
{
    // The switch can be on before a frame has arrived, so both conditions are checked.
    if (!FCameraSwitch->Checked() || FLastFrame.isNull()) {
        TaskMessage(tr("Camera Not Actice"), tr("You must choose and activate a camera before you captures images."),
                    {}, tr("OK"), TTaskDialogIcon::tiError, this);
        return;
    }
    // A new photo counts as unsaved until SaveImage succeeds, whatever became of an earlier one.
    FCaptureResult = TCaptureResult::NotSaved;
    ShowPhoto(FLastFrame);
    if (FRequest.ForceSquare == 1)
        EditCapturedImage();
}

// Hands the photo to the editor through a temporary file that serves as both input and output.
// FPhoto is replaced only when the editor returns 1; otherwise the photo stays as it was.
void TFormPhotoCapMain::EditCapturedImage()
{
    const QString working = MakeTempFileName(".jpg");
    // The requested type decides the encoding, not the .jpg in the name. Reading back works all
    // the same, because ReadPicture goes by the content.
    WritePicture(working, FPhoto, FRequest.ImageType);
    const TImageEditor editor{.ImageInPath = working,
                              .ImageOutPath = working,
                              .ForceSquare = FRequest.ForceSquare,
                              .MaxWidth = FRequest.MaxWidth,
                              .MaxHeight = FRequest.MaxHeight,
                              .ImageExtType = static_cast<int>(FRequest.ImageType)};
    if (editor.EditImageFileToFile() == 1)
        ShowPhoto(ReadPicture(working));
}

void TFormPhotoCapMain::SaveImage()
{
    // Fitted in one step from the photo itself, so that no working copy loses quality on the way.
    const QImage fitted = ResampleLanczos3(FPhoto, FitWithin(FPhoto.size(), {FRequest.MaxWidth, FRequest.MaxHeight}));
    try {
        WritePicture(FRequest.ImageOutPath, fitted, FRequest.ImageType);
    } catch (const EPictureError& error) {
        InfoMessage(tr("Save Image"), tr("The picture could not be saved."), error.Message(), {}, this);
        return;
    }
    // Only after a successful write does the fitted picture replace FPhoto, so a second attempt
    // after a failure starts again from the full photo.
    ShowPhoto(fitted);
    FCaptureResult = TCaptureResult::Saved;
    accept();
}

void TFormPhotoCapMain::ShowCaptureSettings()
{
    // The dialog starts from the current settings and changes nothing by itself, so cancelling
    // leaves the form and the stored settings as they were.
    TFormCaptureSettings dialog(FDevices, FSettings, this);
    if (dialog.ShowModal() == mrOk) {
        const TCaptureSettings chosen = dialog.Settings();
        // Takes effect at once: when the camera is on and another one was chosen, the picture
        // changes over here.
        SetDeviceIndex(chosen.DeviceIndex);
        SetBarColor(chosen.BarColor);
        SetShowGrid(chosen.ShowGrid);
        SetDeviceName(chosen.DeviceName);
        SaveCaptureSettings(FSettings);
    }
    LayoutGrid();
}

// FPhoto is assigned only here, which keeps the stored photo, the view and the buttons in step. A
// null picture empties the view and disables Save and Edit, so neither can be clicked without a
// photo.
void TFormPhotoCapMain::ShowPhoto(const QImage& photo)
{
    FPhoto = photo;
    FPhotoView->SetPicture(photo);
    FSave->setEnabled(!photo.isNull());
    FEdit->setEnabled(!photo.isNull());
}

} // namespace harbane::imaging
