#include "checkin/frame/ui/ciFileDialogs.h"

#include "common/ui/dialogs/VXFileDialogs.h"

#include <QStandardPaths>

namespace harbane::checkin {

std::optional<QString> ChooseKioskPictureFile(QWidget* owner)
{
    return OpenFileDialog(QObject::tr("Select Kiosk Picture..."),
                          QObject::tr("All Supported Pictures (*.jpg *.jpeg *.gif *.png *.bmp)"),
                          QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), owner);
}

} // namespace harbane::checkin
