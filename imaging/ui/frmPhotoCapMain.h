#pragma once

#include "common/ui/forms/VXForm.h"
#include "imaging/uCameras.h"
#include "imaging/uCaptureSettings.h"
#include "imaging/uImageUtils.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace harbane {
class TVXImage;
class TVXMetroSwitch;
} // namespace harbane

namespace harbane::imaging {

/// Where the photo goes, and how large it may be.
struct TCaptureRequest
{
    QString ImageOutPath;
    int ForceSquare = 0;
    int MaxWidth = 800;
    int MaxHeight = 800;
    TImageFileType ImageType = TImageFileType::Jpeg;
};

/// What the capture window ended with.
enum class TCaptureResult { NothingTaken = 0, NotSaved = -1, Saved = 1 };

/// Takes a photo from one of the station's cameras, lets the user edit it, and writes it within the size limits.
class TFormPhotoCapMain : public TVXForm
{
    Q_OBJECT

public:
    TFormPhotoCapMain(TCaptureRequest request, TCameraSource& cameras, QWidget* owner = nullptr);
    ~TFormPhotoCapMain() override;

    TCaptureResult CaptureResult() const { return FCaptureResult; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void SetDeviceIndex(int index);
    void SetBarColor(const QColor& color);
    void SetShowGrid(bool show);
    void SetDeviceName(const QString& name);
    void LayoutGrid();

    void SwitchCamera(bool on);
    void CameraFailed(const QString& message);
    void CapturePhoto();
    void EditCapturedImage();
    void SaveImage();
    void ShowCaptureSettings();
    void ShowPhoto(const QImage& photo);

    TCaptureRequest FRequest;
    TCameraSource& FCameras;
    TCaptureSettings FSettings;
    QStringList FDevices;
    TCaptureResult FCaptureResult = TCaptureResult::NothingTaken;
    QImage FLastFrame;
    QImage FPhoto;

    TVXImage* FLive;
    std::array<QFrame*, 4> FGridLines;
    TVXImage* FPhotoView;
    TVXMetroSwitch* FCameraSwitch;
    QLabel* FDeviceLabel;
    QPushButton* FSave;
    QPushButton* FEdit;
};

} // namespace harbane::imaging
