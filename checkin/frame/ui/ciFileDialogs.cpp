/*
 * Opens file dialogs that start in the user's pictures folder; the kiosk picture is returned as
 * chosen, the other one goes through the image editor first.
 */
#include "checkin/frame/ui/ciFileDialogs.h"

#include "common/bindings/TOLMImageDLL.h"
#include "common/ui/dialogs/VXFileDialogs.h"

#include <QStandardPaths>

namespace harbane::checkin {

std::optional<QString> ChooseKioskPictureFile(QWidget* owner)
{
    return OpenFileDialog(QObject::tr("Select Kiosk Picture..."),
                          QObject::tr("All Supported Pictures (*.jpg *.jpeg *.gif *.png *.bmp)"),
                          QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), owner);
}

std::optional<QString> ChoosePictureFile(QWidget* owner, bool square)
{
    const auto chosen = OpenFileDialog(QObject::tr("Open"), QObject::tr("Image Files (*.jpg *.png)"),
                                       QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), owner);
    // Cancelling the file dialog skips the editor. Otherwise the editor's own result is passed on,
    // which may be empty too.
    return chosen ? EditImageToTempJpeg(*chosen, {.ForceSquare = square}) : std::nullopt;
}

} // namespace harbane::checkin
