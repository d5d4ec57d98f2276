#pragma once

#include <QColor>
#include <QString>

namespace harbane::imaging {

/// The station's choices for taking photos, kept with Check-In's own preferences.
struct TCaptureSettings
{
    /// The position of the camera in the device list; -1 for none.
    int DeviceIndex = -1;
    QColor BarColor = Qt::black;
    bool ShowGrid = true;
    /// Only shown: the camera is found by its position.
    QString DeviceName;
};

/// The file that holds them, and the capture window's place and size.
QString CaptureSettingsFile();

TCaptureSettings LoadCaptureSettings();
/// Throws EFileError, and leaves the file as it was.
void SaveCaptureSettings(const TCaptureSettings& settings);

} // namespace harbane::imaging
