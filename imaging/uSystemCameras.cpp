/*
 * Feeds frames from the computer's cameras to whoever listens to a TCameraSource. One capture
 * session and one sink live as long as the object, while a QCamera exists only between Start and
 * Stop. Frames leave through FrameArrived, and each failure passes through Fail, which stops the
 * camera before it emits Failed.
 */
#include "imaging/uCameras.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace harbane::imaging {
namespace {

class TSystemCameras final : public TCameraSource
{
public:
    TSystemCameras()
    {
        FSession.setVideoSink(&FSink);
        connect(&FSink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            // A frame that cannot be converted gives a null image and is dropped, so listeners
            // receive only usable pictures.
            const QImage image = frame.toImage();
            if (!image.isNull())
                emit FrameArrived(image);
        });
        connect(&FDevices, &QMediaDevices::videoInputsChanged, this, [this] {
            // The list of inputs also changes when some other camera comes or goes; only the loss
            // of the one in use counts as a failure.
            if (FCamera && !QMediaDevices::videoInputs().contains(FCamera->cameraDevice()))
                Fail(tr("The camera %1 is no longer connected.").arg(FCamera->cameraDevice().description()));
        });
    }

    ~TSystemCameras() override { Stop(); }

    QStringList Devices() const override
    {
        QStringList names;
        for (const QCameraDevice& device : QMediaDevices::videoInputs())
            names << device.description();
        return names;
    }

    void Start(int device) override
    {
        Stop();
        // The index counts in the list as it is now, in the order Devices reports. One out of
        // range is answered with the Failed signal, possibly before Start returns.
        const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
        if (device < 0 || device >= devices.size())
            return Fail(tr("The camera is no longer connected."));
        FCamera = std::make_unique<QCamera>(devices[device]);
        connect(FCamera.get(), &QCamera::errorOccurred, this,
                [this](QCamera::Error, const QString& message) { Fail(message); });
        FSession.setCamera(FCamera.get());
        FCamera->start();
    }

    void Stop() override
    {
        if (!FCamera)
            return;
        FCamera->stop();
        // The session holds a plain pointer, so it lets go of the camera before the camera is
        // destroyed.
        FSession.setCamera(nullptr);
        FCamera.reset();
    }

    bool IsActive() const override { return FCamera && FCamera->isActive(); }

private:
    void Fail(const QString& message)
    {
        Stop();
        emit Failed(message);
    }

    QMediaDevices FDevices;
    QMediaCaptureSession FSession;
    QVideoSink FSink;
    std::unique_ptr<QCamera> FCamera;
};

} // namespace

std::unique_ptr<TCameraSource> MakeSystemCameras()
{
    return std::make_unique<TSystemCameras>();
}

} // namespace harbane::imaging
