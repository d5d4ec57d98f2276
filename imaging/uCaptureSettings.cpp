/*
 * Keeps the photo window's choices in one section of an ini file. Loading gives a default for a
 * missing number or flag, and saving writes back under the same four keys.
 */
#include "imaging/uCaptureSettings.h"

#include "common/settings/VXIniFile.h"
#include "common/system/VXFolders.h"
#include "imaging/uImageUtils.h"

namespace harbane::imaging {
namespace {

const QString Section = "PHOTOCAPTURE";

// Colours are stored as the suite's other programs store them: red in the lowest byte.

QColor StoredColor(int value)
{
    // Stored 255 is pure red and 16711680 pure blue; bits above the lowest 24 are ignored.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The inverse of StoredColor. Alpha is not stored, so a colour comes back opaque.
int ColorToStore(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

} // namespace

QString CaptureSettingsFile()
{
    return CheckInSettingsFolder() + "rq2userpref.ini";
}

TCaptureSettings LoadCaptureSettings()
{
    const TIniFile file(CaptureSettingsFile());
    return {
        .DeviceIndex = file.ReadInteger(Section, "DEVICEIDX", -1),
        .BarColor = StoredColor(file.ReadInteger(Section, "GRIDCOLOR", 0)),
        .ShowGrid = file.ReadBool(Section, "SHOWGRID", true),
        .DeviceName = file.ReadString(Section, "DEVICENAME"),
    };
}

void SaveCaptureSettings(const TCaptureSettings& settings)
{
    // The folder is made before Update runs, since on a first run it may not exist yet.
    TIniFile::Update(SettingsFileInOwnFolder(CaptureSettingsFile()), [&](TIniFile& file) {
        file.WriteInteger(Section, "DEVICEIDX", settings.DeviceIndex);
        file.WriteInteger(Section, "GRIDCOLOR", ColorToStore(settings.BarColor));
        file.WriteBool(Section, "SHOWGRID", settings.ShowGrid);
        file.WriteString(Section, "DEVICENAME", settings.DeviceName);
    });
}

} // namespace harbane::imaging
