#pragma once

#include <QImage>
#include <QObject>
#include <QStringList>

#include <memory>

namespace harbane::imaging {

/// The cameras of the station, as the capture window sees them: a list of names, and a live picture from one of them.
class TCameraSource : public QObject
{
    Q_OBJECT

public:
    /// Their names, in the order by which they are started.
    virtual QStringList Devices() const = 0;
    /// Frames follow until Stop; a camera that cannot start sends Failed instead.
    virtual void Start(int device) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;

signals:
    void FrameArrived(const QImage& frame);
    /// The camera has stopped, and the message says why.
    void Failed(const QString& message);
};

/// The cameras that Qt Multimedia finds.
std::unique_ptr<TCameraSource> MakeSystemCameras();

} // namespace harbane::imaging
